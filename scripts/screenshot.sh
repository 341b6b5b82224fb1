#!/usr/bin/env bash
# Takes docs/screenshot.png of the window under a private Xvfb (needs xvfb, xdotool, imagemagick).
# With --demo it first enters the worked Daily Double example as a user would: the leg-1
# payoff 6.20 and the will pays 20, 45 and 7 of runners 1, 2 and 4.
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
enter() {  # x y text: click at window pixel (x, y), type the text, press Enter
    xdotool mousemove --window "$window" "$1" "$2" click 1
    xdotool key --window "$window" ctrl+a
    xdotool type --window "$window" --delay 10 "$3"
    xdotool key --window "$window" Return
}
if [ "${1:-}" = --demo ]; then
    enter 364 73 6.2
    enter 97 142 20
    enter 152 142 45
    enter 264 142 7
fi
sleep 0.5  # let the last paint land
import -window "$window" "$out"
echo "wrote $out"
