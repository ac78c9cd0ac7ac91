#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test inside the test environment.
#   scripts/test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR=${MIVATO_BUILD_DIR:-build}
status=0
scripts/test-env.sh ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@" || status=$?
# The Wayland tests skip in the X11 desktop; a whole run repeats them in the
# Wayland one (a headless KWin with the desktop portals).
if [ $# -eq 0 ]; then
  scripts/test-env-wayland.sh ctest --test-dir "$BUILD_DIR" --output-on-failure -R Wayland || status=$?
fi
exit $status
