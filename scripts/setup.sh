#!/usr/bin/env bash
# Installs everything the build and the tests need. Idempotent and quick when all is present.
# System packages and the locale go through sudo when not run as root; the npm
# packages belong to whoever runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

APT_PACKAGES=(
  g++ cmake ninja-build pkg-config make clang-format libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-multimedia-dev qt6-charts-dev qt6-svg-dev
  qtkeychain-qt6-dev qcoro-qt6-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev libpulse-dev libuchardet-dev libicu-dev
  nlohmann-json3-dev libtomlplusplus-dev libcurl4-openssl-dev libssl-dev libxcb1-dev libxcb-record0-dev libxcb-xtest0-dev libxcb-xinput-dev libxcb-res0-dev libxcb-xfixes0-dev
  libx11-dev libxtst-dev libspeexdsp-dev libwebrtc-audio-processing-dev
  pulseaudio pulseaudio-utils xvfb xdotool xclip xsel trayer x11-utils x11-xkb-utils yt-dlp ffmpeg espeak-ng sox
  xterm lxterminal
  dbus dbus-x11 gnome-keyring libsecret-tools libglib2.0-bin fonts-dejavu-core fonts-noto-cjk desktop-file-utils
  python3 python3-onnx python3-numpy curl openssl locales tzdata zip unzip
  kwin-wayland xdg-desktop-portal xdg-desktop-portal-kde qtwayland5 qt6-wayland wl-clipboard
  qt6-base-private-dev libwayland-dev libwayland-bin plasma-wayland-protocols
)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${#missing[@]} Debian packages: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The German locale, so tests can show that stored and logged numbers never take the user's decimal comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "setup: generating the de_DE.UTF-8 locale"
  "${as_root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null
fi

# Node.js and npm: the image may ship its own; Debian's otherwise.
if ! command -v npm >/dev/null 2>&1; then
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq nodejs npm >/dev/null
fi

# npm packages are pinned in package.json / package-lock.json.
if [ -f package.json ]; then
  if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    echo "setup: installing npm packages"
    if [ -f package-lock.json ]; then npm ci --ignore-scripts --no-audit --no-fund >/dev/null
    else npm install --ignore-scripts --no-audit --no-fund >/dev/null; fi
  fi
fi
