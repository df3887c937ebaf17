#!/usr/bin/env bash
# Builds the game and starts it in a window; extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
BENCH=0 TARGETS=game "$root/scripts/build.sh"
cd "$root"
exec "${BUILD_DIR:-$root/build}/bin/game" "$@"
