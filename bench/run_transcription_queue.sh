#!/bin/bash
# Makes a speech-like clip, media files looped from it and the models, then runs
# bench_transcription_queue: the queue against the bare transcriber (tiny CTC
# model for the per-job cost; with "real-shapes" also the random-weight
# Parakeet-TDT-0.6B-shape model over three-minute files), and the peak memory
# of a 10-minute and a 2-hour file through the queue with their ratio.
#   bench/run_transcription_queue.sh <build folder> [runs] [real-shapes]
set -euo pipefail
build=${1:?usage: $0 <build folder> [runs] [real-shapes]}
runs=${2:-4}
shapes=${3:-}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
models=$here/scripts/models
bench=$build/bench/bench_transcription_queue

/usr/bin/python3 "$models/make_nemo_ctc.py" "$work/ctc" --variant emit --suffix=
text="The quick brown fox jumps over the lazy dog. A journey of a thousand miles begins with a single step."
espeak-ng -s 150 -w "$work/raw.wav" "$text $text $text $text"
sox "$work/raw.wav" -r 16000 -c 1 -b 16 "$work/clip.wav"
loop() { ffmpeg -v error -y -stream_loop -1 -i "$work/clip.wav" -t "$1" -c:a flac "$2"; }
for i in 1 2 3; do loop 180 "$work/three-minutes-$i.flac"; done
for i in $(seq 1 20); do cp "$work/clip.wav" "$work/short-$i.wav"; done
loop 600 "$work/ten-minutes.flac"
loop 7200 "$work/two-hours.flac"

echo "tiny CTC model, short files (per-job cost):"
"$bench" overhead parakeet-tdt-ctc-110m "$work/ctc" "$runs" "$work"/short-*.wav
echo "tiny CTC model, three-minute files:"
"$bench" overhead parakeet-tdt-ctc-110m "$work/ctc" "$runs" "$work"/three-minutes-*.flac
echo "peak memory through the queue (tiny CTC model), each file in a process of its own:"
ten=$("$bench" memory parakeet-tdt-ctc-110m "$work/ctc" "$work/ten-minutes.flac")
two=$("$bench" memory parakeet-tdt-ctc-110m "$work/ctc" "$work/two-hours.flac")
printf '%s\n%s\n' "$ten" "$two"
peak() { sed -n 's/.*peak resident \([0-9.]*\) MB.*/\1/p' <<<"$1"; }
awk -v ten="$(peak "$ten")" -v two="$(peak "$two")" \
    'BEGIN { printf "peak memory, two hours / ten minutes: %.2f (target at most 1.10)\n", two / ten }'

if [ "$shapes" = real-shapes ]; then
    /usr/bin/python3 "$models/make_nemo_transducer.py" "$work/tdt-0.6b" --shape 0.6b
    echo "Parakeet-TDT-0.6B shape, three-minute files:"
    "$bench" overhead parakeet-tdt-0.6b-v3-int8 "$work/tdt-0.6b" "$runs" "$work"/three-minutes-*.flac
fi
