#!/usr/bin/env bash
# Installs what is missing, builds the daemon and the client, and runs the
# local test server (with a demo account and library) in the foreground on
# folders inside the checkout (run/). With a display (DISPLAY or
# WAYLAND_DISPLAY) the client starts on it, with a home of its own in
# run/home, logged in to the demo account, and its daemon syncs the demo
# library into run/home/Amberstrand/Demo; quitting the client or Ctrl-C stops
# everything. Without a display the daemon runs alone, logging to standard
# output, and syncs the demo library into run/worktree/Demo; Ctrl-C stops it.
# Extra arguments go to the client, or to the daemon when it runs alone;
# DEMO_SERVER_PORT sets the server's port (default 8000). BUILD_DIR names the
# build tree (default build in the checkout; a relative one is taken from the
# folder the command is typed in): a new tree is configured for a release
# build without tests, an existing one is built as it is configured.
set -euo pipefail
typed_in=$PWD
cd "$(dirname "$0")/.."
case ${BUILD_DIR:-} in
  "") BUILD=$PWD/build ;;
  /*) BUILD=$BUILD_DIR ;;
  *) BUILD=$typed_in/$BUILD_DIR ;;
esac
./tools/install-deps.sh
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMBERSTRAND_TESTS=OFF
fi
cmake --build "$BUILD" --parallel "$(nproc)" --target amberstrand-daemon amberstrand-client
exec /usr/bin/python3 -B tools/run-demo.py --client "$BUILD/daemon/amberstrand-client" \
  "$BUILD/daemon/amberstrand-daemon" "$PWD/run" "$@"
