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
    lighttpd_pid=
    trap transfer_bench_cleanup EXIT
}

transfer_bench_cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    [ -n "$lighttpd_pid" ] && kill "$lighttpd_pid" 2>/dev/null && wait "$lighttpd_pid" 2>/dev/null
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

# Starts lighttpd, a static server written in C, on a free port of
# 127.0.0.1 with the given document root and extra configuration lines; sets
# lighttpd_url. It moves the same bytes as the test server without Python in
# the way, so curl against it shows what the wire and a fast server cost.
# Returns 1 with a note when lighttpd (or the module the lines load) is
# missing.
transfer_bench_start_lighttpd() { # docroot, module or "", config lines
    local docroot=$1 module=$2 extra=$3 bin port
    lighttpd_url=
    bin=$(command -v lighttpd || command -v /usr/sbin/lighttpd) || {
        echo "note: lighttpd not found, skipped (apt-get install lighttpd)" >&2
        return 1
    }
    if [ -n "$module" ] && [ ! -e "/usr/lib/lighttpd/$module.so" ]; then
        echo "note: $module not found, skipped (apt-get install lighttpd-${module//_/-})" >&2
        return 1
    fi
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    cat >"$tmp/lighttpd.conf" <<EOF
server.document-root = "$docroot"
server.bind = "127.0.0.1"
server.port = $port
server.errorlog = "$tmp/lighttpd.log"
server.max-keep-alive-requests = 1000000
mimetype.assign = ("" => "application/octet-stream")
$extra
EOF
    "$bin" -D -f "$tmp/lighttpd.conf" 2>>"$tmp/lighttpd.log" &
    lighttpd_pid=$!
    for _ in $(seq 100); do
        curl -s -o /dev/null "http://127.0.0.1:$port/" && break
        sleep 0.1
    done
    lighttpd_url="http://127.0.0.1:$port"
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

# Like `timed` for curl over a config of transfers (two lines each), in runs
# of at most 5,000 transfers with a pause between them that is not counted:
# lighttpd keeps each file it served open for about two seconds, and 20,000
# files at once would pass the usual limit of open files. Prints the "wall
# cpu" of the runs together.
timed_curl_in_runs() { # config, curl arguments...
    local cfg=$1 total="0 0" part
    shift
    rm -f "$tmp"/curl-run.*
    split -l 10000 "$cfg" "$tmp/curl-run."
    for part in "$tmp"/curl-run.*; do
        total=$(echo "$total $(timed curl "$@" -K "$part")" | awk '{printf "%.2f %.2f\n", $1 + $3, $2 + $4}')
        sleep 3
    done
    echo "$total"
}

ratio() { # our "wall cpu", a peer's "wall cpu"
    echo "$1 $2" | awk '{ if ($3 > 0) printf "%.2f\n", $1 / $3; else print "-" }'
}

cpu_ratio() { # our "wall cpu", a peer's "wall cpu": the ratio of the CPU times
    echo "$1 $2" | awk '{ if ($4 > 0) printf "%.2f\n", $2 / $4; else print "-" }'
}

line() { # label, "wall cpu", our "wall cpu"
    read -r w c <<<"$2"
    read -r ow _ <<<"$3"
    awk -v l="$1" -v w="$w" -v c="$c" -v o="$ow" 'BEGIN {
        ratio = w > 0 ? sprintf("%.2f", o / w) : "-"
        printf "  %-22s wall %7.2f s  cpu %7.2f s  us/this %s\n", l, w, c, ratio
    }'
}
