target_compile_definitions(${suite} PRIVATE SOURCE_FOLDER="${PROJECT_SOURCE_DIR}")
