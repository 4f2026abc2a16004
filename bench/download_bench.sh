#!/usr/bin/env bash
# Download benchmark: the commit benchmark's first tree (20,000 files, about
# 1 GiB, fixed seed) is committed and uploaded to the local test server by
# bench_upload (not timed); bench_download then downloads it into an empty
# folder through the transfer manager, against, in the same run:
#   - curl GETs of the same blocks from the same server, three at a time over
#     reused connections (the checkout fetches with three workers): the
#     floor of the transport and the test server;
#   - curl GETs of the same block files from lighttpd, a static server
#     written in C (skipped when it is not installed): what the transfer
#     costs when the server is not the limit;
#   - `rsync -a` of the tree between two local folders.
# Then 1% of the files change on the server (uploaded again, not timed) and
# a second download runs; the server's counters show how many blocks it
# fetched beside the number of blocks that changed.
# Our figures are bench_download's own: wall and daemon CPU seconds of the
# download. Every figure is one run after a `sync`, so that nothing written
# before it is flushed during it. Goals on an 8-core machine: the first
# download within 1.3x of curl from the test server and its CPU time within
# 2x of curl's for the same bytes; the second fetches only the changed
# blocks.
# Environment: BENCH_SCALE (default 1) multiplies file counts and sizes (0.1
# for a quick run); BENCH_DIR (default build-bench/run); SEED (default 12345);
# BENCH_WRAP, a command our downloads run under for a profile (such as
# "perf record -g -o /tmp/dl.perf --" or "strace -c -f -o /tmp/dl.strace";
# the figures then include its cost).
# Usage: bench/download_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
scale=${BENCH_SCALE:-1}
seed=${SEED:-12345}
workdir=${BENCH_DIR:-$build/run}

. "$root/bench/transfer-bench-lib.sh"
transfer_bench_setup download-bench bench_upload bench_download

tree="$tmp/tree"
python3 "$root/bench/gen_tree.py" generate "$tree" mixed "$scale" "$seed"
echo "scale $scale, $(nproc) cores; one run per figure"
echo "tree: $(find "$tree" -type f | wc -l) files, $(( $(du -sb "$tree" | cut -f1) / 1048576 )) MiB"

transfer_bench_start_server
control POST /accounts '{"email": "bench@example.com"}' >/dev/null
lib=$(control POST /repos '{"owner": "bench@example.com", "name": "bench"}')
repo_id=$(field "$lib" repo_id)
token=$(field "$lib" token)
start=$(field "$lib" head_commit_id)
control GET "/repos/$repo_id/commits/$start" >"$tmp/$start"

# Puts the tree on the server as its new head (our commit and upload).
publish() {
    "$build/bench/bench_upload" "$tmp/up-data" "$tmp/up-conf" "$tree" "$url" "$repo_id" "$token" \
        "$tmp/$start" >"$tmp/up.out" 2>"$tmp/up.log" || {
        echo "failed: bench_upload" >&2
        cat "$tmp/up.out" "$tmp/up.log" >&2
        exit 1
    }
    control GET "/repos/$repo_id/tree" | python3 -c 'import json,sys; print(json.load(sys.stdin)["commit_id"])'
}

us() { # head
    sync
    # shellcheck disable=SC2086 # BENCH_WRAP is a command line to split
    ${BENCH_WRAP:-} "$build/bench/bench_download" "$tmp/data" "$tmp/conf" "$tmp/lib" "$url" "$repo_id" "$token" \
        "$tmp/$start" "$1" >"$tmp/out" 2>"$tmp/us.log" || {
        echo "failed: bench_download" >&2
        cat "$tmp/out" "$tmp/us.log" >&2
        exit 1
    }
    awk '/^wall_s/ {w=$2} /^cpu_s/ {c=$2} END {printf "%.2f %.2f\n", w, c}' "$tmp/out"
}

block_gets() {
    control GET /counters | python3 -c 'import json,sys; print(json.load(sys.stdin)["endpoints"].get("block-get", 0))'
}
# The blocks of the uploader's store (what the server holds of this tree).
block_ids() {
    find "$tmp/up-data/storage/blocks/$repo_id" -type f | awk -F/ '{ print $(NF-1) $NF }' | sort
}

head1=$(publish)
block_ids >"$tmp/blocks1"
echo " first download into an empty folder"
control DELETE /counters >/dev/null
ours=$(us "$head1")
line "us" "$ours" "$ours"
echo "  fetched: $(block_gets) blocks of $(wc -l <"$tmp/blocks1")"
cmp -s <(cd "$tree" && find . -type f -exec md5sum {} + | sort) \
    <(cd "$tmp/lib" && find . -type f -exec md5sum {} + | sort) || {
    echo "downloaded folder differs from the tree" >&2
    exit 1
}

first=$ours

# Prints the curl config that GETs every block of the first tree from $1.
block_gets_from() {
    awk -v u="$1" '{ printf "url = \"%s%s\"\noutput = \"/dev/null\"\n", u, $0 }' "$tmp/blocks1"
}
block_gets_from "$url/nimbhttp/repo/$repo_id/block/" >"$tmp/curl.cfg"
sync
curl_get=$(timed curl -sf --parallel --parallel-max 3 -H "Nimbrel-Repo-Token: $token" -K "$tmp/curl.cfg")
line "curl GET (3 parallel)" "$curl_get" "$ours"
if transfer_bench_start_lighttpd "$tmp/server/repos" "" ""; then
    block_gets_from "$lighttpd_url/$repo_id/blocks/" >"$tmp/lighttpd.cfg"
    sync
    line "curl GET, lighttpd" "$(timed_curl_in_runs "$tmp/lighttpd.cfg" -sf --parallel \
        --parallel-max 3)" "$ours"
fi
[ -n "$have_rsync" ] && sync && line "rsync -a" "$(timed rsync -a "$tree/" "$tmp/rsync/")" "$ours"

echo " 1% changed on the server"
python3 "$root/bench/gen_tree.py" change "$seed" "$tree"
head2=$(publish)
block_ids >"$tmp/blocks2"
changed=$(comm -13 "$tmp/blocks1" "$tmp/blocks2" | wc -l)
control DELETE /counters >/dev/null
ours=$(us "$head2")
line "us" "$ours" "$ours"
echo "  fetched: $(block_gets) blocks; new blocks on the server: $changed"
echo
echo "first download: us/curl GET $(ratio "$first" "$curl_get") (goal <= 1.3)"
echo "first download CPU (the same bytes): us/curl GET $(cpu_ratio "$first" "$curl_get") (goal <= 2)"
echo "goal after 1% changed: only the changed blocks travel"
