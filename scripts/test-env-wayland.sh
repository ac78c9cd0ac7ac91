#!/usr/bin/env bash
# The Wayland variant of the private test desktop (scripts/test-env.sh stays
# X11): a headless KWin (`kwin_wayland --virtual`, run from a copy without file
# capabilities, which containers refuse), the desktop portal with KDE's
# backend, a private runtime folder, plus the same PulseAudio devices and
# temporary HOME as the X11 desktop. Used by the Wayland tests only; when the
# compositor cannot start, the command still runs without WAYLAND_DISPLAY so
# those tests skip and say why (MIVATO_WAYLAND_UNAVAILABLE).
#
#   scripts/test-env-wayland.sh <command...>
set -euo pipefail
if [ -z "${MIVATO_IN_WAYLAND_DBUS:-}" ]; then
  T=$(mktemp -d -t mivato-wl.XXXXXX)
  export MIVATO_TEST_ROOT=$T
  export HOME=$T/home XDG_RUNTIME_DIR=$T/rt XDG_DATA_HOME=$T/home/.local/share \
         XDG_CONFIG_HOME=$T/home/.config XDG_CACHE_HOME=$T/home/.cache
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$T/bin" && chmod 700 "$XDG_RUNTIME_DIR"
  export MIVATO_IN_WAYLAND_DBUS=1
  unset DISPLAY WAYLAND_DISPLAY
  status=0
  dbus-run-session -- "$0" "$@" || status=$?
  # The document portal, started on the bus, mounts a FUSE file system in the
  # runtime folder and may still hold it: let it go before removing the folder.
  fusermount3 -uz "$XDG_RUNTIME_DIR/doc" 2>/dev/null || true
  rm -rf "$T" || echo "test-env-wayland: could not remove $T" >&2
  exit $status
fi

T=$MIVATO_TEST_ROOT
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

. "$(dirname "$0")/test-sound-server.sh"
start_test_sound_server

export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_FULL_SESSION=true
export MIVATO_WAYLAND_LOGS=$T
unavailable=""
if [ ! -x /usr/bin/kwin_wayland ] || [ ! -x /usr/libexec/xdg-desktop-portal ]; then
  unavailable="kwin-wayland or xdg-desktop-portal is not installed (scripts/setup.sh installs them)"
else
  # The packaged binary carries a file capability that containers refuse; a
  # plain copy runs, and it must keep its file name.
  install -m755 /usr/bin/kwin_wayland "$T/bin/kwin_wayland"
  "$T/bin/kwin_wayland" --virtual --socket wl-test --no-lockscreen --width 1280 --height 800 \
    >"$T/kwin.log" 2>&1 & pids+=($!)
  for _ in $(seq 150); do [ -S "$XDG_RUNTIME_DIR/wl-test" ] && break; sleep 0.1; done
  if [ -S "$XDG_RUNTIME_DIR/wl-test" ]; then
    export WAYLAND_DISPLAY=wl-test QT_QPA_PLATFORM=wayland
    dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE QT_QPA_PLATFORM \
      XDG_RUNTIME_DIR KDE_FULL_SESSION PULSE_SERVER >/dev/null 2>&1 || true
  else
    unavailable="kwin_wayland --virtual did not start (see kwin.log)"
  fi
fi
export MIVATO_WAYLAND_UNAVAILABLE=$unavailable
export MIVATO_TEST_ENV=1
"$@"
