#!/usr/bin/env bash
# The window's soak, longer than in the tests: more seeds and more actions each, as many at once
# as the machine has cores. Usage: scripts/soak.sh BUILD_DIR [SEEDS] [ACTIONS]
set -euo pipefail
build=${1:?build directory}
seeds=${2:-8}
actions=${3:-20000}
soak="$build/tests/ui/ui_soak_test"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for seed in $(seq 101 $((100 + seeds))); do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || status=1; done
    QT_QPA_PLATFORM=offscreen TALLYRUN_SOAK_SEED=$seed TALLYRUN_SOAK_ACTIONS=$actions \
        "$soak" randomActions >"$work/$seed.log" 2>&1 &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || status=1; done
for log in "$work"/*.log; do
    if ! grep -q ' 0 failed' "$log"; then
        grep -E 'FAIL|Loc' "$log" | head -n 5
        status=1
    fi
done
[ $status -eq 0 ] && echo "soak: $seeds seeds of $actions actions, no fault"
exit $status
