#!/usr/bin/env bash
# Runs one client test on a virtual X display (xcb) with a private session
# bus (session-bus.conf), on which the test registers the desktop services it
# plays itself: the panel's tray watcher, the notification server, the file
# manager. No OpenGL: Mesa's GLX keeps an allocation past its unloading, where
# no suppression can name it; fontconfig's are suppressed (lsan-web.supp).
#
# session-bus.conf has no activatable services; the test answers the bus on a
# second connection served by a thread of its own (Qt's tray asks with blocking
# calls). Qt picks its kind of tray once per process, so each desktop (with and
# without tray host) is its own program. client_test_window_back (the
# single-instance test built again) closes a running client program's window
# there the way a window manager does (xcb) and starts the desktop entry's
# command line.
set -u
here=$(cd "$(dirname "$0")" && pwd)
export CLIENT_TEST_QPA=xcb
export QT_XCB_GL_INTEGRATION=none
export CLIENT_TEST_KEEP_BUS=1
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan-web.supp:print_suppressions=0"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session --config-file="$here/session-bus.conf" -- "$here/run-client-test.sh" "$@"
