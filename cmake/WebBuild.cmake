# Settings of the browser build (the `web` preset, made with the system's emscripten).
#
# Header-only libraries come from the system's headers, but only they: the rest of /usr/include
# is the desktop's C library, which must not shadow the browser's. Each is linked into a folder
# of its own that the build searches.
set(TUMBALO_TESTS OFF CACHE BOOL "" FORCE)
set(TUMBALO_BENCH OFF CACHE BOOL "" FORCE)
set(TUMBALO_WEB_HEADERS "${PROJECT_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${TUMBALO_WEB_HEADERS}")
foreach(folder nlohmann stb)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "the browser build needs /usr/include/${folder}: run scripts/deps.sh")
    endif()
    file(CREATE_LINK /usr/include/${folder} "${TUMBALO_WEB_HEADERS}/${folder}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${TUMBALO_WEB_HEADERS}")

# The standard headers the browser's library lacks (engine/platform/web/compat), searched after
# the library's own so a newer one wins, and its missing floating-point from_chars. A frame
# task's await hands over to the next coroutine with a tail call, which WebAssembly has as a
# feature of its own.
set(TUMBALO_WEB_COMPAT "${PROJECT_SOURCE_DIR}/engine/platform/web/compat")
add_compile_options(-idirafter "${TUMBALO_WEB_COMPAT}" -isystem "${TUMBALO_WEB_HEADERS}"
                    "SHELL:$<$<COMPILE_LANGUAGE:CXX>:-include ${TUMBALO_WEB_COMPAT}/FloatCharconv.h>"
                    -mtail-call -fwasm-exceptions)
add_link_options(-mtail-call -fwasm-exceptions)
# The scene reader and frame tasks catch what they are handed; the browser's own exceptions
# cost nothing until one is thrown.
