#!/bin/bash
# Time to tray, idle memory, threads and libraries of the program against a
# bare Qt tray program, on the X11 test desktop.
#   bench/run_startup.sh <build folder> [rounds] [idle seconds] [other Mivato builds…]
set -euo pipefail
build=$(cd "${1:?usage: $0 <build folder> [rounds] [idle seconds] [other builds…]}" && pwd)
shift
here=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target bench_startup bench_minimal_tray Mivato >/dev/null
"$here/scripts/test-env.sh" "$build/bench/bench_startup" "$@" 2>/dev/null
