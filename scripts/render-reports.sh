#!/usr/bin/env bash
# Prints every report template in reports/, filled from the tests' household fixture, to one folder
# (build/report-pdfs by default): a PDF file per template and a PNG image per page
# (crBodyWeight-1.png, ...), to be looked through page by page. Names on the error output whatever
# did not print cleanly: a text cut, boxes overlapping, a template that printed nothing.
#   scripts/render-reports.sh [OUTPUT-FOLDER]
#
# ---- Charts ----
# Each chart report prints once more in every other chart style its window offers, named after the
# style (crBodyWeight.Regular-Line-Graph.pdf, crActivityLog.3D-Regular-Pie-Chart.pdf, ...). The fault
# check reads each chart as the program lays it out, not its picture: a text cut short or over another
# one (slice labels and legend entries too), a value label on a line, a category label away from its
# point, a value axis below zero for values none of which is negative, two slices or series of one
# colour, depth reaching out of its frame or over a text.
# ----
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-build/report-pdfs}")
[ -d build ] || scripts/build.sh -DKORVANE_BUILD_TESTS=ON
cmake --build build -j4 --target korvane-render-reports
mkdir -p "$output"
rm -f "$output"/*.pdf "$output"/*.png # the pages of an earlier run
status=0
QT_QPA_PLATFORM=offscreen build/tools/korvane-render-reports "$output" reports || status=$?
for pdf in "$output"/*.pdf; do
    [ -e "$pdf" ] || continue
    pdftoppm -png -r 80 "$pdf" "${pdf%.pdf}"
done
echo "Pages: $output"
exit $status
