#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: first the normal build, then the
# whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, then
# a short run of every fuzz target. FUZZ_SECONDS=0 skips the fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTAPLOT_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

seconds=${FUZZ_SECONDS:-60}
if [ "$seconds" -gt 0 ]; then
  scripts/fuzz.sh "$seconds"
fi
