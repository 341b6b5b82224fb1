#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a fixed time from its seed corpus (the seeds
# are copied, so the repository's corpus stays as committed). A finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${TALLYRUN_FUZZ_SECONDS:-60}

cmake --preset fuzz
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in number_text projection will_pay_list board_list list_round_trip screen; do
    cp -r "fuzz/corpus/$target" "$work/$target"
    echo "fuzzing $target for ${seconds}s"
    (cd "$work" && "$OLDPWD/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" \
        -print_final_stats=1 "$work/$target" 2>"$work/$target.log") ||
        { tail -n 40 "$work/$target.log"; echo "fuzz_$target found a fault"; exit 1; }
    grep -E 'stat::number_of_executed_units' "$work/$target.log" | sed "s/^/fuzz_$target: /"
done
