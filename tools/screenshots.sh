#!/usr/bin/env bash
# Pictures of the client's windows: builds the screenshot program and runs it
# under a virtual X display, in a temporary home, writing OUTDIR/<scene>.png
# for every scene (or for the scenes named). A scene whose window is not
# exposed, or whose picture is null or of one colour, fails the run and is
# named. Uses the build tree of tools/test.sh (BUILD_DIR, default build-test).
#   tools/screenshots.sh OUTDIR [SCENE...]
# With AMBERSTRAND_SCREENSHOTS_LANGUAGE set to a language of the client's
# table (de_DE, ja, ...) the scenes are drawn in that language; the Nautilus
# pictures, which show the extension's texts, only when named.
# (nautilus-badged-folder and nautilus-context-menu are pictures of the real
# Nautilus with the extension, taken together.)
#
# The program is amberstrand-screenshots (tools/screenshots/, one file of scenes
# per area), built with the tests only. It runs with the xcb platform and Mesa's
# software GL, sets up the style, icon font and sheets as main does, with one
# fixed font, gives every scene a clean client (its own home and settings store,
# new process singletons and application object), and grabs each scene's window
# from the screen. Scenes marked desktop (the tray's) run in a second pass under
# dbus-run-session with a tray panel (trayer) and a notification server (dunst)
# started by tools/screenshots/desktop-session.sh; a scene's area grabs a part
# of the screen instead of its window. CI runs it after the tests.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 OUTDIR [SCENE...]" >&2
  exit 2
fi
# OUTDIR and a relative BUILD_DIR are taken from the folder the command is
# typed in; the default build tree is the checkout's build-test.
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
typed_in=$PWD
cd "$(dirname "$0")/.."
src=$(pwd)
case ${BUILD_DIR:-} in
  "") BUILD=$src/build-test ;;
  /*) BUILD=$BUILD_DIR ;;
  *) BUILD=$typed_in/$BUILD_DIR ;;
esac
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAMBERSTRAND_SANITIZE=ON
fi
cmake --build "$BUILD" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target amberstrand-screenshots
program=$BUILD/tools/screenshots/amberstrand-screenshots

root=$(mktemp -d "${TMPDIR:-/tmp}/amberstrand-screenshots.XXXXXX")
trap 'rm -rf "$root"' EXIT
export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$root/runtime"
export DOVEL_CONF_DIR="$HOME/.dovel"
export NIMBREL_DATA_DIR="$root/sync/Amberstrand/.amberstrand-data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Scenes that keep accounts set the client's folders up without the
# first-run dialog.
printf '[preconfigure]\nPreconfigureDirectory=%s\n' "$root/sync" > "$HOME/.nimbrelrc"
# No desktop session bus: nothing a scene asks of the desktop reaches a real one.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$root/no-bus"
export TZ=UTC

# A real X display without a GPU: Mesa's software GL; web views without the
# GPU process, and without Chromium's sandbox when running as root (CI).
export QT_QPA_PLATFORM=xcb
export LIBGL_ALWAYS_SOFTWARE=1
export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# The X and GL libraries keep allocations until exit; leaks are the tests' job.
# Chromium frees some objects with a size its allocation did not have: a
# finding about the web engine, not about us.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}:new_delete_type_mismatch=0
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Scenes named nautilus-* are pictures of the real Nautilus, taken by its
# test's script; the others are the screenshot program's.
scenes=()
nautilus=$(( $# == 0 ))
if [ -n "${AMBERSTRAND_SCREENSHOTS_LANGUAGE:-}" ]; then
  nautilus=0
fi
for scene in "$@"; do
  case "$scene" in
    nautilus-*) nautilus=1 ;;
    *) scenes+=("$scene") ;;
  esac
done

if [ $# -eq 0 ] || [ ${#scenes[@]} -gt 0 ]; then
  cd "$root"
  xvfb-run -a -s "-screen 0 1920x2400x24 -nolisten tcp" "$program" "$out" "${scenes[@]}"
  # The scenes shown in their frame, on a display of their own with a window
  # manager.
  xvfb-run -a -s "-screen 0 1920x2400x24 -nolisten tcp" sh -c '
    openbox --sm-disable 2>/dev/null & wm=$!
    AMBERSTRAND_SCREENSHOTS_FRAMED=1 "$@"; status=$?
    kill $wm; wait $wm 2>/dev/null
    exit $status' sh "$program" "$out" "${scenes[@]}"
  # The tray's scenes: a display of their own with a tray panel and a
  # notification server on a private session bus (no OpenGL needed there).
  AMBERSTRAND_SCREENSHOTS_DESKTOP=1 QT_XCB_GL_INTEGRATION=none \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session --config-file="$src/tests/client/session-bus.conf" -- \
    "$src/tools/screenshots/desktop-session.sh" "$program" "$out" "${scenes[@]}"
fi
# A badged folder and the context menu in the real Nautilus, with the
# client, its daemon and the test server (the script says why when it cannot
# run Nautilus here).
if [ "$nautilus" -eq 1 ]; then
  cd "$src"
  cmake --build "$BUILD" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target amberstrand-client amberstrand-daemon amberstrand-nautilus
  if grep -q '^amberstrand-nautilus-plain:' <(cmake --build "$BUILD" --target help); then
    cmake --build "$BUILD" --target amberstrand-nautilus-plain
  fi
  BUILD_DIR="$BUILD" /usr/bin/python3 -B tests/finder-extension/real_nautilus.py --screenshots "$out"
fi
