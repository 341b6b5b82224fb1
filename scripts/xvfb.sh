#!/usr/bin/env bash
# Sourced: start_xvfb starts a private Xvfb on a free display, exports DISPLAY and sets
# xvfb_pid; the caller kills it. It waits until the server answers.
start_xvfb() {
    local n
    for n in $(seq 140 400); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    export DISPLAY=:$n
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 200); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    return 1
}
