#!/usr/bin/env bash
# Installs what is missing (through sudo when not root), builds, and starts
# Mivato in your desktop session (X11 or Wayland), as you. Started with sudo,
# it builds and runs as the user who called sudo, in that user's session.
# Arguments are passed on (files to transcribe: scripts/run.sh talk.mp3).
set -euo pipefail
cd "$(dirname "$0")/.."

as_desktop_user=()
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  # sudo keeps DISPLAY and XAUTHORITY but not the session's runtime folder,
  # Wayland socket or session bus: they are found again from the user's id.
  uid=$(id -u "$SUDO_USER")
  export XDG_RUNTIME_DIR=/run/user/$uid
  if [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; then
    for socket in "$XDG_RUNTIME_DIR"/wayland-[0-9]; do
      if [ -S "$socket" ]; then export WAYLAND_DISPLAY=${socket##*/}; break; fi
    done
  fi
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -S "$XDG_RUNTIME_DIR/bus" ]; then
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  fi
  as_desktop_user=(sudo -H -u "$SUDO_USER" --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,DBUS_SESSION_BUS_ADDRESS,XDG_SESSION_TYPE,XDG_CURRENT_DESKTOP,MIVATO_BUILD_DIR,MIVATO_BUILD_TYPE)
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Mivato needs a desktop: neither an X11 display (DISPLAY) nor a Wayland one (WAYLAND_DISPLAY) is set." >&2
  echo "Run this from a terminal inside your desktop session." >&2
  exit 1
fi
"${as_desktop_user[@]}" scripts/setup.sh
"${as_desktop_user[@]}" scripts/build.sh --target Mivato mivato-mcp
exec "${as_desktop_user[@]}" "${MIVATO_BUILD_DIR:-build}/bin/Mivato" "$@"
