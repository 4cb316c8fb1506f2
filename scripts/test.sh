#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: first the normal build, then a
# project that uses the component through add_subdirectory, then the whole suite again under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, then a short run of every
# fuzz target. FUZZ_SECONDS=0 skips the fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

# The component from another CMake project, through add_subdirectory as the README shows: only
# the library is built there, and a program draws and saves a chart with it.
cmake -S tests/consumer -B build-consumer -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-consumer -j"$(nproc)"
if [ -e build-consumer/zentaplot/app/ZentaplotDemo ]; then
  echo "test.sh: the other project's build made Zentaplot's demo program" >&2
  exit 1
fi
QT_QPA_PLATFORM=offscreen timeout 120 build-consumer/zentaplot_consumer build-consumer/chart.png

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTAPLOT_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

seconds=${FUZZ_SECONDS:-60}
if [ "$seconds" -gt 0 ]; then
  scripts/fuzz.sh "$seconds"
fi
