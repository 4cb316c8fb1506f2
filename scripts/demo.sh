#!/usr/bin/env bash
# Sets up the machine, builds the demo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ ! -x build/app/ZentaplotDemo ]; then
  echo "The demo program is not built yet." >&2
  exit 1
fi
exec build/app/ZentaplotDemo
