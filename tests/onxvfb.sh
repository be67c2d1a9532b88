#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Runs a test program on a display of its own, with Qt's xcb platform: X11 has the selection
# clipboard (the middle button's paste) that the offscreen platform lacks. Ends the server it
# started, by its PID.
#
#   onxvfb.sh XVFB PROGRAM [ARG...]
set -eu
xvfb=$1
shift
dir=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi; rm -rf "$dir"' EXIT

# The server picks a free display and writes its number once it accepts clients.
"$xvfb" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
pid=$!
tries=0
until [ -s "$dir/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    sleep 0.1
done
display=$(head -n 1 "$dir/display")

DISPLAY=":$display" QT_QPA_PLATFORM=xcb timeout 300 "$@"
