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
# folder the command is typed in): a tree without a build file is configured
# first (a new one for a release build without tests; one whose configure did
# not finish keeps the options cached there), a configured one is built as it
# is configured.
#
# tools/run-demo.py does the rest. The account's API token is issued for a
# fixed device, so every run gets the same, and ~/.nimbrelrc is written only
# before the client's first start. The script clones the demo library through
# the daemon's socket as the client's sync dialog does; on Ctrl-C, SIGTERM or
# the client's end it stops the client (its daemon follows it; one left behind
# is stopped) and the server. The client runs as run/amberstrand-demo, a link
# to the built one, so that it and a client the user installed never count
# each other as a second copy. client_run_demo
# (tests/client/test_run_demo.py, on run-desktop-test.sh) types this command
# in a checkout of links to this one, each run in a process namespace of its
# own where one can be made, so that two runs of the test on one machine do
# not count each other's demo.
set -euo pipefail
typed_in=$PWD
cd "$(dirname "$0")/.."
case ${BUILD_DIR:-} in
  "") BUILD=$PWD/build ;;
  /*) BUILD=$BUILD_DIR ;;
  *) BUILD=$typed_in/$BUILD_DIR ;;
esac
./tools/install-deps.sh
# CMake writes its cache even when a configure fails or is interrupted, so
# only the build file tells a configured tree.
if [ ! -f "$BUILD/build.ninja" ] && [ ! -f "$BUILD/Makefile" ]; then
  if [ -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD"
  else
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMBERSTRAND_TESTS=OFF
  fi
fi
cmake --build "$BUILD" --parallel "$(nproc)" --target amberstrand-daemon amberstrand-client
exec /usr/bin/python3 -B tools/run-demo.py --client "$BUILD/daemon/amberstrand-client" \
  "$BUILD/daemon/amberstrand-daemon" "$PWD/run" "$@"
