# latch_module(NAME SOURCES files... [ART files...])
# The level module NAME.so in the build folder. Each file of art is built into it: `room.svg` can
# be included as "room.svg.inc", which is one string literal.
function(latch_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;ART" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} PRIVATE latch_options display nature)

    # It must stand alone (-z defs) and show nothing but its entry point, so that its names never
    # meet those of the game or of another module.
    set(exports ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/level_module.map)
    target_link_options(${name} PRIVATE LINKER:-z,defs LINKER:--version-script=${exports})
    set_property(TARGET ${name} PROPERTY LINK_DEPENDS ${exports})

    set(embedded ${CMAKE_CURRENT_BINARY_DIR}/${name}_art)
    target_include_directories(${name} PRIVATE ${embedded})
    foreach(file IN LISTS ARG_ART)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        file(READ ${file} svg)
        file(CONFIGURE OUTPUT ${embedded}/${file}.inc CONTENT "R\"svg(@svg@)svg\"" @ONLY)
    endforeach()
endfunction()
