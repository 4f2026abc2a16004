#!/usr/bin/env bash
# Installs what is missing, builds, and runs amberstrand-daemon in the
# foreground on config, data and worktree folders inside the checkout
# (run/), logging to standard output. Extra arguments go to the daemon.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMBERSTRAND_TESTS=OFF
cmake --build "$BUILD" --parallel "$(nproc)" --target amberstrand-daemon
mkdir -p run/config/logs
exec "$BUILD/daemon/amberstrand-daemon" -c run/config -d run/data -w run/worktree -l - "$@"
