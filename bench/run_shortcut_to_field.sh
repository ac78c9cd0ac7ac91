#!/bin/bash
# Shortcut release → text in the field, one run on the X11 test desktop and
# one on the Wayland test desktop (headless KWin with the portals).
#   bench/run_shortcut_to_field.sh <build folder>
set -euo pipefail
build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target bench_shortcut_to_field mivato_paste_target >/dev/null
"$here/scripts/test-env.sh" "$build/bench/bench_shortcut_to_field" 2>/dev/null
"$here/scripts/test-env-wayland.sh" "$build/bench/bench_shortcut_to_field" 2>/dev/null
