#!/usr/bin/env bash
# Upload benchmark: builds bench_upload in Release and times the daemon's
# upload of the commit benchmark's first tree (20,000 files, about 1 GiB,
# fixed seed) to the local test server, against, in the same run:
#   - curl PUTs of the same blocks (the bytes the upload sends) to a second
#     library of the same server, three at a time over reused connections:
#     the floor of the transport and the test server;
#   - curl PUTs of the same blocks to lighttpd, a static server written in C,
#     as WebDAV files (skipped when lighttpd or its WebDAV module is not
#     installed): what the transfer costs when the server is not the limit;
#   - `rsync -a` of the tree to a local folder.
# Then 1% of the files change (new bytes at their start) and a second upload
# runs; the server's counters show how many blocks and fs objects travelled.
# Our figures are bench_upload's own (the upload, not the commit before it):
# wall and daemon CPU seconds. Every figure is one run after a `sync`. Goals
# on an 8-core machine: the first upload within 1.2x of curl to the test
# server; the second sends only the changed blocks.
# Environment: BENCH_SCALE (default 1) multiplies file counts and sizes (0.1
# for a quick run); BENCH_DIR (default build-bench/run); SEED (default 12345).
# Usage: bench/upload_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
scale=${BENCH_SCALE:-1}
seed=${SEED:-12345}
workdir=${BENCH_DIR:-$build/run}

. "$root/bench/transfer-bench-lib.sh"
transfer_bench_setup upload-bench bench_upload

# The tree of the commit benchmark's first kind.
tree="$tmp/tree"
python3 "$root/bench/gen_tree.py" generate "$tree" mixed "$scale" "$seed"
echo "scale $scale, $(nproc) cores; one run per figure"
echo "tree: $(find "$tree" -type f | wc -l) files, $(( $(du -sb "$tree" | cut -f1) / 1048576 )) MiB"

# The server.
transfer_bench_start_server
control POST /accounts '{"email": "bench@example.com"}' >/dev/null
lib=$(control POST /repos '{"owner": "bench@example.com", "name": "bench"}')
repo_id=$(field "$lib" repo_id)
token=$(field "$lib" token)
head=$(field "$lib" head_commit_id)
floor_lib=$(control POST /repos '{"owner": "bench@example.com", "name": "floor"}')
floor_id=$(field "$floor_lib" repo_id)
floor_token=$(field "$floor_lib" token)
control GET "/repos/$repo_id/commits/$head" >"$tmp/$head"

counters() { # prints "block PUTs, fs objects sent"
    control GET /counters | python3 -c '
import json, sys
c = json.load(sys.stdin)
print(c["endpoints"].get("block-put", 0), sum(c["ids"].get("recv-fs", {}).values()))'
}

us() {
    sync
    "$build/bench/bench_upload" "$tmp/data" "$tmp/conf" "$tree" "$url" "$repo_id" "$token" \
        "$tmp/$head" >"$tmp/out" 2>"$tmp/us.log" || {
        echo "failed: bench_upload" >&2
        cat "$tmp/out" "$tmp/us.log" >&2
        exit 1
    }
    awk '/^wall_s/ {w=$2} /^cpu_s/ {c=$2} END {printf "%.2f %.2f\n", w, c}' "$tmp/out"
}


echo " first upload"
control DELETE /counters >/dev/null
ours=$(us)
line "us" "$ours" "$ours"
read -r puts objs <<<"$(counters)"
echo "  sent: $puts blocks, $objs fs objects"

first=$ours

# The floor: the same blocks, PUT by curl three at a time.
# Prints the curl config that PUTs every block of our store under $1.
block_puts_to() {
    find "$tmp/data/storage/blocks/$repo_id" -type f | awk -F/ -v u="$1" \
        '{ n = NF; printf "upload-file = \"%s\"\nurl = \"%s%s%s\"\n", $0, u, $(n-1), $n }'
}
block_puts_to "$url/nimbhttp/repo/$floor_id/block/" >"$tmp/curl.cfg"
sync
curl_put=$(timed curl -sf --parallel --parallel-max 3 -H "Nimbrel-Repo-Token: $floor_token" \
    -K "$tmp/curl.cfg" -o /dev/null)
line "curl PUT (3 parallel)" "$curl_put" "$ours"
mkdir "$tmp/dav"
if transfer_bench_start_lighttpd "$tmp/dav" mod_webdav \
    'server.modules += ("mod_webdav")
webdav.activate = "enable"'; then
    block_puts_to "$lighttpd_url/" >"$tmp/lighttpd.cfg"
    sync
    line "curl PUT, lighttpd" "$(timed curl -sf --parallel --parallel-max 3 \
        -K "$tmp/lighttpd.cfg" -o /dev/null)" "$ours"
fi
[ -n "$have_rsync" ] && sync && line "rsync -a" "$(timed rsync -a "$tree/" "$tmp/rsync/")" "$ours"

echo " 1% changed"
python3 "$root/bench/gen_tree.py" change "$seed" "$tree"
control DELETE /counters >/dev/null
ours=$(us)
line "us" "$ours" "$ours"
read -r puts objs <<<"$(counters)"
echo "  sent: $puts blocks, $objs fs objects"
echo
echo "first upload: us/curl PUT $(ratio "$first" "$curl_put") (goal <= 1.2)"
echo "goal after 1% changed: only the changed blocks travel"
