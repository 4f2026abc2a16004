#!/usr/bin/env bash
# Commit benchmark: builds bench_commit in Release and times the daemon's
# index + commit of three generated trees (fixed seed) against peers measured
# in the same run on identical copies:
#   1. 20,000 files, about 1 GiB (many small files, 100 of 2-6 MiB, 5 of
#      50-100 MiB), in folders of 100 files nested two levels;
#   2. 100,000 files of 1-4 KiB;
#   3. one file of 2 GiB.
# For each tree: the first commit of a fresh library, then (trees 1 and 2) a
# commit with no change and one after changing 1% of the files (new bytes at
# their start), and (tree 3) a commit right after the file was rewritten and
# one with no change 3 s after the rewrite (which must not read the file
# again). Peers: `git add -A && git commit`, `restic backup` into a
# fresh repository, `cp -a` + `sync` (the floor: copying the bytes and making
# them durable; first commit only), and our commit under `eatmydata` (no
# flush reaches the disk: what durability costs; first commit only).
# Every figure is one run; the page cache is warmed and `sync` run before
# each. Our figures are the driver's own (index and commit of an existing
# library), the peers' those of their whole command. Prints wall and CPU seconds, the cores used (CPU / wall) and the ratio
# of our wall time to each peer's. Goals on an 8-core machine: tree 1 within
# 1.5x of cp -a + sync; tree 2 within 2x of it and below git; no-change and
# 1%-changed commits at or below git's; tree 3 within 1.3x of cp -a + sync;
# the flush at most 20% of a first commit.
# Environment: BENCH_SCALE (default 1) multiplies file counts and sizes (0.1
# for a quick run); BENCH_DIR (default build-bench/run) holds the trees, on
# the file system to measure; SEED (default 12345); BENCH_TREES (default
# 1,2,3) the trees to run, by number; BENCH_ROUNDS (default all) the rounds
# to run: "first" for the first commits only (with their peers), "all" for
# every round; BENCH_PEERS (default git,restic,eatmydata) the optional peers
# to run (cp -a + sync always runs).
# Usage: bench/commit_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
scale=${BENCH_SCALE:-1}
seed=${SEED:-12345}
workdir=${BENCH_DIR:-$build/run}
trees=${BENCH_TREES:-1,2,3}
rounds_wanted=${BENCH_ROUNDS:-all}
case "$rounds_wanted" in
first | all) ;;
*)
    echo "BENCH_ROUNDS must be first or all" >&2
    exit 2
    ;;
esac
case ",$trees," in
*[!0-9,]* | *,[!123],* | *[0-9][0-9]*)
    echo "BENCH_TREES must list tree numbers 1, 2, 3 (e.g. 1,2)" >&2
    exit 2
    ;;
esac
wants_tree() {
    case ",$trees," in
    *,"$1",*) return 0 ;;
    esac
    return 1
}

# Peers: a missing one is skipped, with the Debian package that brings it.
have() {
    if command -v "$1" >/dev/null 2>&1; then
        return 0
    fi
    echo "note: $1 not found, skipped (apt-get install $2)" >&2
    return 1
}
for tool in python3:python3 /usr/bin/time:time; do
    have "${tool%%:*}" "${tool#*:}" || exit 1
done
peers=()
for peer in git restic eatmydata; do
    case ",${BENCH_PEERS:-git,restic,eatmydata}," in
    *,"$peer",*) have "$peer" "$peer" && peers+=("$peer") ;;
    esac
done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBERSTRAND_TESTS=OFF -DAMBERSTRAND_BENCH=ON >/dev/null
ninja -C "$build" -j2 bench_commit >/dev/null

mkdir -p "$workdir"
tmp=$(mktemp -d "$workdir/commit-bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export RESTIC_PASSWORD=bench GIT_AUTHOR_NAME=b GIT_AUTHOR_EMAIL=b@example.com \
    GIT_COMMITTER_NAME=b GIT_COMMITTER_EMAIL=b@example.com

# Generates tree kind $2 into $1 (see the header).
generate() {
    python3 "$root/bench/gen_tree.py" generate "$1" "$2" "$scale" "$seed"
}

# Changes 1% of the files of $1 and the same files of $2 alike.
change_one_percent() {
    python3 "$root/bench/gen_tree.py" change "$seed" "$1" "$2"
}

warm() {
    find "$1" -type f -not -path '*/.git/*' -print0 | xargs -0 cat >/dev/null 2>&1 || true
    sync
}

# Runs a command in folder $1 under /usr/bin/time; prints "wall cpu".
timed() {
    local dir=$1
    shift
    (cd "$dir" && /usr/bin/time -f "%e %U %S" -o "$tmp/time" "$@" >"$tmp/out" 2>&1) || {
        echo "failed: $*" >&2
        cat "$tmp/out" >&2
        exit 1
    }
    awk '{printf "%.2f %.2f\n", $1, $2 + $3}' "$tmp/time"
}

# Our figures are bench_commit's own: index and commit, without creating the
# library (as `git init` and `restic init` are not timed either).
us() { # data folder, tree[, wrapper]
    local data=$1 tree=$2
    shift 2
    "$@" "$build/bench/bench_commit" "$data" "$tmp/conf" "$tree" >"$tmp/out" 2>"$tmp/us.log" || {
        echo "failed: bench_commit" >&2
        cat "$tmp/out" "$tmp/us.log" >&2
        exit 1
    }
    awk '/^wall_s/ {w=$2} /^cpu_s/ {c=$2} END {printf "%.2f %.2f\n", w, c}' "$tmp/out"
}
us_eatmydata() {
    us "$1" "$2" eatmydata
}
git_commit() {
    timed "$1" sh -c 'git add -A && git commit -q -m c --allow-empty'
}
restic_backup() { # repository, tree
    timed "$2" restic -q -r "$1" backup --no-cache .
}
cp_sync() {
    rm -rf "$tmp/cp"
    timed "$tmp" sh -c "cp -a '$1' '$tmp/cp' && sync"
}

# Prints one line: label, "wall cpu", and our "wall cpu" for the ratio.
line() {
    local label=$1 fig=$2 ours=$3
    read -r w c <<<"$fig"
    read -r ow _ <<<"$ours"
    awk -v l="$label" -v w="$w" -v c="$c" -v o="$ow" 'BEGIN {
        cores = w > 0 ? c / w : 0
        ratio = w > 0 ? sprintf("%.2f", o / w) : "-"
        printf "  %-22s wall %7.2f s  cpu %7.2f s  cores %4.1f  us/this %s\n", l, w, c, cores, ratio
    }'
}

has_peer() {
    local p
    for p in "${peers[@]}"; do
        [ "$p" = "$1" ] && return 0
    done
    return 1
}

# git and restic on the current state of the tree, against our figure $1.
versus_git_and_restic() {
    if has_peer git; then
        warm "$gitcopy"
        line "git" "$(git_commit "$gitcopy")" "$1"
    fi
    if has_peer restic; then
        warm "$tree"
        line "restic" "$(restic_backup "$repo" "$tree")" "$1"
    fi
}

# One tree: first commit against every peer, then (unless $3 is "once") no
# change and 1% changed against git and restic.
bench_tree() {
    local kind=$1 label=$2 rounds=${3:-all}
    local tree="$tmp/tree" gitcopy="$tmp/git" data="$tmp/data" repo="$tmp/restic"
    rm -rf "$tree" "$gitcopy" "$data" "$tmp/data-eat" "$repo" "$tmp/cp"
    mkdir -p "$tree"
    generate "$tree" "$kind"
    local files total
    files=$(find "$tree" -type f | wc -l)
    total=$(du -sb "$tree" | cut -f1)
    echo
    echo "tree: $label: $files files, $((total / 1048576)) MiB"

    has_peer git && { cp -a "$tree" "$gitcopy" && (cd "$gitcopy" && git init -q); }
    has_peer restic && restic -q -r "$repo" init >/dev/null

    echo " first commit"
    warm "$tree"
    local ours
    ours=$(us "$data" "$tree")
    line "us" "$ours" "$ours"
    if has_peer eatmydata; then
        warm "$tree"
        line "us under eatmydata" "$(us_eatmydata "$tmp/data-eat" "$tree")" "$ours"
    fi
    versus_git_and_restic "$ours"
    warm "$tree"
    line "cp -a + sync" "$(cp_sync "$tree")" "$ours"
    rm -rf "$tmp/cp" "$tmp/data-eat"
    [ "$rounds_wanted" = first ] && return
    if [ "$rounds" = rewrite ]; then
        bench_rewrite
        return
    fi

    for round in "no change" "1% changed"; do
        [ "$round" = "1% changed" ] && change_one_percent "$tree" "$gitcopy"
        echo " $round"
        warm "$tree"
        ours=$(us "$data" "$tree")
        line "us" "$ours" "$ours"
        versus_git_and_restic "$ours"
    done
}

# Tree 3 after its first commit: the file rewritten in both copies, our
# commit at once and again 3 s after the rewrite, then git's two commits
# (git takes far longer than 3 s on this file).
bench_rewrite() {
    local start rewritten quiet
    python3 "$root/bench/gen_tree.py" rewrite "$seed" "$tree" "$gitcopy"
    start=$(date +%s.%N)
    rewritten=$(us "$data" "$tree")
    sleep "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { d = s + 3 - n; print (d > 0 ? d : 0) }')"
    quiet=$(us "$data" "$tree")
    echo " rewritten"
    line "us" "$rewritten" "$rewritten"
    has_peer git && line "git" "$(git_commit "$gitcopy")" "$rewritten"
    echo " no change, 3 s after the rewrite"
    line "us" "$quiet" "$quiet"
    has_peer git && line "git" "$(git_commit "$gitcopy")" "$quiet"
}

mkdir -p "$tmp/conf"
echo "scale $scale, $(nproc) cores; trees $trees, rounds: $rounds_wanted; one run per figure"
wants_tree 1 && bench_tree mixed "20,000 files, 1 GiB"
wants_tree 2 && bench_tree small "100,000 files of 1-4 KiB"
wants_tree 3 && bench_tree single "one 2 GiB file" rewrite
echo
echo "goals: tree 1 first commit us/cp <= 1.5; tree 2 us/cp <= 2 and us/git < 1;"
echo "no change and 1% changed us/git <= 1; tree 3 us/cp <= 1.3; flush (us - eatmydata) <= 20% of us;"
echo "tree 1 first commit on 4 cores or more; no change 3 s after the rewrite far below the rewrite's commit"
