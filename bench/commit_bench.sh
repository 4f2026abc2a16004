#!/usr/bin/env bash
# Commit benchmark: builds bench_commit in Release, generates a tree of 20,000
# files of about 1 GiB (fixed seed: many small files, some of several MiB, a
# few of 50-100 MiB), then times the daemon's index + commit of the whole tree
# into a fresh library against `git add -A && git commit -q` on an identical
# copy; then changes 1% of the files in both and times the second commit.
# Goals: first commit <= 0.5x git's time, second <= 1.0x. Prints wall and CPU
# seconds, the ratios and the commit's peak RSS. Everything lives in one
# temporary folder that is deleted at the end.
# Usage: bench/commit_bench.sh [files] [seed]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
nfiles=${1:-20000}
seed=${2:-12345}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBERSTRAND_TESTS=OFF -DAMBERSTRAND_BENCH=ON >/dev/null
ninja -C "$build" -j2 bench_commit >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tree="$tmp/tree"
gitcopy="$tmp/git"

# Sizes: 5 files of 50-100 MiB, 100 of 2-6 MiB, the rest 0-24 KiB, in
# folders of 100 files, nested two levels.
python3 - "$tree" "$nfiles" "$seed" <<'PY'
import os, random, sys
root, n, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(seed)
sizes = [rng.randint(50 << 20, 100 << 20) for _ in range(5)]
sizes += [rng.randint(2 << 20, 6 << 20) for _ in range(100)]
sizes += [rng.randint(0, 24 << 10) for _ in range(n - len(sizes))]
rng.shuffle(sizes)
for i, size in enumerate(sizes):
    d = os.path.join(root, "d%02d" % (i // 1000), "s%02d" % (i // 100 % 10))
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "f%05d.bin" % i), "wb") as f:
        f.write(rng.randbytes(size))
PY
cp -a "$tree" "$gitcopy"
total=$(du -sb "$tree" | cut -f1)
echo "tree: $nfiles files, $((total / 1048576)) MiB"

# Runs the daemon's commit; prints "wall cpu rss".
daemon_commit() {
    cat $(find "$tree" -type f) >/dev/null 2>&1 || true
    "$build/bench/bench_commit" "$tmp/data" "$tmp/conf" "$tree" 2>"$tmp/daemon.log" |
        awk '/^wall_s/ {w=$2} /^cpu_s/ {c=$2} /^peak_rss_kib/ {r=$2} END {print w, c, r}'
}
# Runs git's add and commit; prints "wall cpu".
git_commit() {
    cat $(find "$gitcopy" -type f -not -path '*/.git/*') >/dev/null 2>&1 || true
    (cd "$gitcopy" && /usr/bin/time -f "%e %U %S" -o "$tmp/git.time" \
        sh -c 'git add -A && git -c user.name=b -c user.email=b@example.com commit -q -m c')
    awk '{printf "%s %.2f\n", $1, $2 + $3}' "$tmp/git.time"
}
report() {
    local label=$1 d=$2 g=$3
    read -r dw dc dr <<<"$d"
    read -r gw gc <<<"$g"
    echo "$label: daemon wall ${dw} s cpu ${dc} s | git wall ${gw} s cpu ${gc} s | ratio wall $(awk -v a="$dw" -v b="$gw" 'BEGIN{printf "%.2f", a/b}') cpu $(awk -v a="$dc" -v b="$gc" 'BEGIN{printf "%.2f", a/b}') | daemon peak RSS $((dr / 1024)) MiB"
}

(cd "$gitcopy" && git init -q)
first_d=$(daemon_commit)
first_g=$(git_commit)
report "first commit" "$first_d" "$first_g"

# Change 1% of the files the same way in both trees: new bytes at the start.
python3 - "$tree" "$gitcopy" "$seed" <<'PY'
import os, random, sys
a, b, seed = sys.argv[1], sys.argv[2], int(sys.argv[3])
files = sorted(os.path.relpath(os.path.join(d, f), a) for d, _, fs in os.walk(a) for f in fs)
rng = random.Random(seed + 1)
for rel in rng.sample(files, max(1, len(files) // 100)):
    data = rng.randbytes(4096)
    for top in (a, b):
        with open(os.path.join(top, rel), "r+b") as f:
            f.write(data)
PY
second_d=$(daemon_commit)
second_g=$(git_commit)
report "second commit (1% changed)" "$second_d" "$second_g"
echo "goals: first ratio <= 0.5, second ratio <= 1.0"
