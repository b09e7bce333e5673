#!/usr/bin/env bash
# Takes pictures of windows under a real X server (Xvfb), for checking their layout:
#   scripts/screenshot-main.sh [OUTPUT.png] [WINDOW]       one window (the main window by default)
#   scripts/screenshot-main.sh FOLDER WINDOW WINDOW...     several, in turn, as FOLDER/WINDOW.png
#   scripts/screenshot-main.sh FOLDER grid-lists            every grid kind and purpose with a list open
#   scripts/screenshot-main.sh FOLDER long-names            the main window, the report viewer and Weights
#                                                           Entry for a last name and a program name of 30
#                                                           characters (WINDOW-long pictures any window so)
# KORVANE_NO_BUILD=1 pictures with the program as last built, without building it first.
# KORVANE_SCHEME=dark or KORVANE_SCHEME=high-contrast pictures them under that colour scheme.
# The window names are those tools/screenshot.cpp compares its argument with.
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-build/main-window.png}")
shift || true
windows=("$@")
[ ${#windows[@]} -eq 0 ] && windows=(main)
if [ "${windows[*]}" = long-names ]; then
    windows=(main-long reportviewer-long weights-long)
elif [ "${windows[*]}" = grid-lists ]; then
    windows=()
    for kind in weights cardio stretching; do
        windows+=("$kind-list" "$kind-edit-list" "$kind-design-list")
    done
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends xvfb xauth
fi
if [ -z "${KORVANE_NO_BUILD:-}" ]; then
    scripts/install-deps.sh
    scripts/build.sh -DKORVANE_BUILD_TESTS=ON
fi

pictures=()
if [ ${#windows[@]} -eq 1 ]; then
    pictures=("$output")
else
    mkdir -p "$output"
    for window in "${windows[@]}"; do
        pictures+=("$output/$window.png")
    done
fi
# One X server pictures the windows one after another.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -e
    tool=$1
    count=$2
    shift 2
    windows=("${@:1:$count}")
    pictures=("${@:$((count + 1))}")
    for i in "${!windows[@]}"; do
        "$tool" "${pictures[$i]}" "${windows[$i]}"
        echo "saved ${pictures[$i]}"
    done
' screenshot build/tools/korvane-screenshot "${#windows[@]}" "${windows[@]}" "${pictures[@]}"
