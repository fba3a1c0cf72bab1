# Shared helpers for the project's targets.

# Our own code builds with every warning as an error; third-party headers come in as system includes.
function(vorlat_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict inside libstdc++'s own string code at -O2 (a known false positive).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# vorlat_library(NAME SOURCES a.cpp b.cpp DEPS other_lib ...)
function(vorlat_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  vorlat_warnings(${name})
  # The header check compiles the headers of this directory against this library.
  set_property(GLOBAL APPEND PROPERTY VORLAT_LIBRARY_DIRS "${name}=${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# vorlat_test(NAME SOURCES a_test.cpp ... DEPS lib ...): one GoogleTest program, each case a CTest test.
function(vorlat_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE VORLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  vorlat_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VORLAT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# vorlat_window_test(NAME TEST SOURCES a_test.cpp ... DEPS lib ... [SCREEN WxHxD]): one GoogleTest
# program that opens a real window, run as the single CTest test TEST on a virtual screen of its
# own of SCREEN (default 640x480x24; scripts/on-virtual-display, through xvfb-run) when xvfb-run is
# installed; otherwise it runs as it is and its cases skip without a display.
function(vorlat_window_test name test)
  cmake_parse_arguments(ARG "" "SCREEN" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 640x480x24)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  vorlat_warnings(${name})
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${test} COMMAND ${CMAKE_SOURCE_DIR}/scripts/on-virtual-display ${ARG_SCREEN} $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${test} COMMAND ${name})
  endif()
  # The system GL and D-Bus libraries keep allocations to process exit.
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "LSAN_OPTIONS=detect_leaks=0")
endfunction()

# vorlat_bench(NAME SOURCES a.cpp DEPS lib ...): one Google Benchmark program.
function(vorlat_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  vorlat_warnings(${name})
endfunction()
