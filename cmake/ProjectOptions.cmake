# Compiler settings shared by every target of ours.

if(ENABLE_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Warnings for our own code only (generated moc/uic files are ours too and stay clean).
function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
endfunction()

# Environment for every test: a fixed locale, Qt's offscreen platform, and leak
# suppressions for system libraries that keep their caches until exit.
set(PROJECT_TEST_ENVIRONMENT
  "LC_ALL=C.UTF-8"
  "LANG=C.UTF-8"
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
)

# Registers the GoogleTest cases of an executable with ctest, with the environment above. Under
# wine (the Windows build) the first listing of a test program may take many seconds.
function(project_add_gtest target)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "${PROJECT_TEST_ENVIRONMENT}"
  )
endfunction()

# Runs a Google Benchmark executable once, for a moment, as a test: a benchmark that no longer
# builds or that crashes then fails the build of the tests or the test run. Its figures mean
# nothing here (a debug build under the sanitizers); scripts/bench measures.
function(project_add_benchmark_run target)
  add_test(NAME ${target}_runs COMMAND ${target} --benchmark_min_time=0.001 --benchmark_repetitions=1)
  set_tests_properties(${target}_runs PROPERTIES ENVIRONMENT "${PROJECT_TEST_ENVIRONMENT}" LABELS bench)
endfunction()

# Runs a start-up program as a test, once with each window argument given (once without, when
# none is): it must show its window, paint it, report on it and leave on its own.
function(project_add_startup_run target)
  set(shown_windows ${ARGN})
  if(NOT shown_windows)
    add_test(NAME ${target}_runs COMMAND ${target})
    set(names ${target}_runs)
  endif()
  foreach(shown ${shown_windows})
    add_test(NAME ${target}_${shown}_runs COMMAND ${target} ${shown})
    list(APPEND names ${target}_${shown}_runs)
  endforeach()
  set_tests_properties(${names} PROPERTIES
    ENVIRONMENT "${PROJECT_TEST_ENVIRONMENT}" LABELS bench TIMEOUT 60)
endfunction()

# Registers an end-to-end test that meets a program as a screen reader does: `script`, written
# with scripts/atspi_client.py, drives the executable `target` on a virtual display over the
# accessibility bus, under scripts/atspi-run (or, written with scripts/orca_client.py as well,
# listens to what the Orca screen reader says of it). Runs with the environment above; atspi-run switches
# Qt to the xcb platform. On xcb, libxkbcommon-x11 hands strndup() a bounded name that is not
# NUL-terminated, which is sound but which strict_string_checks reports, so that check is off here.
# Linux only: the cross-build for Windows has no accessibility bus to test over.
function(project_add_atspi_test name script target)
  if(WIN32)
    return()
  endif()
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/atspi-run --timeout 420
            /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/${script} $<TARGET_FILE:${target}>)
  set(environment ${PROJECT_TEST_ENVIRONMENT})
  list(FILTER environment EXCLUDE REGEX "^ASAN_OPTIONS=")
  list(APPEND environment "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
                          "PYTHONPATH=${PROJECT_SOURCE_DIR}/scripts")
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    LABELS atspi
    TIMEOUT 480)
endfunction()

# Optimises a target in the debug build too, sanitizers and all: the command lines, whose tests
# write and read back JSON for every date of ten thousand years and every name on every scale,
# would take the better part of an hour unoptimised.
function(project_optimise_in_debug target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O2>)
endfunction()
