#!/usr/bin/env bash
# Chunking benchmark: builds cdc_bench in Release, makes a 1 GiB file of
# random bytes, and prints the chunk+hash rate, sha1sum's rate on the same
# file, and their ratio (goal: ratio >= 0.8). Usage: bench/cdc_bench.sh [MiB]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
mib=${1:-1024}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBERSTRAND_TESTS=OFF -DAMBERSTRAND_BENCH=ON >/dev/null
ninja -C "$build" -j2 cdc_bench >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
head -c $((mib * 1024 * 1024)) /dev/urandom >"$tmp/random.bin"
bytes=$((mib * 1024 * 1024))

# Warm the page cache once so both runs read from memory.
cat "$tmp/random.bin" >/dev/null

chunk=$("$build/bench/cdc_bench" "$tmp/random.bin" | sed -n 's/^chunk+hash MB\/s: \([0-9.]*\).*/\1/p')

t0=$(date +%s.%N)
sha1sum "$tmp/random.bin" >/dev/null
t1=$(date +%s.%N)
sha=$(awk -v b="$bytes" -v s="$t0" -v e="$t1" 'BEGIN { printf "%.1f", b / (e - s) / 1e6 }')

echo "chunk+hash MB/s: $chunk"
echo "sha1sum MB/s: $sha"
awk -v c="$chunk" -v s="$sha" 'BEGIN { printf "ratio: %.2f\n", c / s }'
