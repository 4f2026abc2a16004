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
# Then the window's own path from the project's test server (started here
# on a free port of 127.0.0.1, with a library whose root holds the same
# numbered folders and files): fetchDirents(true) through the data manager
# (request, JSON parse, listing cache, table, setUnlockedFilesWritable),
# beside a plain QNetworkAccessManager GET of the same URL and token parsed
# with QJsonDocument into a QStandardItemModel in a QTableView; the longest
# stall and the time from the request to the table painted, with ratios.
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
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# The test server, an account with an API token and a library whose root
# holds the rows: numbered folders (a tenth, each with one file) and
# numbered files, their sizes and times spread as the program's own rows.
/usr/bin/python3 -B "$root/tools/test-server/server.py" --data "$tmp/server" --port 0 >"$tmp/ports" 2>"$tmp/server.log" &
server_pid=$!
for _ in $(seq 300); do
    grep -q port "$tmp/ports" 2>/dev/null && break
    sleep 0.1
done
served=$(python3 - "$tmp/ports" "$rows" <<'EOF'
import json, sys, urllib.request
port = json.load(open(sys.argv[1]))["port"]
rows = int(sys.argv[2])
url = "http://127.0.0.1:%d" % port
def control(path, body):
    req = urllib.request.Request(url + "/_test" + path, json.dumps(body).encode(), method="POST")
    with urllib.request.urlopen(req, timeout=600) as reply:
        return json.load(reply)
email = "bench@example.com"
control("/accounts", {"email": email, "name": "Bench User"})
token = control("/api-tokens", {"email": email})["token"]
repo_id = control("/repos", {"owner": email, "name": "Bench served"})["repo_id"]
folders, suffixes = rows // 10, ["txt", "pdf", "docx", "png", "xlsx", "jpg", "md"]
entries = []
for i in range(rows):
    mtime = 1600000000 + (i % 997) * 3600
    if i < folders:
        entries.append({"path": ["folder%d" % (i + 1), "inside.txt"], "content": "x",
                        "mtime": mtime})
    else:
        entries.append({"path": ["file%d.%s" % (i - folders + 1, suffixes[i % 7])],
                        "content": "x", "size": i * 977, "mtime": mtime})
control("/repos/%s/commit-tree" % repo_id, {"entries": entries})
print(url, token, repo_id)
EOF
) || {
    echo "failed: the test server's library" >&2
    tail -n 40 "$tmp/server.log" >&2
    exit 1
}
read -r url token repo_id <<<"$served"

export HOME="$tmp/home" DOVEL_CONF_DIR="$tmp/home/.dovel" QT_QPA_PLATFORM=offscreen
unset NIMBREL_DATA_DIR
mkdir -p "$HOME"
printf '[preconfigure]\nPreconfigureDirectory=~/sync\nHideConfigurationWizard=1\n' >"$HOME/.nimbrelrc"

echo "$(nproc) cores; load before: $(uptime | sed 's/.*load average: //')"
${BENCH_WRAP:-} "$build/bench/bench_file_table" "$rows" "$url" "$token" "$repo_id" 2>"$tmp/log" || {
    echo "failed: bench_file_table" >&2
    tail -n 40 "$tmp/log" >&2
    exit 1
}
echo "load after: $(uptime | sed 's/.*load average: //')"
