add_dependencies(${suite} drive)
# The overlap check runs inside the test, over arrangements made by hand.
target_sources(${suite} PRIVATE ${PROJECT_SOURCE_DIR}/Tools/drive/Overlaps.cpp)
