#!/usr/bin/env bash
# Prints the seven testing-report templates to PDF from the tests' fixture of test histories:
#   scripts/render-testing-reports.sh [OUTPUT-FOLDER]     (build/testing-reports by default)
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-build/testing-reports}")
cmake --build build --target korvane-render-testing-reports
build/tools/korvane-render-testing-reports "$output"
