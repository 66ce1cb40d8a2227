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

# Registers the GoogleTest cases of an executable with ctest, with the environment above.
function(project_add_gtest target)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "${PROJECT_TEST_ENVIRONMENT}"
  )
endfunction()
