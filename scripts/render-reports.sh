#!/usr/bin/env bash
# Prints every report template in reports/ to PDF files in one folder (build/report-pdfs by default):
# the testing reports from the tests' fixture of test histories, the others for a sample user with
# the starter data over a fresh database.
#   scripts/render-reports.sh [OUTPUT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-build/report-pdfs}")
[ -d build ] || scripts/build.sh -DKORVANE_BUILD_TESTS=ON
cmake --build build --target korvane-render-reports
QT_QPA_PLATFORM=offscreen build/tools/korvane-render-reports "$output" reports
