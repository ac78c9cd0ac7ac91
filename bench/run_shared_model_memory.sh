#!/bin/bash
# Generates a random-weight model of the real Parakeet-TDT-0.6B shape (about
# 0.7 GB, a few minutes) and a spoken WAV of about 29 s in a temporary folder,
# then runs bench_shared_model_memory for dictation alone, a queue job alone
# and both at once, each in a process of its own.
#   bench/run_shared_model_memory.sh <build folder> [model folder]
# A model folder given (files as SpeechModelFiles names them for int8) is used
# instead of the generated one.
set -euo pipefail
build=${1:?usage: $0 <build folder> [model folder]}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
model=${2:-}
if [ -z "$model" ]; then
    model=$work/tdt-0.6b
    /usr/bin/python3 "$here/scripts/models/make_nemo_transducer.py" "$model" --shape 0.6b
fi

text="The quick brown fox jumps over the lazy dog. A journey of a thousand miles begins with a single step."
espeak-ng -s 150 -w "$work/raw.wav" "$text $text $text $text"
sox "$work/raw.wav" -r 16000 -c 1 -b 16 "$work/speech.wav" pad 0 1.4

for mode in dictation queue both; do
    "$build/bench/bench_shared_model_memory" "$mode" "$model" "$work/speech.wav"
done
