# Sourced by the test desktops (scripts/test-env.sh, scripts/test-env-wayland.sh):
# the private PulseAudio server every test desktop has, in $T, its process
# added to `pids`. Sinks: "spk" (48 kHz stereo, the default output) and
# "micfeed" (16 kHz mono), whose monitor the virtual microphone "vmic" (the
# default input) records.
#
# The application counts filter and null sources as virtual devices and only
# sound cards as microphones, so vmic claims to be a sound card
# (device.class=sound); otherwise the desktop would have no microphone at all.
start_test_sound_server() {
  cat >"$T/pa.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$T/pulse.sock
load-module module-null-sink sink_name=spk rate=48000 channels=2
load-module module-null-sink sink_name=micfeed rate=16000 channels=1
load-module module-virtual-source source_name=vmic master=micfeed.monitor source_properties=device.class=sound
set-default-sink spk
set-default-source vmic
PA
  pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n -F "$T/pa.pa" --disable-shm=yes \
    --log-target=file:"$T/pa.log" >/dev/null 2>&1 & pids+=($!)
  export PULSE_SERVER=unix:$T/pulse.sock
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
}
