# The replays are recorded by the local server, in the test's own process.
target_link_libraries(${suite} PRIVATE local_server)
