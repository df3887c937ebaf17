#!/usr/bin/env bash
# Regenerates the table modules from the designers' tables: builds the five converters and runs
# them on tools/tables (data2/ and data1.inc), writing into OUTDIR, by default
# src/app/tables/generated/. BUILD_DIR chooses the build folder as for scripts/build.sh.
# Writing the game's own modules (no OUTDIR) also rebuilds the balance report with them and
# writes it to tools/tables/balance/report.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
generated=$root/src/app/tables/generated
out=${1:-$generated}
converters="makeDataEnemy makeDataLevel makeDataPlayer makeDataProp makeDataTask"
TARGETS="$converters" "$root/scripts/build.sh" >/dev/null
build=${BUILD_DIR:-$root/build}
mkdir -p "$out"
for c in $converters; do
  "$build/bin/$c" --in "$root/tools/tables" --out "$out"
done
if [ "$(cd "$out" && pwd)" = "$generated" ]; then
  TARGETS=balanceReport "$root/scripts/build.sh" >/dev/null
  "$build/bin/balanceReport" >"$root/tools/tables/balance/report.txt.new"
  mv "$root/tools/tables/balance/report.txt.new" "$root/tools/tables/balance/report.txt"
fi
