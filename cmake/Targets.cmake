# The kinds of target that the folders declare.

# A static library of the folder's sources: quillon_library(NAME [EXCEPT files...] [USES targets...])
function(quillon_library name)
    cmake_parse_arguments(arg "" "" "EXCEPT;USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources "" ${arg_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# Makes a target one of the two shipped files: stripped, in dist/, with its version resource.
function(quillon_deliverable target file_name file_type description)
    configure_file(${PROJECT_SOURCE_DIR}/resources/Version.rc.in ${target}Version.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}Version.rc)
    target_link_options(${target} PRIVATE -s)
    set_target_properties(${target} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/dist)
endfunction()

# A program that exercises Quillon's code, with the editor's resources and both built files at hand.
function(quillon_harness name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} test_support resources)
    add_dependencies(${name} Quillon QLShlExt)
endfunction()

# A test program, run in a Wine prefix of its own: quillon_test(NAME SOURCES files... [USES targets...])
function(quillon_test name)
    quillon_harness(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_main)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/isolated 600 $<TARGET_FILE:${name}>)
endfunction()
