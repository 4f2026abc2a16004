#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the README's commands
# need (curl for its examples and the benchmarks). Idempotent: does nothing
# when dpkg already knows all of them.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libglib2.0-dev libjansson-dev libsqlite3-dev libssl-dev zlib1g-dev
  libevent-dev libcurl4-openssl-dev libargon2-dev uuid-dev libwebsockets-dev
  libgtest-dev
  python3-aiohttp python3-cryptography python3-argon2 openssl
  qt6-base-dev qt6-5compat-dev qt6-webengine-dev qt6-tools-dev libquazip1-qt6-dev
  qt6-l10n-tools qt6-translations-l10n
  qt6-svg-dev python3-pil
  libnautilus-extension-dev
  nautilus at-spi2-core gir1.2-atspi-2.0 python3-gi xdotool xcompmgr
  fonts-font-awesome fonts-dejavu-core fonts-liberation2 fonts-noto-cjk
  xvfb xauth libgl1-mesa-dri desktop-file-utils openbox libxcb1-dev qt6-wayland file lintian
  dbus-daemon trayer dunst
  clang-14 libclang-rt-14-dev
  curl
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
