#!/usr/bin/env bash
# Starts Tallyrun under Xvfb and strace, drives it with xdotool (a typed will pay, an arrow,
# a copy, a clear and a paste, the bet-line box, the other tab), closes it and checks the
# trace: no file opened for writing or creating, beyond the font cache the platform keeps, and
# no internet socket.
# The program gets a private session bus of its own (dbus-run-session), so that libdbus never
# auto-launches one that outlives it; the bus daemon and whatever it starts on the program's
# behalf are traced and judged too. Only the processes started here are stopped, by their ids.
# Usage: no_io_test.sh PATH_TO_TALLYRUN
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"
binary=$(realpath "$1")
work=$(mktemp -d)
cleanup() {
    kill "${app:-}" "${tracer:-}" "${xvfb_pid:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb

# A home and runtime folder of its own, so that whatever the program writes shows here.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
QT_QPA_PLATFORM=xcb strace -f -qq -o "$work/trace" \
    -e trace=execve,open,openat,openat2,creat,socket,connect \
    dbus-run-session -- "$binary" &
tracer=$!
# The display is this test's own, so the window is this run's; it names its process.
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tallyrun')
app=$(xdotool getwindowpid "$window")
[ "$(readlink "/proc/$app/exe")" = "$binary" ] || { echo "FAIL: window $window is not $binary's"; exit 1; }

# Window coordinates in pixels from the layout: the frame at (24, 48) in the client area.
xdotool mousemove --window "$window" 96 142 click 1            # runner 1's will pay
xdotool type --window "$window" --delay 20 45
xdotool key --window "$window" Return
xdotool mousemove --window "$window" 184 133 click 1           # runner 2's upper arrow
xdotool key --window "$window" ctrl+c ctrl+Delete ctrl+v       # copy, clear, paste the copy
xdotool mousemove --window "$window" 184 340 click 1           # the bet-line box
xdotool mousemove --window "$window" 150 20 click 1            # the Pick-3 tab
xdotool mousemove --window "$window" 150 20 click 1
# Closing the program ends dbus-run-session, which stops its bus, and so the trace.
kill -TERM "$app"
timeout 30 tail --pid="$tracer" -f /dev/null || { echo "FAIL: still running 30 s after closing"; exit 1; }
wait "$tracer" || true

# /dev/null is no file; opens that failed wrote nothing.
writes=$(grep -E 'open(at|at2)?\(.*O_(WRONLY|RDWR|CREAT)|creat\(' "$work/trace" |
    grep -v -e ENOENT -e '"/dev/null"' || true)
allowed=$(grep -E "$HOME/\.cache/fontconfig/" <<<"$writes" || true)
other=$(grep -v -E "$HOME/\.cache/fontconfig/" <<<"$writes" | grep -v '^$' || true)
internet=$(grep -E 'socket\(AF_INET6?,|sa_family=AF_INET6?,' "$work/trace" || true)
opens=$(grep -c -E 'open(at|at2)?\(' "$work/trace" || true)
sockets=$(grep -o -E 'socket\(AF_[A-Z0-9]+' "$work/trace" | sort | uniq -c | tr -s ' ' || true)
programs=$(grep -E 'execve\("' "$work/trace" | grep -v -e ENOENT -e EACCES | cut -d'"' -f2 |
    xargs -r -n1 basename |
    sort | uniq -c | tr -s ' ' | tr '\n' ' ' || true)

echo "traced the programs ${programs:-none}"
echo "with $opens opens and these sockets:${sockets:- none}"
echo "written by the platform's font cache (allowed):"
sed 's/^/  /' <<<"${allowed:-  none}"
status=0
if [ -n "$other" ]; then
    echo "FAIL: files opened for writing or creating:"; sed 's/^/  /' <<<"$other"; status=1
fi
if [ -n "$internet" ]; then
    echo "FAIL: internet sockets:"; sed 's/^/  /' <<<"$internet"; status=1
fi
[ $status -eq 0 ] && echo "no file written and no internet socket"
exit $status
