#!/bin/bash
# Generates tiny test models and a spoken WAV of about 29 s in a temporary folder, then
# runs bench_speech_engines for every engine. With "real-shapes", it also runs
# random-weight models of the real Whisper-small and Parakeet-TDT-0.6B shapes
# (about 0.5 and 0.7 GB, a few minutes), where the recognition work is real.
#   bench/run_speech_engines.sh <build folder> [runs] [real-shapes]
# SHERPA_THREADS=<n> sets the sherpa-onnx recognisers' inference threads on the
# direct side (default: the recogniser's own rule, which the adapter uses).
set -euo pipefail
build=${1:?usage: $0 <build folder> [runs] [real-shapes]}
runs=${2:-5}
shapes=${3:-}
threads=${SHERPA_THREADS:-0}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
models=$here/scripts/models

/usr/bin/python3 "$models/make_nemo_transducer.py" "$work/tdt" --variant emit
/usr/bin/python3 "$models/make_nemo_ctc.py" "$work/ctc" --variant emit --suffix=
/usr/bin/python3 "$models/make_sense_voice.py" "$work/sensevoice" --variant emit
mkdir -p "$work/whisper"
# "quiet" ends every window at once; "random" runs all temperature fallbacks on both sides.
/usr/bin/python3 "$models/make_whisper_ggml.py" "$work/whisper/ggml-model.bin" --variant "${WHISPER_VARIANT:-quiet}"

# About 29 s: under 30 s, so every adapter reads it as one window, like the single direct call.
text="The quick brown fox jumps over the lazy dog. A journey of a thousand miles begins with a single step."
espeak-ng -s 150 -w "$work/raw.wav" "$text $text $text $text"
sox "$work/raw.wav" -r 16000 -c 1 -b 16 "$work/speech.wav" pad 0 1.4

for row in parakeet-tdt:tdt parakeet-ctc:ctc sensevoice:sensevoice whisper:whisper; do
    "$build/bench/bench_speech_engines" "${row%%:*}" "$work/${row#*:}" "$work/speech.wav" "$runs" "$threads"
done

if [ "$shapes" = real-shapes ]; then
    /usr/bin/python3 "$models/make_nemo_transducer.py" "$work/tdt-0.6b" --shape 0.6b
    mkdir -p "$work/whisper-small"
    /usr/bin/python3 "$models/make_whisper_ggml.py" "$work/whisper-small/ggml-model.bin" --shape small --variant quiet
    for row in parakeet-tdt:tdt-0.6b whisper:whisper-small; do
        echo "real shape: ${row#*:}"
        "$build/bench/bench_speech_engines" "${row%%:*}" "$work/${row#*:}" "$work/speech.wav" "$runs" "$threads"
    done
fi
