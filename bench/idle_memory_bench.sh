#!/usr/bin/env bash
# Idle-memory benchmark: builds amberstrand-daemon in Release and lets it
# clone BENCH_LIBRARIES (default 10) libraries of 100,000 files each from the
# local test server (bench/idle_memory.py), then prints the idle daemon's
# resident memory and CPU against the goal (RSS under 100 MiB).
# Environment: BENCH_SCALE (default 1) multiplies the file count; BENCH_DIR
# (default build-bench/run) holds the folders.
# Usage: bench/idle_memory_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
scale=${BENCH_SCALE:-1}
libraries=${BENCH_LIBRARIES:-10}
workdir=${BENCH_DIR:-$build/run}
command -v python3 >/dev/null || { echo "missing: python3 (apt-get install python3)" >&2; exit 1; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBERSTRAND_TESTS=OFF -DAMBERSTRAND_BENCH=ON >/dev/null
ninja -C "$build" -j2 amberstrand-daemon >/dev/null

mkdir -p "$workdir"
tmp=$(mktemp -d "$workdir/idle-memory.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
files=$(python3 -c "print(max(1, round(100000 * $scale)))")
echo "scale $scale: $libraries libraries of $files files"
python3 "$root/bench/idle_memory.py" "$build/daemon/amberstrand-daemon" "$tmp" "$libraries" "$files"
