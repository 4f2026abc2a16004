#!/usr/bin/env bash
# The cloud file browser's transfers benchmark: builds bench_browser_transfer
# in Release and times the client's own transfer engine against the local
# test server, beside curl moving the same bytes to the same server in the
# same run:
#   - a 512 MiB download through FileDownloadTask (link request included)
#     beside a curl GET of a download link of the same file;
#   - a 90 MiB upload in one post through FileUploadTask beside `curl -F`
#     to an upload link;
#   - a 512 MiB resumable upload (1 MiB chunks, each with its Content-Range)
#     beside curl posting the same chunks with the same headers, one after
#     another over one connection;
#   - a folder of 1,000 small files (4 KiB, in 10 subfolders) through
#     FileUploadDirectoryTask beside curl posting them one after another over
#     one connection.
# Each figure is wall and CPU seconds of one run after a `sync`; ours are
# the program's own (from start() to finished, every thread of the
# process), curl's from /usr/bin/time. Goal for each: within 1.3x of curl.
# Environment: BENCH_SCALE (default 1) multiplies sizes and the file count
# (the resumable file stays above 100 MiB); BENCH_DIR (default
# build-bench/run).
# Usage: bench/browser_transfer_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
scale=${BENCH_SCALE:-1}
workdir=${BENCH_DIR:-$build/run}
goal=1.3

. "$root/bench/transfer-bench-lib.sh"
transfer_bench_setup browser-transfer bench_browser_transfer

mib() { python3 -c "import sys; print(max(int(sys.argv[2]), round(float(sys.argv[1]) * $scale)))" "$@"; }
download_mib=$(mib 512 1)
whole_mib=$(mib 90 1)
resumable_mib=$(mib 512 101)
files=$(mib 1000 10)
echo "scale $scale, $(nproc) cores; one run per figure"

# The files.
mkdir -p "$tmp/src" "$tmp/ours" "$tmp/curl" "$tmp/chunks"
head -c $((download_mib * 1048576)) /dev/urandom >"$tmp/src/download.bin"
head -c $((whole_mib * 1048576)) /dev/urandom >"$tmp/src/whole.bin"
head -c $((resumable_mib * 1048576)) /dev/urandom >"$tmp/src/resumable.bin"
folder="$tmp/src/folder"
for i in $(seq 0 $((files - 1))); do
    sub="$folder/sub$((i % 10))"
    mkdir -p "$sub"
    head -c 4096 /dev/urandom >"$sub/file$i.bin"
done

# The server, a library per transfer and side, the client's folders.
transfer_bench_start_server
control POST /accounts '{"email": "bench@example.com"}' >/dev/null
token=$(field "$(control POST /api-tokens '{"email": "bench@example.com"}')" token)
library() { field "$(control POST /repos "{\"owner\": \"bench@example.com\", \"name\": \"$1\"}")" repo_id; }
dl=$(library download)
mkdir "$tmp/commit" && ln "$tmp/src/download.bin" "$tmp/commit/download.bin"
control POST "/repos/$dl/commit-folder" "{\"folder\": \"$tmp/commit\"}" >/dev/null
export HOME="$tmp/home" DOVEL_CONF_DIR="$tmp/home/.dovel" QT_QPA_PLATFORM=offscreen
unset NIMBREL_DATA_DIR
mkdir -p "$HOME"
printf '[preconfigure]\nPreconfigureDirectory=~/sync\nHideConfigurationWizard=1\n' >"$HOME/.nimbrelrc"

# A quoted address from the REST API.
address() { # path
    curl -sf -H "Authorization: Token $token" "$url/$1" | python3 -c 'import json, sys; print(json.load(sys.stdin))'
}
us() { # repo_id mode local remote; prints "wall cpu"
    sync
    "$build/bench/bench_browser_transfer" "$url" "$token" "$@" >"$tmp/out" 2>"$tmp/us.log" || {
        echo "failed: bench_browser_transfer $*" >&2
        cat "$tmp/out" "$tmp/us.log" >&2
        exit 1
    }
    awk '/^wall_s/ {w=$2} /^cpu_s/ {c=$2} END {printf "%.2f %.2f\n", w, c}' "$tmp/out"
}
verdict() { # our "wall cpu", curl's "wall cpu"
    local r
    r=$(ratio "$1" "$2")
    if awk -v r="$r" -v g="$goal" 'BEGIN { exit !(r != "-" && r <= g) }'; then
        echo "  us/curl $r (goal <= $goal): met"
    else
        echo "  us/curl $r (goal <= $goal): NOT met"
    fi
}
same() { cmp -s "$1" "$2" || { echo "differs: $1 $2" >&2; exit 1; }; }

echo " download, $download_mib MiB"
ours=$(us "$dl" download "$tmp/ours/download.bin" /download.bin)
same "$tmp/src/download.bin" "$tmp/ours/download.bin"
link=$(address "api2/repos/$dl/file/?p=/download.bin")
sync
theirs=$(timed curl -sf -o "$tmp/curl/download.bin" "$link")
same "$tmp/src/download.bin" "$tmp/curl/download.bin"
rm -f "$tmp/ours/download.bin" "$tmp/curl/download.bin"
line "us" "$ours" "$ours"
line "curl GET" "$theirs" "$ours"
verdict "$ours" "$theirs"

echo " upload in one post, $whole_mib MiB"
ours_lib=$(library whole)
curl_lib=$(library whole-curl)
ours=$(us "$ours_lib" upload "$tmp/src/whole.bin" /)
link=$(address "api2/repos/$curl_lib/upload-link/?p=/")
sync
theirs=$(timed curl -sf -o /dev/null -F parent_dir=/ -F "file=@$tmp/src/whole.bin;filename=whole.bin" "$link")
line "us" "$ours" "$ours"
line "curl -F" "$theirs" "$ours"
verdict "$ours" "$theirs"

echo " resumable upload, $resumable_mib MiB in 1 MiB chunks"
ours_lib=$(library resumable)
curl_lib=$(library resumable-curl)
ours=$(us "$ours_lib" upload "$tmp/src/resumable.bin" /)
split -b 1048576 -d -a 5 "$tmp/src/resumable.bin" "$tmp/chunks/c"
link=$(address "api2/repos/$curl_lib/upload-link/?p=/")
total=$((resumable_mib * 1048576))
offset=0
for chunk in "$tmp"/chunks/c*; do
    size=$(stat -c %s "$chunk")
    [ "$offset" -gt 0 ] && echo next
    cat <<EOF
url = "$link"
silent
fail
output = "/dev/null"
form = "parent_dir=/"
form = "file=@$chunk;filename=resumable.bin"
header = "Content-Range: bytes $offset-$((offset + size - 1))/$total"
header = "Content-Disposition: attachment; filename=\"resumable.bin\""
EOF
    offset=$((offset + size))
done >"$tmp/chunks.cfg"
sync
theirs=$(timed curl -K "$tmp/chunks.cfg")
line "us" "$ours" "$ours"
line "curl -F, same chunks" "$theirs" "$ours"
verdict "$ours" "$theirs"

echo " folder of $files files of 4 KiB"
ours_lib=$(library folder)
curl_lib=$(library folder-curl)
ours=$(us "$ours_lib" folder "$folder" /)
link=$(address "api2/repos/$curl_lib/upload-link/?p=/")
first=1
(cd "$tmp/src" && find folder -type f) | sort | while read -r rel; do
    [ -n "$first" ] || echo next
    first=
    cat <<EOF
url = "$link"
silent
fail
output = "/dev/null"
form = "parent_dir=/"
form = "relative_path=$(dirname "$rel")"
form = "file=@$tmp/src/$rel"
EOF
done >"$tmp/folder.cfg"
sync
theirs=$(timed curl -K "$tmp/folder.cfg")
line "us" "$ours" "$ours"
line "curl -F, one by one" "$theirs" "$ours"
verdict "$ours" "$theirs"
