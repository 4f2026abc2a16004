#!/usr/bin/env bash
# Installs what is missing, builds, and runs the local test server (with a
# demo account and library) and amberstrand-daemon in the foreground on
# folders inside the checkout (run/), the daemon logging to standard output;
# the demo library is cloned into run/worktree/Demo through the daemon's RPC
# socket. Ctrl-C stops both. Extra arguments go to the daemon;
# DEMO_SERVER_PORT sets the server's port (default 8000).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMBERSTRAND_TESTS=OFF
cmake --build "$BUILD" --parallel "$(nproc)" --target amberstrand-daemon
exec /usr/bin/python3 -B tools/run-demo.py "$BUILD/daemon/amberstrand-daemon" run "$@"
