#!/usr/bin/env bash
# Builds the playtest and writes its table to tools/tables/balance/playtest.txt, beside the balance
# report. BUILD_DIR chooses the build folder as for scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
TARGETS=playtest "$root/scripts/build.sh" >/dev/null
build=${BUILD_DIR:-$root/build}
out=$root/tools/tables/balance/playtest.txt
"$build/bin/playtest" "$@" >"$out.new"
mv "$out.new" "$out"
