# What every target of the project is built with.
add_library(latch_options INTERFACE)
target_include_directories(latch_options INTERFACE ${PROJECT_SOURCE_DIR})
# Levels are tables of designated initialisers that leave out whatever keeps its default.
target_compile_options(latch_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)

# latch_library(NAME [USES targets...])
# One static library of the sources in the calling folder, linked only to what it may use.
function(latch_library name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC latch_options ${ARG_USES})
endfunction()

# latch_tests(NAME [USES targets...])
# One GoogleTest program of the sources in the calling folder.
function(latch_tests name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_compile_definitions(${name} PRIVATE LATCH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE latch_options GTest::gmock_main ${ARG_USES})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
