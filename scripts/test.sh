#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test inside the test environment.
#   scripts/test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR=${MIVATO_BUILD_DIR:-build}
exec scripts/test-env.sh ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"
