#!/usr/bin/env bash
# Installs what is missing, builds, and starts Mivato in your X11 session.
# Arguments are passed on (files to transcribe: scripts/run.sh talk.mp3).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "Mivato needs an X11 session: this is a Wayland session without X11 (no DISPLAY is set)." >&2
    echo "Log in with an X11 session (\"GNOME on Xorg\", Xfce, KDE Plasma X11, ...) and run this again." >&2
  else
    echo "Mivato needs a desktop: no X11 display is set (DISPLAY is empty)." >&2
    echo "Run this from a terminal inside your X11 desktop session." >&2
  fi
  exit 1
fi
scripts/setup.sh
scripts/build.sh --target Mivato mivato-mcp
exec "${MIVATO_BUILD_DIR:-build}/bin/Mivato" "$@"
