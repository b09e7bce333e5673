#!/usr/bin/env bash
# Prints every report template in reports/, filled from the tests' household fixture (its names as
# long as their boxes take, two years of weighings, a workout of 40 exercises), to one folder
# (build/report-pdfs by default): a PDF file per template and a PNG image per page
# (crBodyWeight-1.png, ...), to be looked through page by page. Names on the error output whatever
# did not print cleanly: a text cut, boxes overlapping, a stored number printed with fewer decimals
# than it has, a letter printed as an empty box (no font of the set, fallbacks included, has it), a
# template that printed nothing. The numbers and dates print in the locale of the environment (LANG,
# LC_ALL), as the program's windows write them. With --seed N the household is the one made of the
# fixture from that seed (names at their boxes' limits in other scripts and widths, 1 to 500 readings
# of each test, values with 0 to 3 decimals: see tools/GeneratedHousehold.h), and with --emoji too its
# names and notes in emoji among letters whose marks are typed apart, with --widest its weights, rests and
# distances all 9999.999. With --fonts SET the pages print in
# one of the tests' font sets (dejavu, noto, liberation, cantarell, b612: cmake/FontSets.cmake) instead of
# the machine's own fonts.
#   scripts/render-reports.sh [--seed N [--emoji | --widest]] [--fonts SET] [OUTPUT-FOLDER]
#
# ---- Charts ----
# Each chart report prints once more in every other chart style its window offers, named after the
# style (crBodyWeight.Regular-Line-Graph.pdf, crActivityLog.3D-Regular-Pie-Chart.pdf, ...), and the
# Activity Log once more for the household's longest activity name alone
# (crActivityLog.Longest-Activity.pdf). The fault check reads each chart as the program lays it
# out, not its picture: a text cut short, over another
# one or with a letter of no glyph (slice labels and legend entries too), a value label on a line, nearer another series' line
# than its own or touching another value label, a category label away from its point or none shown
# at all, a category the key under the plot does not name whole (where the axis numbers them), a
# value axis below zero for values none of which is negative, two series of one colour,
# neighbouring slices of one colour (any two where the palette has a colour for each), slices hidden
# under their borders, a value label of more decimals than an entry has (a day's mean as 21.6667),
# depth reaching out of its frame or over a text, a label shortened while the page has room below
# the chart.
# ----
set -euo pipefail
cd "$(dirname "$0")/.."
household=()
fonts=""
while [ $# -gt 0 ]; do
    case "$1" in
    --seed) household+=(--seed "$2"); shift 2 ;;
    --emoji | --widest) household+=("$1"); shift ;;
    --fonts) fonts="$2"; shift 2 ;;
    *) break ;;
    esac
done
output=$(realpath -m "${1:-build/report-pdfs}")
[ -d build ] || scripts/build.sh -DKORVANE_BUILD_TESTS=ON
if [ -n "$fonts" ]; then
    FONTCONFIG_FILE="$(pwd)/build/fontsets/$fonts/fonts.conf"
    [ -f "$FONTCONFIG_FILE" ] || { echo "render-reports: no font set '$fonts' in build/fontsets" >&2; exit 2; }
    export FONTCONFIG_FILE
fi
cmake --build build -j4 --target korvane-render-reports
mkdir -p "$output"
rm -f "$output"/*.pdf "$output"/*.png # the pages of an earlier run
status=0
QT_QPA_PLATFORM=offscreen build/tools/korvane-render-reports "${household[@]}" "$output" reports || status=$?
for pdf in "$output"/*.pdf; do
    [ -e "$pdf" ] || continue
    pdftoppm -png -r 80 "$pdf" "${pdf%.pdf}"
done

# ---- Page breaks -------------------------------------------------------------------------------
# Every template printed again with its page breaks falling earlier, a few points more each time,
# so that the headings, the groups' totals and the continued log grids come to lie at the foot or
# the top of a page in one print or another; each print's faults are named (a heading alone at the
# foot of a page, a total alone at the top, a page of nothing but empty boxes, cut or overlapping
# text, the charts' faults in every chart style), and the sheets that run on over pages are kept as images in page-breaks/POINTS/.
page_break_sheets=(crWorkOutSheet crEnteredWorkouts crActivityLog crPreviewWorkOut crWorkOutShedule)
render_page_breaks() {
    local points folder sheet
    for points in 6 12 18 24 30 36 42 48 54 60 66 72; do
        folder="$output/page-breaks/$points"
        mkdir -p "$folder"
        rm -f "$folder"/*.pdf "$folder"/*.png
        QT_QPA_PLATFORM=offscreen build/tools/korvane-render-reports "${household[@]}" "$folder" reports "$points" \
            > /dev/null 2> "$folder/faults.txt" || status=1
        sed -e "/^QStandardPaths:/d" -e "s|^|page breaks $points points earlier: |" "$folder/faults.txt" >&2
        for sheet in "${page_break_sheets[@]}"; do
            if [ -e "$folder/$sheet.pdf" ]; then
                pdftoppm -png -r 60 "$folder/$sheet.pdf" "$folder/$sheet"
            fi
        done
    done
}
render_page_breaks
# ---- end of page breaks ------------------------------------------------------------------------

echo "Pages: $output"
exit $status
