#!/usr/bin/env bash
# Runs one client test that needs a display (web views) on a virtual X
# display, with the screenshot script's settings for machines without a GPU:
# Mesa's software GL, no GPU process, and no Chromium sandbox for root. Leaks
# inside the web engine and Mesa are theirs (lsan-web.supp); ours still count.
#
# Used by the tests with a web view (client_test_shib_login): xvfb-run, xcb,
# --disable-gpu; ASan's new/delete size check is off. The test pins Mesa's
# driver so its frames keep a name for the suppressions. The web engine refuses
# the test server's certificate, so those tests use http.
set -u
here=$(cd "$(dirname "$0")" && pwd)
export CLIENT_TEST_QPA=xcb
export LIBGL_ALWAYS_SOFTWARE=1
export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# Chromium frees some objects with a size its allocation did not have; that
# check judges the web engine, not us.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}new_delete_type_mismatch=0:alloc_dealloc_mismatch=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan-web.supp:print_suppressions=0"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$here/run-client-test.sh" "$@"
