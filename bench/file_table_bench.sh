#!/usr/bin/env bash
# The cloud file browser's file table and search results benchmark: builds
# bench_file_table in Release and runs it offscreen in a home of its own.
# A folder of 10,000 entries (numbered names, 1,000 cached copies recorded in
# the file index, 10 queued downloads) and 10,000 search results; for each
# step (setDirents, each column sorted both ways, scrolling through with each
# page painted, one refresh tick) the longest stall of the GUI thread (the
# largest gap of a 1 ms timer) beside a QTableView over a QStandardItemModel
# of the same rows sorted with a numeric QCollator, in the same run, and the
# ratio. Goals printed: no stall above 100 ms, a tick under 10 ms.
# Environment: BENCH_SCALE (default 1) multiplies the rows; BENCH_DIR
# (default build-bench/run); BENCH_WRAP runs the program under a profiler
# such as `perf record -g`.
# Usage: bench/file_table_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
rows=$(python3 -c "import sys; print(max(100, round(10000 * float(sys.argv[1]))))" "${BENCH_SCALE:-1}")
workdir=${BENCH_DIR:-$build/run}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBERSTRAND_TESTS=OFF -DAMBERSTRAND_BENCH=ON >/dev/null
ninja -C "$build" -j2 bench_file_table >/dev/null
mkdir -p "$workdir"
tmp=$(mktemp -d "$workdir/file-table.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

export HOME="$tmp/home" DOVEL_CONF_DIR="$tmp/home/.dovel" QT_QPA_PLATFORM=offscreen
unset NIMBREL_DATA_DIR
mkdir -p "$HOME"
printf '[preconfigure]\nPreconfigureDirectory=~/sync\nHideConfigurationWizard=1\n' >"$HOME/.nimbrelrc"

echo "$(nproc) cores; load before: $(uptime | sed 's/.*load average: //')"
${BENCH_WRAP:-} "$build/bench/bench_file_table" "$rows" 2>"$tmp/log" || {
    echo "failed: bench_file_table" >&2
    tail -n 40 "$tmp/log" >&2
    exit 1
}
echo "load after: $(uptime | sed 's/.*load average: //')"
