#!/usr/bin/env bash
# Builds the Debian package as the README says (a Release tree, then
# `cpack -G DEB`) in a tree of its own, and checks what the package holds and
# declares: dpkg-deb's file list and control fields, and lintian's verdict
# where lintian is installed.
#   test_package.sh SOURCE_DIR BUILD_DIR [COMPILER_LAUNCHER]
#
# ctest's package_deb runs it on tests/packaging/release below the test tree,
# kept between runs (a later run builds only what changed, with the test tree's
# compiler launcher). Checks: dpkg-deb -c (every file, owner and mode), dpkg-deb
# -f (name, version, architecture, maintainer, dependencies), that the unpacked
# files are exactly what cmake --install --prefix /usr puts into a DESTDIR, that
# the programs are stripped and carry no library path, the one desktop entry
# (listed, link scheme, %u), that its icon, the client's autostart entry and the
# Nautilus menu name are installed, and lintian --fail-on error. Its Release
# build costs about 13 minutes of two processors from nothing without ccache, so
# tools/test.sh leaves its label "package" out and .ci/run runs it as a step of
# its own after the tests.
set -euo pipefail
src=$1
build=$2
launcher=${3:-}

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBERSTRAND_TESTS=OFF \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -f "$build"/amberstrand_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$build/amberstrand_${version}_amd64.deb

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The file list: mode, owner, path (links and folders left out).
listing=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }')
echo "$listing"
nautilus_dir=$(pkg-config --variable=extensiondir libnautilus-extension-4)
expected=(
  "-rwxr-xr-x root/root ./usr/bin/amberstrand-client"
  "-rwxr-xr-x root/root ./usr/bin/amberstrand-daemon"
  "-rw-r--r-- root/root .${nautilus_dir}/libamberstrand-nautilus.so"
  "-rw-r--r-- root/root ./usr/share/applications/amberstrand-client.desktop"
  "-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/amberstrand.svg"
  "-rw-r--r-- root/root ./usr/share/doc/amberstrand/copyright"
  "-rw-r--r-- root/root ./usr/share/doc/amberstrand/changelog.gz"
)
for state in error locked locked_by_me paused synced syncing; do
  expected+=("-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/emblems/emblem-amberstrand-$state.svg")
done
for entry in "${expected[@]}"; do
  grep -qxF -- "$entry" <<<"$listing" || fail "the package lacks: $entry"
done
extra=$(grep -vxF -f <(printf '%s\n' "${expected[@]}") <<<"$listing" || true)
[ -z "$extra" ] || fail "the package holds more than expected: $extra"

# The programs are stripped and find their libraries by the system's rules.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
for f in "$tmp/usr/bin/amberstrand-client" "$tmp/usr/bin/amberstrand-daemon" \
    "$tmp$nautilus_dir/libamberstrand-nautilus.so"; do
  if readelf -S "$f" | grep -F .debug_info >/dev/null; then fail "$f is not stripped"; fi
  if readelf -d "$f" | grep -E 'RPATH|RUNPATH' >/dev/null; then fail "$f carries a library path"; fi
done
# The package holds what `cmake --install` puts under /usr, no more, no less.
DESTDIR=$tmp/installed cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$tmp/installed" && find . ! -type d | sort)
packed=$(cd "$tmp" && find . -path ./installed -prune -o ! -type d -print | sort)
[ "$installed" = "$packed" ] ||
  fail "the package and cmake --install differ: $(diff <(echo "$installed") <(echo "$packed") || true)"

# One desktop entry lists the client among the applications and hands it a
# link of the scheme; its icon, the one the autostart entry the client
# writes for itself names and the one of the Nautilus module's menu are the
# installed theme icon.
entry=$tmp/usr/share/applications/amberstrand-client.desktop
grep -qxF 'MimeType=x-scheme-handler/amberstrand;' "$entry" || fail "no link scheme"
grep -qxF 'Exec=amberstrand-client %u' "$entry" || fail "the link is not handed over"
if grep -q '^NoDisplay=true' "$entry"; then fail "the entry is not listed among the applications"; fi
icons=(
  "$(sed -n 's/^Icon=//p' "$entry")"
  "$(sed -n 's/^ *entry\.icon = "\(.*\)";/\1/p' "$src/src/utils/desktop-glue.cpp")"
  "$(sed -n 's/^const char kMenuIconName\[\] = "\(.*\)";/\1/p' \
    "$src/finder-extension/nautilus/amberstrand-nautilus.cpp")"
)
for icon in "${icons[@]}"; do
  if [ -z "$icon" ] || [ ! -f "$tmp/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]; then
    fail "the icon \"$icon\" is not installed"
  fi
done
zcat "$tmp/usr/share/doc/amberstrand/changelog.gz" | sed -n 1p |
  grep -F "amberstrand ($version)" >/dev/null || fail "the change log names another version"

# The control file: name, version, architecture, and the dependencies
# dpkg-shlibdeps found plus the ones loaded by path.
dpkg-deb -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = amberstrand ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for dep in libc6 libglib2.0-0 libsqlite3-0 libssl3 libcurl4 libwebsockets17 libqt6widgets6 \
    libqt6webenginewidgets6 libquazip1-qt6-1 libnautilus-extension4 qt6-qpa-plugins \
    fonts-font-awesome; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || fail "lintian reports errors"
else
  echo "lintian is not installed: its check is skipped"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the package $deb passes"
