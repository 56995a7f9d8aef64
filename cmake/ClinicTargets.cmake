# One-line helpers for every kind of target, so all of them share warnings,
# precompiled Qt headers and test settings.

set(CLINIC_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Precompiled Qt headers, one per kind of target: clinic_pch_core (Core, Sql)
# for non-visual libraries, non-GUI tests and benchmarks; clinic_pch_gui (with
# Gui and Widgets) for window libraries and the program; clinic_pch_test (the
# GUI set and QtTest) for GUI tests.
function(_clinic_pch_target name)
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_stub.cpp)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_compile_options(${name} PRIVATE ${CLINIC_WARNINGS})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

function(_clinic_common target pch)
  target_compile_options(${target} PRIVATE ${CLINIC_WARNINGS})
  target_precompile_headers(${target} REUSE_FROM ${pch})
  set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CLINIC_MOC_WRAPPER})
  if(CLINIC_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${CLINIC_UNITY_BATCH_SIZE})
  endif()
endfunction()

# clinic_library(NAME SOURCES ... [DEPENDS ...]): a non-visual library.
function(clinic_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  _clinic_pch_target(clinic_pch_core Qt6::Core Qt6::Sql)
  add_library(${name} ${CLINIC_LIBRARY_TYPE} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql ${ARG_DEPENDS})
  _clinic_common(${name} clinic_pch_core)
endfunction()

# clinic_window_library(NAME SOURCES ... [DEPENDS ...]): windows with their .ui forms.
function(clinic_window_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  _clinic_pch_target(clinic_pch_gui Qt6::Core Qt6::Sql Qt6::Widgets)
  add_library(${name} ${CLINIC_LIBRARY_TYPE} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql Qt6::Widgets ${ARG_DEPENDS})
  _clinic_common(${name} clinic_pch_gui)
endfunction()

# The test program of clinic_test and clinic_test_group. GUI tests run on the
# offscreen platform, and their main() is the tests' own (tests/support/TestMain.h).
function(_clinic_test_program name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  if(ARG_GUI)
    # Network too, so every GUI test reads QtTest's headers with the same
    # module defines as the precompiled header.
    find_package(Qt6 REQUIRED COMPONENTS Widgets Network)
    set(pch clinic_pch_test)
    _clinic_pch_target(${pch} Qt6::Core Qt6::Sql Qt6::Widgets Qt6::Network Qt6::Test)
  else()
    set(pch clinic_pch_core)
    _clinic_pch_target(${pch} Qt6::Core Qt6::Sql)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_DEPENDS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE clinictest_main Qt6::Widgets Qt6::Network)
  endif()
  _clinic_common(${name} ${pch})
  # In a unity batch a test source counts as included, so GCC would warn about
  # every test class that holds a type of the source's anonymous namespace.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  # A test's moc output is mostly included by its source, leaving this file
  # empty: loading the precompiled header would cost more than it compiles.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# One ctest test NAME running COMMAND ...
function(_clinic_add_test name timeout)
  add_test(NAME ${name} COMMAND ${ARGN})
  if(NOT timeout)
    set(timeout 300)
  endif()
  # The slowest tests start first, so the run does not end on one of them alone.
  if(name IN_LIST CLINIC_SLOW_TESTS)
    set_tests_properties(${name} PROPERTIES COST 1000)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CLINIC_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# clinic_test(NAME SOURCES ... [DEPENDS ...] [GUI] [TIMEOUT s] [LAUNCHER cmd ...]):
# a QtTest program of its own, run by ctest through the launcher command when given.
function(clinic_test name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT" "SOURCES;DEPENDS;LAUNCHER" ${ARGN})
  set(gui)
  if(ARG_GUI)
    set(gui GUI)
  endif()
  _clinic_test_program(${name} ${gui} SOURCES ${ARG_SOURCES} DEPENDS ${ARG_DEPENDS})
  _clinic_add_test(${name} "${ARG_TIMEOUT}" ${ARG_LAUNCHER} $<TARGET_FILE:${name}>)
endfunction()

# clinic_test_group(PROGRAM SOURCES ... [DEPENDS ...] [TIMEOUT s]): GUI tests
# built as one program, so they share their compilation (unity batches) and
# one link. Each tst_*.cpp stays a ctest test of its own name, run as
# "PROGRAM tst_name".
function(clinic_test_group program)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  _clinic_test_program(${program} GUI SOURCES ${ARG_SOURCES} DEPENDS ${ARG_DEPENDS})
  foreach(source ${ARG_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    if(name MATCHES "^tst_")
      _clinic_add_test(${name} "${ARG_TIMEOUT}" $<TARGET_FILE:${program}> ${name})
    endif()
  endforeach()
endfunction()

# clinic_bench(NAME SOURCES ... [DEPENDS ...]): prints figures; built, never run by ctest.
function(clinic_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  _clinic_pch_target(clinic_pch_core Qt6::Core Qt6::Sql)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Core ${ARG_DEPENDS})
  _clinic_common(${name} clinic_pch_core)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
