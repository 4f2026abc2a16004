#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, build folder build-fuzz) and runs each one for
# SECONDS (default 30) on its committed seed corpus. Inputs the fuzzer finds
# interesting collect in build-fuzz/corpus/<target>; a failing input is saved
# in build-fuzz/artifacts/<target>/ and makes the script fail.
#   tools/fuzz.sh [SECONDS] [TARGET...]     JOBS=N runs N targets at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-30}
shift || true
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-1}

./tools/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DAMBERSTRAND_FUZZ=ON -DAMBERSTRAND_TESTS=OFF -DAMBERSTRAND_CLIENT=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for src in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

# The targets write objects and index files: a memory-backed folder keeps
# every input fast.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
  local t=$1
  local work="$BUILD/corpus/$t" art="$BUILD/artifacts/$t/"
  mkdir -p "$work" "$art"
  local extra=()
  # The RPC server frees a connection's buffers on its own thread just after
  # the client sees the connection close, so libFuzzer's per-input leak count
  # races with it; leaks there are still reported when the process exits.
  if [ "$t" = fuzz_rpc ]; then extra=(-detect_leaks=0); fi
  # A hang of 20 s on one input counts as a failure, as does 2 GiB of memory.
  if "$BUILD/tests/fuzz/$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$art" "${extra[@]}" "$work" "tests/fuzz/corpus/$t" \
      >"$BUILD/$t.log" 2>&1; then
    echo "$t: clean for ${SECONDS_EACH}s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/$t.log" | grep -o '[0-9]*$') runs)"
  else
    echo "$t: FAILED, see $BUILD/$t.log and $art" >&2
    tail -n 40 "$BUILD/$t.log" >&2
    return 1
  fi
}

status=0
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  if [ "${#pids[@]}" -ge "$JOBS" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
