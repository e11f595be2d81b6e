# The QR encoder of the painter, tested by itself.
target_sources(${suite} PRIVATE ${PROJECT_SOURCE_DIR}/Tools/paint/drawing/QrCode.cpp)
target_include_directories(${suite} PRIVATE ${PROJECT_SOURCE_DIR}/Tools/paint)
