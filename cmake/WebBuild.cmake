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
# feature of its own; but only those tail calls, none taken by choice: this compiler (emscripten
# 3.1.6) turns a call in tail position that passes a small struct by value (a Ref, a Vector3)
# into a return_call whose argument copy sits in the caller's stack frame, released just before
# the call, so the callee's own frame overwrites the argument (a tapped button's
# Ref<RectTransform> arrived with its pointer clobbered). The tail calls of coroutines are not
# optional and stay.
set(TUMBALO_WEB_COMPAT "${PROJECT_SOURCE_DIR}/engine/platform/web/compat")
set(TUMBALO_WEB_CODE_FLAGS -mtail-call -fwasm-exceptions -fno-optimize-sibling-calls)
add_compile_options(-idirafter "${TUMBALO_WEB_COMPAT}" -isystem "${TUMBALO_WEB_HEADERS}"
                    "SHELL:$<$<COMPILE_LANGUAGE:CXX>:-include ${TUMBALO_WEB_COMPAT}/FloatCharconv.h>"
                    ${TUMBALO_WEB_CODE_FLAGS})
add_link_options(-mtail-call -fwasm-exceptions)
# Checked once per compiler and flags: a program with such a call, run in node, says whether its
# argument arrives intact.
string(MD5 tumbalo_probe_key "${CMAKE_CXX_COMPILER};${TUMBALO_WEB_CODE_FLAGS}")
set(tumbalo_probe TUMBALO_TAIL_CALL_ARGUMENTS_${tumbalo_probe_key})
try_run(${tumbalo_probe} tumbalo_probe_built "${PROJECT_BINARY_DIR}/tail-call-check"
        "${PROJECT_SOURCE_DIR}/cmake/TailCallArguments.cpp"
        COMPILE_DEFINITIONS -O2 ${TUMBALO_WEB_CODE_FLAGS}
        LINK_OPTIONS -mtail-call -fwasm-exceptions -sENVIRONMENT=node -sSINGLE_FILE=1
        COMPILE_OUTPUT_VARIABLE tumbalo_probe_output)
if(NOT tumbalo_probe_built)
    message(FATAL_ERROR "cmake/TailCallArguments.cpp did not build:\n${tumbalo_probe_output}")
elseif(NOT "${${tumbalo_probe}}" STREQUAL "0")
    string(JOIN " " tumbalo_flags ${TUMBALO_WEB_CODE_FLAGS})
    message(FATAL_ERROR "with ${tumbalo_flags} this compiler clobbers a by-value argument "
                        "passed through a tail call (cmake/TailCallArguments.cpp exits "
                        "${${tumbalo_probe}}): the page would read garbage references")
endif()
# The scene reader and frame tasks catch what they are handed; the browser's own exceptions
# cost nothing until one is thrown.
