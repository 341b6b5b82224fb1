#!/usr/bin/env bash
# tallyrun-odds from exec to exit for a fourteen-runner list, on one core: prints the median
# and the 10th and 90th percentiles of RUNS runs (after 20 warm-ups), each timed around a
# fork and exec of the command with the list on standard input.
# The same is measured for /bin/true, the cost of the harness's own spawn.
# Usage: bench/cli/run.sh [BUILD_DIR] [RUNS] [CORE]
set -euo pipefail
build=${1:-build/default}
runs=${2:-500}
core=${3:-0}
odds=$(realpath "$build/app/odds/tallyrun-odds")
list=$(mktemp)
trap 'rm -f "$list"' EXIT
for r in $(seq 14); do printf '%d $%d.%02d\n' "$r" $((r * 17 + 3)) $((r * 7 % 100)); done >"$list"

exec taskset -c "$core" python3 - "$odds" "$list" "$runs" <<'PY'
import os, subprocess, sys, time
odds, path, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
args = [odds, "--pick3", "--unit", ".50", "--leg1", "6.20", "--leg2", "4.80", "--takeout", "16",
        "--bet-lines"]
def once(command):
    with open(path, "rb") as list_file:
        start = time.perf_counter_ns()
        subprocess.run(command, stdin=list_file, stdout=subprocess.DEVNULL, check=True)
        return time.perf_counter_ns() - start
# The same spawn of /bin/true is the floor the harness itself costs.
for name, command in (("tallyrun-odds, 14 runners", args), ("/bin/true, the floor", ["/bin/true"])):
    for _ in range(20): once(command)
    times = sorted(once(command) for _ in range(runs))
    pick = lambda q: times[min(len(times) - 1, int(q * len(times)))] / 1000
    print(f"{name}: {runs} runs on core {sorted(os.sched_getaffinity(0))}: "
          f"median {pick(0.5):.0f} us, p10 {pick(0.1):.0f} us, p90 {pick(0.9):.0f} us")
PY
