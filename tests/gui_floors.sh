#!/usr/bin/env bash
# Checks the floors of the shared window code (common/gui/ by default): a file of a folder includes only
# its own folder and folders on lower floors, as the `gui-floor:` lines of the CMakeLists.txt beside
# gui/ state them, lowest first ("." is the folder's root). Prints every include that runs sideways, to
# another folder of the same floor, or up, and fails when there is one.
set -u
common=${1:-$(dirname "$0")/../common}
gui=$common/gui
. "$(dirname "$0")/levels.sh"
declare -A level
read_levels "$common/CMakeLists.txt" gui-floor
if [ "$levels" -eq 0 ]; then
    echo "$common/CMakeLists.txt states no floors of gui/"
    exit 1
fi

bad=0
for dir in "$gui"/*/; do
    folder=$(basename "$dir")
    if [ -z "${level[$folder]:-}" ]; then
        echo "folder $folder is missing from the floors"
        bad=1
    fi
done
[ -n "${level[.]:-}" ] || { echo "the root (.) is missing from the floors"; bad=1; }

# The folder of gui/ that an include of the file names: the file's own folder for a header beside it,
# else the folder its path starts with, or the root for a header of the root; nothing for a header
# outside gui/ (core/, Qt's, a form's generated one).
folder_of_include() {
    local file=$1 target=$2 here
    here=$(dirname "$file")
    if [ -e "$here/$target" ]; then
        target=$(realpath --relative-to="$gui" "$here/$target")
    elif [ ! -e "$gui/$target" ]; then
        return
    fi
    case $target in
    */*) echo "${target%%/*}" ;;
    *) echo . ;;
    esac
}

# How a message names a folder.
name() {
    if [ "$1" = . ]; then echo "the root"; else echo "$1/"; fi
}

while IFS= read -r file; do
    relative=${file#"$gui"/}
    case $relative in
    */*) from=${relative%%/*} ;;
    *) from=. ;;
    esac
    [ -n "${level[$from]:-}" ] || continue
    while IFS= read -r target; do
        to=$(folder_of_include "$file" "$target")
        [ -z "$to" ] || [ "$to" = "$from" ] && continue
        if [ -z "${level[$to]:-}" ]; then
            continue # reported above as missing from the floors
        elif [ "${level[$to]}" -eq "${level[$from]}" ]; then
            echo "$relative includes $target: $(name "$to") stands beside $(name "$from") on the same floor"
            bad=1
        elif [ "${level[$to]}" -gt "${level[$from]}" ]; then
            echo "$relative includes $target: $(name "$to") stands above $(name "$from")"
            bad=1
        fi
    done < <(sed -nE 's/^#include "([^"]+)".*/\1/p' "$file")
done < <(find "$gui" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $bad
