# Sourced by the checks of include arrows (area_order.sh, gui_floors.sh).
#
# read_levels FILE TAG: reads the levels FILE states in its "#   TAG:" lines, lowest first, into the
# associative array `level` (each name on its line's number, from 1) and their count into `levels`.
read_levels() {
    local file=$1 tag=$2 line name
    levels=0
    while read -r line; do
        levels=$((levels + 1))
        for name in ${line#*:}; do
            level[$name]=$levels
        done
    done < <(grep "^#   $tag:" "$file")
}
