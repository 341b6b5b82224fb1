#!/usr/bin/env bash
# Instructions executed from exec to the first paint, Tallyrun against the bare Qt window:
# each runs once under callgrind, through the same harness and private Xvfb and session bus as
# run.sh, and is stopped at its first paint. Unlike wall-clock time the counts repeat from run
# to run, so they show where start-up work goes even on a busy machine.
# Usage: bench/startup/instructions.sh [BUILD_DIR] [OUT_DIR]
# OUT_DIR keeps tallyrun.callgrind and baseline.callgrind for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/xvfb.sh
build=${1:-build/default}
out=${2:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 1; }

for name in tallyrun baseline; do
    program=$PWD/$build/app/tallyrun
    [ "$name" = baseline ] && program=$PWD/$build/bench/baseline
    printf '#!/bin/sh\nexec valgrind -q --tool=callgrind --callgrind-out-file=%s %s\n' \
        "$out/$name.callgrind" "$program" >"$out/$name"
    chmod +x "$out/$name"
done

start_xvfb
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb
dbus-run-session -- "$build/bench/first_paint" 1 0 "$out/tallyrun" "$out/baseline" >/dev/null

total() { awk '/^summary:/ { print $2 }' "$out/$1.callgrind"; }
awk -v t="$(total tallyrun)" -v b="$(total baseline)" 'BEGIN {
    printf "instructions to first paint: Tallyrun %.1f M, bare window %.1f M; ratio %.2f\n",
        t / 1e6, b / 1e6, t / b }'
echo "profiles in $out (callgrind_annotate --inclusive=yes $out/tallyrun.callgrind)"
