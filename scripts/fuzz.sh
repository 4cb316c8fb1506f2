#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds, all at once.
#   scripts/fuzz.sh [seconds] [target ...]     (default: 20 seconds, every target)
# New inputs go to build-fuzz/corpus/<target>; the committed seeds in fuzz/corpus stay as they
# are. A crash, a leak, a hang or a broken invariant fails the run and leaves the input in
# build-fuzz/findings. FUZZ_FORKS=N runs N worker processes per target for longer local runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true

cmake -S . -B build-fuzz -DZENTAPLOT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DZENTAPLOT_BUILD_TESTS=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target zentaplot_fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("fuzz_$(basename "$dir")"); done
fi

mkdir -p build-fuzz/findings build-fuzz/logs
pids=()
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  work=build-fuzz/corpus/$name
  mkdir -p "$work"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1
           -artifact_prefix="build-fuzz/findings/$name-")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  # Targets that run Qt keep a large heap, and a leak check after every input that allocates
  # would scan all of it: those check for leaks once, when the run ends.
  [ "$name" != text ] && options+=(-detect_leaks=0)
  [ -n "${FUZZ_FORKS:-}" ] && options+=(-fork="$FUZZ_FORKS")
  QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/$t" "${options[@]}" "$work" "fuzz/corpus/$name" \
    >"build-fuzz/logs/$name.log" 2>&1 &
  pids+=($!)
done

# How many inputs a run tried, from its log. A single process prints its final stats; with
# forks only the progress lines ("#<total>: cov: ...") tell, the last one counting every
# worker's runs. A log with neither says so rather than failing the summary.
executions() {
  awk '/^#[0-9]+: / { forked = substr($1, 2) + 0 }
       /stat::number_of_executed_units:/ { single += $NF; stated = 1 }
       END { if (forked != "") print forked; else if (stated) print single; else print "an unknown number of" }' "$1"
}

failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]#fuzz_}
  if wait "${pids[$i]}"; then
    echo "fuzz $name: $(executions "build-fuzz/logs/$name.log") executions, no finding"
  else
    failed=1
    echo "fuzz $name: FAILED (log build-fuzz/logs/$name.log)" >&2
    grep -E 'ERROR|invariant failed|SUMMARY|Test unit written' "build-fuzz/logs/$name.log" | head -20 >&2 || true
  fi
done
exit $failed
