#!/usr/bin/env bash
# Installs the Debian packages Korvane needs to build, run and test.
# Only what is missing is installed; sudo is used when not running as root.
# With --list it installs nothing and prints the packages it names, one a line.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6sql6-sqlite libqt6sql6-odbc
    qt6-charts-dev libqt6opengl6-dev libqt6svg6 libgl-dev
    libsodium-dev
    unixodbc tdsodbc libsqliteodbc sqlite3 libsqlite3-dev
    libbenchmark-dev
    poppler-utils
    fonts-wqy-microhei fonts-dejavu-core fonts-noto-core fonts-liberation2 fonts-cantarell fonts-b612 fonts-symbola
    fonts-unifont
    libxcb1-dev
    xvfb libx11-dev libxtst-dev x11-xkb-utils dbus-daemon
    qt6ct xfwm4 xfconf
)

if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
# Another installation may hold the package manager's lock: wait for it, up to ten minutes.
LOCK_WAIT=600
echo "If another package installation is running, this waits up to $((LOCK_WAIT / 60)) minutes for it to finish."
$SUDO apt-get -o DPkg::Lock::Timeout=$LOCK_WAIT update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=$LOCK_WAIT install -y -qq \
    --no-install-recommends "${missing[@]}"
