#pragma once
// A broken invariant is a finding just like a crash: say which one, then stop so libFuzzer
// keeps the input.
#include <cstdio>
#include <cstdlib>

#define ZP_FUZZ_CHECK(cond, ...)                                          \
  do {                                                                     \
    if (!(cond)) {                                                         \
      std::fprintf(stderr, "invariant failed: %s\n  ", #cond);             \
      std::fprintf(stderr, __VA_ARGS__);                                   \
      std::fprintf(stderr, "\n");                                          \
      std::abort();                                                        \
    }                                                                      \
  } while (false)
