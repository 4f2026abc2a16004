#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through ctest.
# Tests run in parallel: `-j N` (or `-jN`) on the command line, else
# CTEST_PARALLEL_LEVEL from the environment, else one per processor.
# BUILD_DIR names the build tree (default build-test in the checkout; a
# relative one is taken from the folder the command is typed in); a tree made
# without tests, as the run command makes one, gets them turned on. Finding no
# test at all is a failure.
set -euo pipefail
typed_in=$PWD
cd "$(dirname "$0")/.."

jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs=${2:?-j needs a number}; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "usage: $0 [-j N]" >&2; exit 2 ;;
  esac
done

./tools/install-deps.sh
case ${BUILD_DIR:-} in
  "") BUILD=$PWD/build-test ;;
  /*) BUILD=$BUILD_DIR ;;
  *) BUILD=$typed_in/$BUILD_DIR ;;
esac
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAMBERSTRAND_SANITIZE=ON \
  -DAMBERSTRAND_TESTS=ON
cmake --build "$BUILD" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$BUILD"
# The package test builds a Release tree of its own: a step of its own
# (`ctest -L package`, which .ci/run runs after these).
ctest --output-on-failure --no-tests=error --parallel "$jobs" --label-exclude package
