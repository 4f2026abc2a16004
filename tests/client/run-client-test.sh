#!/usr/bin/env bash
# Runs one client test in a private, temporary home: HOME, the XDG folders,
# DOVEL_CONF_DIR and NIMBREL_DATA_DIR all lie in a folder removed afterwards;
# Qt runs offscreen (or on CLIENT_TEST_QPA), in UTC, with no desktop session bus
# (or a private one, CLIENT_TEST_KEEP_BUS).
#
# Programs are declared with amberstrand_client_test(NAME SOURCES...) in
# CMakeLists.txt. The home holds a ~/.nimbrelrc with a PreconfigureDirectory, so
# no first-run dialog opens by itself; within a program, client-test-support.h
# isolates the cases.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/amberstrand-client-test.XXXXXX")
export TMPDIR="$root/tmp"
mkdir "$TMPDIR"
trap 'rm -rf "$root"' EXIT
here=$(cd "$(dirname "$0")" && pwd)

export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$root/runtime"
export DOVEL_CONF_DIR="$HOME/.dovel"
export NIMBREL_DATA_DIR="$root/sync/Amberstrand/.amberstrand-data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
printf '[preconfigure]\nPreconfigureDirectory=%s\n' "$root/sync" > "$HOME/.nimbrelrc"

export QT_QPA_PLATFORM=${CLIENT_TEST_QPA:-offscreen}
# The preferences window is built at every start, so even a one-shot program
# opens fontconfig (lsan-client.supp); our own leaks still count. A caller's
# suppressions (run-web-test.sh's cover these too) stay: a second
# "suppressions=" would replace them.
case "${LSAN_OPTIONS:-}" in
  *suppressions=*) ;;
  *) export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan-client.supp:print_suppressions=0" ;;
esac
export TZ=UTC
# No desktop session bus: nothing a test asks of the desktop reaches a real one.
# A test on a private bus of its own (run-desktop-test.sh) keeps that one.
if [ -z "${CLIENT_TEST_KEEP_BUS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$root/no-bus"
fi
cd "$root"
"$@"
