#!/usr/bin/env bash
# Makes the dictation cue sounds in resources/sounds/ with sox: short, soft
# tones, 22.05 kHz mono 16-bit, a few kilobytes each. Run it again after
# changing a recipe and commit the files it writes.
#
#   scripts/make-sounds.sh
set -euo pipefail
out=$(cd "$(dirname "$0")/.." && pwd)/resources/sounds
mkdir -p "$out"
opts=(-r 22050 -c 1 -b 16 -e signed-integer)

# One short bell-like note, used for both cues of the simple style.
sox -R -n "${opts[@]}" "$out/simple-start.wav" synth 0.18 pluck 1046.5 fade q 0.005 0.18 0.08 gain -6
# The classic pair: a rising blip to start, a falling one to stop.
sox -R -n "${opts[@]}" "$out/classic-start.wav" synth 0.16 sine 600-1000 fade q 0.01 0.16 0.05 gain -6
sox -R -n "${opts[@]}" "$out/classic-stop.wav" synth 0.16 sine 1000-600 fade q 0.01 0.16 0.05 gain -6
