# One-line helpers for every kind of target, so all of them share warnings,
# precompiled Qt headers and test settings.

set(CLINIC_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Finds the Qt modules that are not found yet in this folder or above it
# (a macro: find_package's variables land in the caller's scope).
macro(clinic_find_qt)
  set(_clinic_qt_missing)
  foreach(_clinic_qt_module ${ARGN})
    if(NOT TARGET Qt6::${_clinic_qt_module})
      list(APPEND _clinic_qt_missing ${_clinic_qt_module})
    endif()
  endforeach()
  if(_clinic_qt_missing)
    find_package(Qt6 REQUIRED COMPONENTS ${_clinic_qt_missing})
  endif()
endmacro()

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
  _clinic_unity(${target})
endfunction()

# A target's sources compiled as one file (CLINIC_UNITY_BUILD).
function(_clinic_unity target)
  if(CLINIC_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${CLINIC_UNITY_BATCH_SIZE})
    # The moc output goes at the end of the target's (last) unity batch, whose
    # sources have parsed the classes' headers already, instead of a file of
    # its own that parses them all again.
    set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
    set(wrapper ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_mocs.cpp)
    file(CONFIGURE OUTPUT ${wrapper} CONTENT "#include \"${mocs}\"\n")
    set_source_files_properties(${mocs} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    set_source_files_properties(${wrapper} TARGET_DIRECTORY ${target} PROPERTIES GENERATED ON
      OBJECT_DEPENDS ${mocs})
    target_sources(${target} PRIVATE ${wrapper})
  endif()
endfunction()

# Stops on an argument the helper does not know: one before the first keyword
# (UNPARSED), or a word in capitals among the values of a list (VALUES), which
# is a misspelt keyword that would otherwise end up as a source or a
# dependency.
function(_clinic_check_arguments helper name)
  cmake_parse_arguments(CHECK "" "" "UNPARSED;VALUES" ${ARGN})
  if(CHECK_UNPARSED)
    message(FATAL_ERROR "${helper}(${name}): unknown arguments: ${CHECK_UNPARSED}")
  endif()
  foreach(value ${CHECK_VALUES})
    if(value MATCHES "^[A-Z][A-Z0-9_]*$")
      message(FATAL_ERROR "${helper}(${name}): unknown keyword ${value}")
    endif()
  endforeach()
endfunction()

# Links a library's dependencies: DEPENDS are PUBLIC (its headers use them),
# PRIVATE_DEPENDS only its sources.
function(_clinic_link_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(ARG_PRIVATE_DEPENDS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
  endif()
endfunction()

# Sources are listed by hand; the folders they come from are checked at the
# end of the configure step for a file no list names (_clinic_check_listed).
function(_clinic_record_sources)
  set_property(GLOBAL APPEND PROPERTY CLINIC_SOURCE_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY CLINIC_LISTED_SOURCES ${path})
  endforeach()
endfunction()

function(_clinic_check_listed)
  get_property(dirs GLOBAL PROPERTY CLINIC_SOURCE_DIRS)
  get_property(listed GLOBAL PROPERTY CLINIC_LISTED_SOURCES)
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    file(GLOB files ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
    foreach(file ${files})
      if(NOT file IN_LIST listed)
        message(FATAL_ERROR "${file} is in no source list of ${dir}/CMakeLists.txt")
      endif()
    endforeach()
  endforeach()
endfunction()

# clinic_library(NAME SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...]): a
# non-visual library on Qt Core and Qt Sql. At the end of its folder it is
# checked to link no Qt Gui or Qt Widgets, directly or through a dependency.
function(clinic_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  _clinic_check_arguments(clinic_library ${name} UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES} ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})
  _clinic_pch_target(clinic_pch_core Qt6::Core Qt6::Sql)
  add_library(${name} ${CLINIC_LIBRARY_TYPE} ${ARG_SOURCES})
  _clinic_record_sources(${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql)
  _clinic_link_library(${name} DEPENDS ${ARG_DEPENDS} PRIVATE_DEPENDS ${ARG_PRIVATE_DEPENDS})
  _clinic_common(${name} clinic_pch_core)
  # A deferred call reads its arguments when it runs: pass the name itself.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _clinic_check_core_library [[${name}]])")
endfunction()

# clinic_window_library(NAME SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...]):
# windows with their .ui forms.
function(clinic_window_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  _clinic_check_arguments(clinic_window_library ${name} UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES} ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})
  clinic_find_qt(Widgets)
  _clinic_pch_target(clinic_pch_gui Qt6::Core Qt6::Sql Qt6::Widgets)
  add_library(${name} ${CLINIC_LIBRARY_TYPE} ${ARG_SOURCES})
  _clinic_record_sources(${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql Qt6::Widgets)
  _clinic_link_library(${name} DEPENDS ${ARG_DEPENDS} PRIVATE_DEPENDS ${ARG_PRIVATE_DEPENDS})
  _clinic_common(${name} clinic_pch_gui)
endfunction()

# clinic_lazy_library(NAME SOURCES ... DEPENDS ... [PRIVATE_DEPENDS ...]): a
# shared library beside the program, loaded the first time one of its services
# is used (Glo_YanChiKu), so that the Qt modules of PRIVATE_DEPENDS cost the
# start-up nothing. Where the project's libraries are static, the program
# carries and exports all of the project libraries DEPENDS names (with theirs),
# and this library takes them from the program: it only reads their headers.
function(clinic_lazy_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  _clinic_check_arguments(clinic_lazy_library ${name} UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES} ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})
  clinic_find_qt(Core Gui Widgets Sql Core5Compat)
  add_library(${name} SHARED ${ARG_SOURCES})
  _clinic_record_sources(${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Core5Compat
    PRIVATE ${ARG_PRIVATE_DEPENDS})
  if(CLINIC_SHARED_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    foreach(dep ${ARG_DEPENDS})
      _clinic_linked_targets(${dep} closure)
      foreach(linked ${closure})
        if(TARGET ${linked})
          get_target_property(imported ${linked} IMPORTED)
          get_target_property(type ${linked} TYPE)
          if(NOT imported AND type STREQUAL "STATIC_LIBRARY")
            target_include_directories(${name} PUBLIC $<TARGET_PROPERTY:${linked},INTERFACE_INCLUDE_DIRECTORIES>)
            set_property(GLOBAL APPEND PROPERTY CLINIC_LAZY_EXPORTS ${linked})
          endif()
        endif()
      endforeach()
    endforeach()
  endif()
  target_compile_options(${name} PRIVATE ${CLINIC_WARNINGS})
  set_target_properties(${name} PROPERTIES
    AUTOMOC_EXECUTABLE ${CLINIC_MOC_WRAPPER}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  # No shared precompiled header (its Qt modules' defines differ), but one
  # unity batch like the others.
  _clinic_unity(${name})
  set_property(GLOBAL APPEND PROPERTY CLINIC_LAZY_LIBRARIES ${name})
endfunction()

# A program that loads (or links) the libraries loaded on first use. With
# static project libraries those take the project's libraries from the
# program: the ones they need are linked into it in whole and exported.
function(clinic_link_lazy_exports target)
  get_property(lazy GLOBAL PROPERTY CLINIC_LAZY_LIBRARIES)
  add_dependencies(${target} ${lazy})
  if(NOT CLINIC_SHARED_LIBS)
    get_property(exported GLOBAL PROPERTY CLINIC_LAZY_EXPORTS)
    list(REMOVE_DUPLICATES exported)
    set(whole)
    foreach(library ${exported})
      list(APPEND whole $<TARGET_FILE:${library}>)
    endforeach()
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
    target_link_libraries(${target} PRIVATE ${exported})
    target_link_options(${target} PRIVATE LINKER:--whole-archive ${whole} LINKER:--no-whole-archive)
  endif()
endfunction()

# The libraries a target links, directly or through other targets, with the
# generator expressions of static libraries' interfaces taken off.
function(_clinic_linked_targets target out)
  set(seen)
  set(todo ${target})
  while(TRUE)
    list(LENGTH todo left)
    if(left EQUAL 0)
      break()
    endif()
    list(POP_FRONT todo current)
    if(current IN_LIST seen)
      continue()
    endif()
    # Qt's imported targets are known only in the folders that looked for
    # them: their names count also where they are not targets.
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    set(properties INTERFACE_LINK_LIBRARIES)
    get_target_property(imported ${current} IMPORTED)
    get_target_property(type ${current} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property ${properties})
      get_target_property(links ${current} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT link MATCHES "^\\$<")
          list(APPEND todo ${link})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Run at the end of a library's folder, where the Qt targets it links are
# known: a non-visual library that links Qt Gui or Qt Widgets, directly or
# through another target, stops the configuration.
function(_clinic_check_core_library library)
  _clinic_linked_targets(${library} linked)
  foreach(forbidden Qt6::Gui Qt6::Widgets)
    if(forbidden IN_LIST linked)
      message(FATAL_ERROR "${library} is a library without windows but links ${forbidden}: "
        "move the window code into a window library")
    endif()
  endforeach()
endfunction()

# The modules of the GUI tests' precompiled header.
set(CLINIC_TEST_PCH_MODULES Qt6::Core Qt6::Sql Qt6::Widgets Qt6::Network Qt6::Test)

# A target of the tests' own besides their programs (the tests' main(), a
# helper program) compiled with the GUI tests' precompiled header: it links
# the header's modules, whose defines the header was made with.
function(clinic_use_test_pch target)
  clinic_find_qt(Widgets Network Test)
  _clinic_pch_target(clinic_pch_test ${CLINIC_TEST_PCH_MODULES})
  target_link_libraries(${target} PRIVATE ${CLINIC_TEST_PCH_MODULES})
  target_precompile_headers(${target} REUSE_FROM clinic_pch_test)
endfunction()

# The test program of clinic_test and clinic_test_group. GUI tests run on the
# offscreen platform, and their main() is the tests' own (tests/support/TestMain.h).
function(_clinic_test_program name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  _clinic_check_arguments(clinic_test ${name} UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES} ${ARG_DEPENDS})
  if(ARG_GUI)
    # Network too, so every GUI test reads QtTest's headers with the same
    # module defines as the precompiled header.
    clinic_find_qt(Widgets Network)
    set(pch clinic_pch_test)
    _clinic_pch_target(${pch} ${CLINIC_TEST_PCH_MODULES})
  else()
    set(pch clinic_pch_core)
    _clinic_pch_target(${pch} Qt6::Core Qt6::Sql)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY CLINIC_TEST_SOURCES ${path})
  endforeach()
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_DEPENDS})
  # Windows under test may load the libraries loaded on first use.
  get_property(lazy GLOBAL PROPERTY CLINIC_LAZY_LIBRARIES)
  add_dependencies(${name} ${lazy})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE clinictest_main Qt6::Widgets Qt6::Network)
  endif()
  _clinic_common(${name} ${pch})
  # In a unity batch a test source counts as included, so GCC would warn about
  # every test class that holds a type of the source's anonymous namespace.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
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
  # The slowest tests start first, the slowest of them first, so the run does
  # not end on one of them alone (CLINIC_SLOW_TESTS in tests/CMakeLists.txt).
  get_property(slow GLOBAL PROPERTY CLINIC_SLOW_TESTS)
  list(FIND slow ${name} rank)
  if(rank GREATER -1)
    list(LENGTH slow count)
    math(EXPR cost "1000 + ${count} - ${rank}")
    set_tests_properties(${name} PROPERTIES COST ${cost})
  endif()
  # Two of ctest's slots, one for a test that mostly waits (CLINIC_WAITING_TESTS).
  get_property(waiting GLOBAL PROPERTY CLINIC_WAITING_TESTS)
  if(name IN_LIST waiting)
    set_tests_properties(${name} PROPERTIES PROCESSORS 1)
  else()
    set_tests_properties(${name} PROPERTIES PROCESSORS 2)
  endif()
  # The heap in huge pages where the kernel offers them on request: a window
  # test's page faults drop by two thirds. The ICU shortcut: tests/CMakeLists.txt.
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CLINIC_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;GLIBC_TUNABLES=glibc.malloc.hugetlb=1;LD_PRELOAD=$<TARGET_FILE:clinictest_icushortcut>")
endfunction()

# clinic_test(NAME SOURCES ... [DEPENDS ...] [GUI] [TIMEOUT s] [LAUNCHER cmd ...]):
# a QtTest program of its own, run by ctest through the launcher command when given.
function(clinic_test name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT" "SOURCES;DEPENDS;LAUNCHER" ${ARGN})
  _clinic_check_arguments(clinic_test ${name} UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES} ${ARG_DEPENDS})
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
  _clinic_check_arguments(clinic_test_group ${program} UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES} ${ARG_DEPENDS})
  _clinic_test_program(${program} GUI SOURCES ${ARG_SOURCES} DEPENDS ${ARG_DEPENDS})
  foreach(source ${ARG_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    if(name MATCHES "^tst_")
      _clinic_add_test(${name} "${ARG_TIMEOUT}" $<TARGET_FILE:${program}> ${name})
    endif()
  endforeach()
endfunction()

# clinic_bench_program(SOURCES ...): the one program all benchmarks are built
# into (clinicbench in build/bench), with its main() (bench/BenchMain.cpp),
# which runs the benchmark named by the name it was started under or by its
# first argument. One program: one unity batch, one moc step, one link for all.
function(clinic_bench_program)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  _clinic_check_arguments(clinic_bench_program clinicbench UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES})
  _clinic_pch_target(clinic_pch_core Qt6::Core Qt6::Sql)
  add_executable(clinicbench EXCLUDE_FROM_ALL ${ARG_SOURCES})
  add_custom_target(bench)
  # The generated databases' forced writes are switched through the Firebird client.
  target_link_libraries(clinicbench PRIVATE Qt6::Core Firebird::fbclient)
  set_target_properties(clinicbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  # After the last clinic_bench of the folder, so that the moc output comes
  # after every benchmark's source in the unity batch.
  cmake_language(DEFER CALL _clinic_common clinicbench clinic_pch_core)
endfunction()

# clinic_bench(NAME SOURCES ... [DEPENDS ...] [TIMEOUT s]): a benchmark, which
# prints figures. Its sources (with BENCH_MAIN(NAME) in place of main(),
# bench/BenchMain.h) and DEPENDS go into clinicbench; bench/NAME is a link to
# that program. Built only on request: "cmake --build build --target bench"
# builds them all, "--target NAME" the program and that one's link. ctest runs
# it as the test NAME in its small mode ("bench/NAME --small": a small clinic,
# one round, every check), within TIMEOUT seconds (default 120); a test whose
# benchmark is not built does not run.
function(clinic_bench name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  _clinic_check_arguments(clinic_bench ${name} UNPARSED ${ARG_UNPARSED_ARGUMENTS}
    VALUES ${ARG_SOURCES} ${ARG_DEPENDS})
  target_sources(clinicbench PRIVATE ${ARG_SOURCES})
  target_link_libraries(clinicbench PRIVATE ${ARG_DEPENDS})
  # A bench that links a library loaded on first use links it as the program does.
  get_property(lazy GLOBAL PROPERTY CLINIC_LAZY_LIBRARIES)
  get_property(lazyLinked GLOBAL PROPERTY CLINIC_BENCH_LAZY_LINKED)
  foreach(dep ${ARG_DEPENDS})
    if(dep IN_LIST lazy AND NOT lazyLinked)
      clinic_link_lazy_exports(clinicbench)
      set_property(GLOBAL PROPERTY CLINIC_BENCH_LAZY_LINKED ON)
      break()
    endif()
  endforeach()
  set(link ${CMAKE_BINARY_DIR}/bench/${name})
  add_custom_target(${name} COMMAND ${CMAKE_COMMAND} -E create_symlink clinicbench ${link} VERBATIM)
  add_dependencies(${name} clinicbench)
  add_dependencies(bench ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  _clinic_add_test(${name} ${ARG_TIMEOUT} ${link} --small)
  set_tests_properties(${name} PROPERTIES LABELS bench REQUIRED_FILES ${link})
endfunction()
