#!/bin/bash
# Generates the tiny emit Parakeet model (and, with "real-shape", the
# random-weight Parakeet TDT 0.6B shape, about 0.7 GB and a few minutes), two
# spoken WAVs of about 3 s and 10 s, and runs bench_dictation_pipeline inside
# the test desktop for each model.
#   bench/run_dictation_pipeline.sh <build folder> [runs] [real-shape]
set -euo pipefail
build=${1:?usage: $0 <build folder> [runs] [real-shape]}
runs=${2:-5}
shape=${3:-}
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
models=$here/scripts/models

cmake --build "$build" --target bench_dictation_pipeline mivato_paste_target >/dev/null
espeak-ng -s 150 -w "$work/short.wav" "Please write this short sentence down."
espeak-ng -s 150 -w "$work/long.wav" \
    "The quick brown fox jumps over the lazy dog. A journey of a thousand miles begins with a single step, and so does this one."

/usr/bin/python3 "$models/make_nemo_transducer.py" "$work/tdt" --variant emit
echo "tiny emit model"
"$here/scripts/test-env.sh" "$build/bench/bench_dictation_pipeline" "$work/tdt" "$work/short.wav" "$work/long.wav" --runs "$runs"

if [ "$shape" = real-shape ]; then
    /usr/bin/python3 "$models/make_nemo_transducer.py" "$work/tdt-0.6b" --shape 0.6b
    echo "real shape: Parakeet TDT 0.6B (random weights)"
    "$here/scripts/test-env.sh" "$build/bench/bench_dictation_pipeline" "$work/tdt-0.6b" "$work/short.wav" "$work/long.wav" --runs "$runs"
fi
