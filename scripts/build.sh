#!/usr/bin/env bash
# Configures and builds everything into build/ (or $MIVATO_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${MIVATO_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${MIVATO_BUILD_TYPE:-RelWithDebInfo} "${launcher[@]}" >/dev/null
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "$@"
