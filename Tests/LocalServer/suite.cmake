target_link_libraries(${suite} PRIVATE local_server)
add_dependencies(${suite} gouji-server)
add_dependencies(${suite} resources)
