#!/usr/bin/env bash
# Sets up the machine, builds the demo program alone (no tests, benchmarks or fuzzers) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target ZentaplotDemo -j"$(nproc)"
exec build/app/ZentaplotDemo
