# The game itself, started where it cannot run.
add_test(NAME desktop.start_failures COMMAND ${PROJECT_SOURCE_DIR}/scripts/start-failures.sh
                                             $<TARGET_FILE:gouji> $<TARGET_FILE:first-frame>)
set_tests_properties(desktop.start_failures PROPERTIES LABELS Desktop)

# Where the program restarts for the heaps' large pages, it does so before the game's libraries are loaded, so that they
# are loaded once: the program itself needs none of them.
add_test(NAME desktop.program_needs_no_game_library
         COMMAND sh -c "ldd \"$0\" && ! ldd \"$0\" | grep -E 'libgouji|SDL|GL'" $<TARGET_FILE:gouji>)
set_tests_properties(desktop.program_needs_no_game_library PROPERTIES LABELS Desktop)

# Nor does it use the C++ library, which its first start, before the restart, would load for nothing: its own code
# names nothing of it but the type descriptions that the sanitizers' checks of calls name.
add_test(NAME desktop.program_needs_no_cxx_library
         COMMAND sh -c "nm -u \"$@\" >/dev/null && ! nm -u \"$@\" |
                        grep -E ' (_ZN?K?St|_ZT[ISV]N?St|_Zn[wa]|_Zd[la]|__cxa|__gxx|_Unwind)'"
                 sh $<TARGET_OBJECTS:gouji>
         COMMAND_EXPAND_LISTS)
set_tests_properties(desktop.program_needs_no_cxx_library PROPERTIES LABELS Desktop)

# The game's library loads the web's library only when it first sends a request (Engine/core/WebLibrary.cpp), once the
# first frame is shown, rather than with the program.
add_test(NAME desktop.web_library_loads_when_first_used
         COMMAND sh -c "readelf -d \"$0\" | grep -q NEEDED && ! readelf -d \"$0\" | grep -q libcurl" $<TARGET_FILE:gouji_lib>)
set_tests_properties(desktop.web_library_loads_when_first_used PROPERTIES LABELS Desktop)

# The local server that the desktop starts, and the watcher that times its first frame.
add_dependencies(${suite} gouji-server first-frame)

# So does the library that writes pictures, when it first writes one (Engine/render/PictureLibrary.cpp): the start has no
# use for it nor for the libraries of the formats that it reads.
add_test(NAME desktop.picture_library_loads_when_first_used
         COMMAND sh -c "readelf -d \"$0\" | grep -q NEEDED && ! readelf -d \"$0\" | grep -q SDL2_image" $<TARGET_FILE:gouji_lib>)
set_tests_properties(desktop.picture_library_loads_when_first_used PROPERTIES LABELS Desktop)

# Neither the game's library nor the game loads the cryptography library or the one for zip archives, which needs it,
# with the program (Engine/core/CipherLibrary.cpp, Engine/core/ZipLibrary.cpp): nothing before the first frame hashes,
# seals or unpacks.
add_test(NAME desktop.cipher_and_zip_libraries_load_when_first_used
         COMMAND sh -c "for library; do readelf -d \"$library\" | grep -q NEEDED &&
                        ! readelf -d \"$library\" | grep -E 'libcrypto|libzip' || exit 1; done"
                 sh $<TARGET_FILE:gouji_lib> $<TARGET_FILE:gouji_game>)
set_tests_properties(desktop.cipher_and_zip_libraries_load_when_first_used PROPERTIES LABELS Desktop)

# The game's library binds its own vtables and type descriptions as it is linked, and shares what inline functions keep
# with the programs that load it.
add_test(NAME desktop.library_bindings COMMAND ${PROJECT_SOURCE_DIR}/scripts/library-bindings.sh
                                               $<TARGET_FILE:gouji_lib>)
set_tests_properties(desktop.library_bindings PROPERTIES LABELS Desktop)
