#!/usr/bin/env bash
# Runs a command inside a private desktop made for tests:
# a D-Bus session, Xvfb on a free display, a tray, a PulseAudio daemon with a
# null speaker ("spk") and a virtual microphone ("vmic", fed through the
# "micfeed" sink), an unlocked gnome-keyring, and a temporary HOME/XDG tree.
# Everything is torn down afterwards.
#
#   scripts/test-env.sh <command...>
set -euo pipefail
if [ -z "${MIVATO_IN_TEST_DBUS:-}" ]; then
  T=$(mktemp -d -t mivato-test.XXXXXX)
  export MIVATO_TEST_ROOT=$T
  export HOME=$T/home XDG_RUNTIME_DIR=$T/xdg XDG_DATA_HOME=$T/home/.local/share \
         XDG_CONFIG_HOME=$T/home/.config XDG_CACHE_HOME=$T/home/.cache
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  export MIVATO_IN_TEST_DBUS=1
  # The private bus starts the installed session services except the desktop
  # portals: tests that play a portal own its name themselves, and a real one
  # started on demand by another test on the same bus would race them.
  mkdir -p "$T/dbus-services"
  for f in /usr/share/dbus-1/services/*.service; do
    case "$(basename "$f")" in
      org.freedesktop.portal.*|org.freedesktop.impl.portal.*) ;;
      *) ln -s "$f" "$T/dbus-services/" ;;
    esac
  done
  cat >"$T/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$T/dbus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
  <limit name="service_start_timeout">120000</limit>
</busconfig>
CONF
  status=0
  dbus-run-session --config-file="$T/session.conf" -- "$0" "$@" || status=$?
  rm -rf "$T"
  exit $status
fi

T=$MIVATO_TEST_ROOT
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$T/display" >"$T/xvfb.log" 2>&1 & pids+=($!)
for _ in $(seq 100); do [ -s "$T/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$T/display")
trayer --edge top --align right --widthtype request --height 24 >"$T/trayer.log" 2>&1 & pids+=($!)

. "$(dirname "$0")/test-sound-server.sh"
start_test_sound_server

printf 'test-password' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true

export MIVATO_TEST_ENV=1
"$@"
