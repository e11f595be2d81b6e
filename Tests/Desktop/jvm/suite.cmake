find_package(Java REQUIRED COMPONENTS Development)
find_library(JVM_LIBRARY jvm PATHS ${JNI_HEADERS}/../lib/server REQUIRED)

set(classes ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.java)
add_custom_command(
  OUTPUT ${classes}/com/z4z4/jniutil/PlatformFunction.class
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -d ${classes} ${java_sources}
  DEPENDS ${java_sources})
target_sources(${suite} PRIVATE ${classes}/com/z4z4/jniutil/PlatformFunction.class)
target_link_libraries(${suite} PRIVATE ${JVM_LIBRARY})
