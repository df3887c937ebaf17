#!/usr/bin/env bash
# Regenerates the table modules from the designers' tables: builds the five converters and runs
# them on tools/tables (data2/ and data1.inc), writing into OUTDIR, by default
# src/app/tables/generated/. BUILD_DIR chooses the build folder as for scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/src/app/tables/generated}
converters="makeDataEnemy makeDataLevel makeDataPlayer makeDataProp makeDataTask"
TARGETS="$converters" "$root/scripts/build.sh" >/dev/null
build=${BUILD_DIR:-$root/build}
mkdir -p "$out"
for c in $converters; do
  "$build/bin/$c" --in "$root/tools/tables" --out "$out"
done
