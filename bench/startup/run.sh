#!/usr/bin/env bash
# Tallyrun against the bare Qt window: first paint and peak memory, under a private Xvfb and
# session bus. Usage: bench/startup/run.sh [BUILD_DIR] [PAIRS]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/xvfb.sh
build=${1:-build/default}
pairs=${2:-30}
start_xvfb
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb
dbus-run-session -- "$build/bench/first_paint" "$pairs" 3 \
    "$PWD/$build/app/tallyrun" "$PWD/$build/bench/baseline"
