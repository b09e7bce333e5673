#!/usr/bin/env bash
# Runs a program on an X server of its own: a virtual one (Xvfb) on the first free display, which
# ends with the program. The program shows its windows there, on Qt's X11 platform.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 program [argument...]" >&2; exit 2; }

work=$(mktemp -d)
server=
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT

# The server writes the number of the display it took to the pipe once it takes connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/server.log" &
server=$!
display=
read -r display <"$work/display" || true
if [ -z "$display" ]; then
    echo "on-xvfb: the X server did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi

status=0
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
