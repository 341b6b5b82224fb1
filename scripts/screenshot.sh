#!/usr/bin/env bash
# Takes docs/screenshot.png of the window under a private Xvfb (needs xvfb, xdotool, imagemagick).
# Extra arguments are xdotool key names typed into the window before the shot.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${TALLYRUN_BINARY:-build/default/app/tallyrun}
out=${TALLYRUN_SCREENSHOT:-docs/screenshot.png}
mkdir -p "$(dirname "$out")"

source scripts/xvfb.sh
start_xvfb
trap 'kill "${app:-}" "$xvfb_pid" 2>/dev/null || true' EXIT

QT_QPA_PLATFORM=xcb "$binary" &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tallyrun')
for key in "$@"; do xdotool key --window "$window" "$key"; done
sleep 0.5  # let the last paint land
import -window "$window" "$out"
echo "wrote $out"
