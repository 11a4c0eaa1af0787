# Small helpers so each folder's CMakeLists stays a few lines long.

# wshp_library(<target> DEPS <targets...>): a static library of every .cpp in the
# calling folder. Public include root is the project root, so headers are named
# by their path ("platform/runtime/err.h").
function(wshp_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        # A folder that holds headers only.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# wshp_test(<target> DEPS <targets...>): one GoogleTest program of every .cpp in
# the calling folder, registered with CTest test by test.
function(wshp_test target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} wshp_test_support GTest::gmock GTest::gtest_main)
    # Discovered tests take one ENVIRONMENT entry only (a list splits into
    # property pairs), so the build folder travels as a compile definition.
    target_compile_definitions(${target} PRIVATE WSHP_BUILD_DIR="${PROJECT_BINARY_DIR}")
    # A test that makes no platform folder of its own uses one in the build
    # tree, never the developer's; it comes as a modification, the one
    # ENVIRONMENT entry being taken.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                         ENVIRONMENT_MODIFICATION "LNS_ROOT=set:${PROJECT_BINARY_DIR}/test-platform")
endfunction()

# wshp_bench(<target> DEPS <targets...>): one Google Benchmark program from the
# named sources.
function(wshp_bench target)
    cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} wshp_test_support benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds each listed folder that holds a CMakeLists.txt and skips one that holds
# none (tests/main_window, whose tests all stand in its subfolders).
function(wshp_add_existing)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# The named libraries, each linked only when the build defines it.
function(wshp_optional_deps out)
    set(result)
    foreach(dep ${ARGN})
        list(APPEND result "$<TARGET_NAME_IF_EXISTS:${dep}>")
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
