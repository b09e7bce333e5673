#!/usr/bin/env bash
# Installs what is missing, builds Korvane with its tests and benchmarks, checks that the install
# script brings every package the build used, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh -DKORVANE_BUILD_TESTS=ON -DKORVANE_BUILD_BENCH=ON
scripts/check-packages.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
