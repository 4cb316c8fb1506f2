// Run-time options of the sanitizers, built into every instrumented test and fuzz program so
// that a plain run (ctest, a debugger, a fuzzer) checks exactly what CI checks.
#ifndef ZENTAPLOT_LSAN_SUPPRESSIONS
#error "ZENTAPLOT_LSAN_SUPPRESSIONS must name the leak suppressions file"
#endif

#define ZP_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

ZP_SANITIZER_HOOK __asan_default_options() {
  return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1";
}

ZP_SANITIZER_HOOK __lsan_default_options() { return "suppressions=" ZENTAPLOT_LSAN_SUPPRESSIONS; }

ZP_SANITIZER_HOOK __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
