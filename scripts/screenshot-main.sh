#!/usr/bin/env bash
# Takes a picture of the main window (or another, such as "weights": see tools/screenshot.cpp) under a real X server
# (Xvfb), for checking its layout:
#   scripts/screenshot-main.sh [OUTPUT.png] [WINDOW]
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-build/main-window.png}")
if ! command -v xvfb-run >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends xvfb xauth
fi
scripts/install-deps.sh
scripts/build.sh -DKORVANE_BUILD_TESTS=ON
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" build/tools/korvane-screenshot "$output" "${2:-main}"
echo "saved $output"
