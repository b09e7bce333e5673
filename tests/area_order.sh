#!/usr/bin/env bash
# Checks the arrows between the areas of a main-program folder (Main/ by default): a file of an area
# includes only areas on lower lines of the order in the folder's CMakeLists.txt, and only shell/
# includes another area's windows. Prints every arrow that breaks a rule and fails when there is one.
set -u
main=${1:-$(dirname "$0")/../Main}
. "$(dirname "$0")/levels.sh"
declare -A level
read_levels "$main/CMakeLists.txt" area-order
if [ "$levels" -eq 0 ]; then
    echo "$main/CMakeLists.txt states no area order"
    exit 1
fi

bad=0
for dir in "$main"/*/; do
    area=$(basename "$dir")
    if [ -z "${level[$area]:-}" ]; then
        echo "area $area is missing from the order"
        bad=1
        continue
    fi
    while IFS=: read -r file target; do
        to=${target%%/*}
        [ "$to" = "$area" ] || [ ! -d "$main/$to" ] && continue
        if [ "${level[$to]:-0}" -ge "${level[$area]}" ]; then
            echo "${file#"$main"/} includes $target: $to is not below $area"
            bad=1
        fi
        name=$(basename "$target" .h)
        rest=${target#*/}
        if [ "$area" != shell ] && [ "${rest%%/*}" != logic ] &&
            { [[ $name == frm* || $name == *Window ]] || [ -e "$main/$to/$name.ui" ]; }; then
            echo "${file#"$main"/} includes $target: only shell/ opens another area's windows"
            bad=1
        fi
    done < <(grep -rHoE '^#include "[a-z]+/[^"]+"' "$dir" --include='*.cpp' --include='*.h' |
        sed -E 's/:#include "/:/; s/"$//')
done
exit $bad
