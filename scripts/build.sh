#!/usr/bin/env bash
# Configures and builds into $BUILD_DIR (default build/). SANITIZE=1 and WERROR=1 switch those on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja \
  -DSTARWING_SANITIZE="${SANITIZE:-0}" -DSTARWING_WERROR="${WERROR:-0}" \
  -DSTARWING_BENCH="${BENCH:-1}" ${CMAKE_ARGS:-}
cmake --build "$build" -j "${JOBS:-$(nproc)}" ${TARGETS:+--target $TARGETS}
