#!/usr/bin/env bash
# Installs what is missing, builds, and starts Mivato.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --target Mivato mivato-mcp
exec "${MIVATO_BUILD_DIR:-build}/bin/Mivato" "$@"
