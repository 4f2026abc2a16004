# Shared by the upload and download benchmarks (sourced): the Release build,
# a temporary folder with the test server, its control API and the timing
# helpers. Expects root, build and workdir set; sets tmp, server_pid and url.
# Usage: transfer_bench_setup NAME TARGET...

transfer_bench_setup() {
    local name=$1
    shift
    for tool in python3 curl /usr/bin/time; do
        command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool" >&2; exit 1; }
    done
    have_rsync=1
    command -v rsync >/dev/null 2>&1 || {
        have_rsync=
        echo "note: rsync not found, skipped (apt-get install rsync)" >&2
    }
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBERSTRAND_TESTS=OFF -DAMBERSTRAND_BENCH=ON >/dev/null
    ninja -C "$build" -j2 "$@" >/dev/null
    mkdir -p "$workdir"
    tmp=$(mktemp -d "$workdir/$name.XXXXXX")
    server_pid=
    trap transfer_bench_cleanup EXIT
}

transfer_bench_cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$tmp"
}

# Starts the test server on a free port of 127.0.0.1; sets url.
transfer_bench_start_server() {
    /usr/bin/python3 -B "$root/tools/test-server/server.py" --data "$tmp/server" --port 0 >"$tmp/ports" 2>"$tmp/server.log" &
    server_pid=$!
    for _ in $(seq 300); do
        grep -q port "$tmp/ports" 2>/dev/null && break
        sleep 0.1
    done
    local port
    port=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["port"])' "$tmp/ports")
    url="http://127.0.0.1:$port"
}

control() { # method path [body]
    curl -sf -X "$1" "$url/_test$2" ${3:+--data "$3"}
}
field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$1" "$2"; }

# Runs a command under /usr/bin/time; prints "wall cpu".
timed() {
    /usr/bin/time -f "%e %U %S" -o "$tmp/time" "$@" >"$tmp/out" 2>&1 || {
        echo "failed: $*" >&2
        cat "$tmp/out" >&2
        exit 1
    }
    awk '{printf "%.2f %.2f\n", $1, $2 + $3}' "$tmp/time"
}

line() { # label, "wall cpu", our "wall cpu"
    read -r w c <<<"$2"
    read -r ow _ <<<"$3"
    awk -v l="$1" -v w="$w" -v c="$c" -v o="$ow" 'BEGIN {
        ratio = w > 0 ? sprintf("%.2f", o / w) : "-"
        printf "  %-22s wall %7.2f s  cpu %7.2f s  us/this %s\n", l, w, c, ratio
    }'
}
