# Every library comes from the system; scripts/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 fontconfig freetype2 x11 xext)
# Pictures are decoded with these straight into their pixels; SDL_image writes them.
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(Services REQUIRED IMPORTED_TARGET libcurl sqlite3 libcrypto zlib libzip pugixml lua5.1)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# Lays out the web view's pages; it parses them with gumbo, which the web view also uses to bound them first.
find_package(litehtml REQUIRED)
# Debian states the headers' folder and the build's text type on the static target only; the shared one needs them too.
get_target_property(litehtml_headers litehtml-static INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(litehtml_definitions litehtml-static INTERFACE_COMPILE_DEFINITIONS)
set_target_properties(litehtml PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${litehtml_headers}"
                                          INTERFACE_COMPILE_DEFINITIONS "${litehtml_definitions}")

# Only the JNI types are needed: no virtual machine is linked.
find_path(JNI_HEADERS jni.h PATHS ENV JAVA_HOME /usr/lib/jvm/default-java PATH_SUFFIXES include REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_HEADERS} ${JNI_HEADERS}/linux)
