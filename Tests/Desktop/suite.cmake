# The game itself, started where it cannot run.
add_test(NAME desktop.start_failures COMMAND ${PROJECT_SOURCE_DIR}/scripts/start-failures.sh
                                             $<TARGET_FILE:gouji>)
set_tests_properties(desktop.start_failures PROPERTIES LABELS Desktop)
