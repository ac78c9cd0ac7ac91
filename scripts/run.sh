#!/usr/bin/env bash
# Installs what is missing, builds, and starts Mivato in your desktop session (X11 or Wayland).
# Arguments are passed on (files to transcribe: scripts/run.sh talk.mp3).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Mivato needs a desktop: neither an X11 display (DISPLAY) nor a Wayland one (WAYLAND_DISPLAY) is set." >&2
  echo "Run this from a terminal inside your desktop session." >&2
  exit 1
fi
scripts/setup.sh
scripts/build.sh --target Mivato mivato-mcp
exec "${MIVATO_BUILD_DIR:-build}/bin/Mivato" "$@"
