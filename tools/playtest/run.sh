#!/usr/bin/env bash
# Builds the playtest and writes its table to tools/tables/balance/playtest.txt, beside the balance
# report: every level with 13 battle seeds (SEEDS), the levels shared among 4 runs at once (RUNS).
# BUILD_DIR chooses the build folder as for scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
TARGETS=playtest "$root/scripts/build.sh" >/dev/null
build=${BUILD_DIR:-$root/build}
out=$root/tools/tables/balance/playtest.txt
seeds=${SEEDS:-13}
runs=${RUNS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for ((r = 0; r < runs; r++)); do
    levels=$(seq $((r + 1)) "$runs" 51 | paste -sd, -)
    "$build/bin/playtest" --levels "$levels" --seeds "$seeds" --battles >"$work/$r.txt" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
"$build/bin/playtest" --table "$work"/*.txt >"$out.new"
mv "$out.new" "$out"
