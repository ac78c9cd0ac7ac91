#!/bin/bash
# Generates the tiny emit Parakeet model (and, with "real-shape", the
# random-weight Parakeet TDT 0.6B shape, about 0.7 GB and a few minutes), two
# spoken WAVs of about 3 s and 10 s, and runs bench_dictation_pipeline inside
# the test desktop for each model. With BASELINE set to a bench binary built
# from an earlier tree, the two take turns ("before", then "after") ROUNDS
# times (2 by default), so both sides meet the same moments of the machine.
#   bench/run_dictation_pipeline.sh <build folder> [runs] [real-shape]
#   BASELINE=/tmp/before/bench_dictation_pipeline bench/run_dictation_pipeline.sh build 5 real-shape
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

# Runs the bench on <model folder>; with a baseline, both sides take turns.
measure() {
    local round
    if [ -z "${BASELINE:-}" ]; then
        "$here/scripts/test-env.sh" "$build/bench/bench_dictation_pipeline" "$1" "$work/short.wav" "$work/long.wav" --runs "$runs"
        return
    fi
    for round in $(seq 1 "${ROUNDS:-2}"); do
        echo "before, round $round"
        "$here/scripts/test-env.sh" "$BASELINE" "$1" "$work/short.wav" "$work/long.wav" --runs "$runs"
        echo "after, round $round"
        "$here/scripts/test-env.sh" "$build/bench/bench_dictation_pipeline" "$1" "$work/short.wav" "$work/long.wav" --runs "$runs"
    done
}

/usr/bin/python3 "$models/make_nemo_transducer.py" "$work/tdt" --variant emit
echo "tiny emit model"
measure "$work/tdt"

if [ "$shape" = real-shape ]; then
    /usr/bin/python3 "$models/make_nemo_transducer.py" "$work/tdt-0.6b" --shape 0.6b
    echo "real shape: Parakeet TDT 0.6B (random weights)"
    measure "$work/tdt-0.6b"
fi
