#!/usr/bin/env bash
# Runs inside the screenshot script's desktop session (a virtual display and a
# private session bus): starts a panel that holds tray icons at the screen's
# bottom (trayer) and a notification server drawing at the top right (dunst),
# waits for the server's name on the bus, runs the given command, then ends
# both.
set -euo pipefail
conf=$(mktemp -d)
panel=
server=
cleanup() {
  [ -n "$panel" ] && kill "$panel" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$conf"
}
trap cleanup EXIT
cat > "$conf/dunstrc" <<'CONF'
[global]
    origin = top-right
    offset = 10x10
    width = 440
    font = DejaVu Sans 10
    frame_width = 1
    frame_color = "#9a9a9a"
    padding = 10
    horizontal_padding = 12
    show_indicators = no
    icon_position = off
[urgency_normal]
    background = "#ffffff"
    foreground = "#202020"
    timeout = 0
CONF
trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel \
  --height 28 --transparent false --tint 0xdddddd --SetDockType true --expand false &
panel=$!
dunst -config "$conf/dunstrc" &
server=$!
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null |
      grep -q true; then
    break
  fi
  sleep 0.1
done
"$@"
