#!/usr/bin/env bash
# The first win of level 1 as a phone that dies at every save on the way would book it: the road to the
# first win is stopped at its 1st save, then its 2nd, and so on until it runs through; after each stop the
# game is started again on what was left, and level 1 and the balances must show the win whole (as a run
# that was never stopped books it) or not at all (as before the battle), never a part of it.
#   stopped-first-win.sh ROADTEST DATA_ROOT
set -uo pipefail
roadtest=$1
root=$2
rm -rf "$root"
mkdir -p "$root"
"$roadtest" --data-dir "$root/whole" --first-win-only >"$root/whole.log" 2>&1 || {
    echo "the road to the first win does not run through:" >&2; tail -n 5 "$root/whole.log" >&2; exit 1; }
whole=$("$roadtest" --restart "$root/whole" 2>/dev/null | tail -n 1)
# Before the battle: what a stop at the very first save leaves.
"$roadtest" --data-dir "$root/1" --first-win-only --stop-at-save 1 >/dev/null 2>&1
none=$("$roadtest" --restart "$root/1" 2>/dev/null | tail -n 1)
echo "whole: $whole"
echo "none:  $none"
[ "$whole" != "$none" ] || { echo "the win changes nothing on disk" >&2; exit 1; }
n=1
wholeAfter=0
while :; do
    dir="$root/$n"
    rm -rf "$dir"
    "$roadtest" --data-dir "$dir" --first-win-only --stop-at-save "$n" >"$dir.log" 2>&1
    status=$?
    [ "$status" -eq 0 ] && break
    if [ "$status" -ne 75 ]; then
        echo "stopped at save $n: the road failed otherwise (status $status):" >&2; tail -n 5 "$dir.log" >&2; exit 1
    fi
    after=$("$roadtest" --restart "$dir" 2>/dev/null | tail -n 1)
    if [ "$after" != "$whole" ] && [ "$after" != "$none" ]; then
        echo "stopped at save $n, the next start shows part of the win: $after" >&2; exit 1
    fi
    [ "$after" = "$whole" ] && wholeAfter=$((wholeAfter + 1))
    rm -rf "$dir" "$dir.log"
    n=$((n + 1))
    [ "$n" -le 500 ] || { echo "more than 500 saves on the road to the first win" >&2; exit 1; }
done
echo "stopped at each of $((n - 1)) saves: the next start showed the first win whole after $wholeAfter of them" \
     "and not at all after the others"
