# Checks that every file under engine/ includes only its own layer and the layers beneath it.
#
#   cmake -DROOT=<source dir> [-DDOT=<file.dot>] -P scripts/check_layers.cmake
#
# Fails naming each file and include that runs from a lower layer to a higher one, and each
# folder that is not in the order below. With DOT, also writes the include graph between layers
# (scripts/layer_graph.sh turns it into a picture). The order is explained in
# docs/ARCHITECTURE.md, "Layers".

# Bottom to top. `engine` is the runtime's own top (EngineTypes, which registers every layer's
# types); game, tools and app stand on the engine and are never included by it.
set(LAYERS
    base tasks scene reflect events assets
    tween anim audio input render physics ui
    platform platform/sdl platform/web
    engine
    game tools app)

if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source dir> [-DDOT=<file.dot>] -P check_layers.cmake")
endif()

# The layer of a path relative to the source dir ("engine/scene/World.h" -> scene); empty for
# what is no layer (system and third-party headers).
function(layer_of path out)
    set(layer "")
    if(path MATCHES "^engine/platform/(sdl|web)/")
        set(layer "platform/${CMAKE_MATCH_1}")
    elseif(path MATCHES "^engine/([^/]+)/")
        set(layer "${CMAKE_MATCH_1}")
    elseif(path MATCHES "^engine/[^/]+$")
        set(layer "engine")
    elseif(path MATCHES "^(game|tools|app)/")
        set(layer "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp")
list(SORT files)

set(problems "")
set(edges "")
foreach(file IN LISTS files)
    layer_of("${file}" from)
    list(FIND LAYERS "${from}" fromRank)
    if(fromRank EQUAL -1)
        string(APPEND problems "${file}: the folder '${from}' is not in the layer order "
                               "(scripts/check_layers.cmake)\n")
        continue()
    endif()
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
            continue()
        endif()
        set(included "${CMAKE_MATCH_1}")
        layer_of("${included}" to)
        if(to STREQUAL "" OR to STREQUAL from)
            continue()
        endif()
        list(FIND LAYERS "${to}" toRank)
        if(toRank EQUAL -1)
            string(APPEND problems "${file}: includes ${included}, whose folder '${to}' is not "
                                   "in the layer order\n")
        elseif(toRank GREATER fromRank)
            string(APPEND problems "${file}: includes ${included}: ${from} is below ${to}\n")
        endif()
        list(APPEND edges "${from}>${to}")
    endforeach()
endforeach()

if(DOT)
    # Drawn top down from the includer to what it includes, so base lands at the bottom.
    set(dot "// The includes between the engine's layers (edge: includer -> included, with the\n")
    string(APPEND dot "// number of includes); an edge running upwards would be red.\n")
    string(APPEND dot "digraph layers {\n  rankdir=TB;\n  node [shape=box, fontname=Helvetica];\n")
    foreach(layer IN LISTS LAYERS)
        if(NOT layer MATCHES "^(game|tools|app)$")
            string(APPEND dot "  \"${layer}\";\n")
        endif()
    endforeach()
    set(unique ${edges})
    list(REMOVE_DUPLICATES unique)
    foreach(edge IN LISTS unique)
        string(REPLACE ">" ";" pair "${edge}")
        list(GET pair 0 from)
        list(GET pair 1 to)
        set(count 0)
        foreach(e IN LISTS edges)
            if(e STREQUAL edge)
                math(EXPR count "${count} + 1")
            endif()
        endforeach()
        list(FIND LAYERS "${from}" fromRank)
        list(FIND LAYERS "${to}" toRank)
        set(style "color=gray40")
        if(toRank GREATER fromRank)
            set(style "color=red, penwidth=2")
        endif()
        string(APPEND dot "  \"${from}\" -> \"${to}\" [label=\"${count}\", ${style}];\n")
    endforeach()
    string(APPEND dot "}\n")
    file(WRITE "${DOT}" "${dot}")
endif()

if(problems)
    # Plain lines, one per problem, so that each names its file and include whole.
    message("${problems}")
    message(FATAL_ERROR "includes run against the layer order (docs/ARCHITECTURE.md, \"Layers\")")
endif()
list(LENGTH files count)
message(STATUS "layers: ${count} files under engine/ include only their own layer and those below")
