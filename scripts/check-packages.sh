#!/usr/bin/env bash
# Checks that scripts/install-deps.sh brings every Debian package the build used, so that a fresh
# machine running it builds the same way. Run it after a build; the build folder defaults to build/.
#
# Used: the CMake files the configure step read (the inputs of build.ninja's regeneration rule), the
# packages, libraries and tools that CMakeCache.txt holds, the system headers the compiler read (ninja's
# deps log), the libraries the link lines name and the fonts the tests' font sets link, each mapped to
# the package that owns it.
# Brought: the packages the install script names and what they depend on (Depends and Pre-Depends,
# recursively, the first of alternatives; not Recommends, which the script does not install), and the
# essential packages every Debian system has.
# Prints each package used but not brought, with a file it was used for, and then exits 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
installer="$root/scripts/install-deps.sh"
for file in build.ninja CMakeCache.txt .ninja_deps; do
    [ -f "$build/$file" ] || { echo "check-packages: no $build/$file; configure and build first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- Files the build used -----------------------------------------------------------------------
# Each as a line "KIND<TAB>PATH": "used" for what the build read, ran or linked; "found" for a library
# the configure step found that no link line names (an optional library a fresh machine goes without).

# The files CMake read while configuring: the implicit inputs of the rule that regenerates build.ninja
# (ninja escapes "$", " " and ":" with a "$" and continues a line with a "$" at its end).
cmake_inputs() {
    awk '/^build build\.ninja[ :]/ { on = 1 } on { print; if (!/\$$/) exit }' "$build/build.ninja" |
        sed 's/\$\$/\x02/g; s/\$ /\x01/g; s/\$:/:/g; s/\$$//' | tr ' ' '\n' | tr '\001\002' ' $' |
        sed -n 's|^/|used\t/|p'
}

# CMakeCache.txt: the configuration files of the packages find_package used, the compiler, its
# launcher, CMake, ninja and the programs the configure step found, the files the tests load as they
# run (*_RUNTIME_FILE: a platform theme's plugin), and the libraries it found.
cache_entries() {
    sed -nE 's/^([A-Za-z0-9_.+-]+):[A-Z]+=(.+)$/\1\t\2/p' "$build/CMakeCache.txt" |
        while IFS=$'\t' read -r name value; do
            case "$name" in
            *_DIR)
                if [ -d "$value" ]; then
                    find "$value" -maxdepth 1 \( -name '*Config.cmake' -o -name '*-config.cmake' \) -printf 'used\t%p\n'
                fi ;;
            *_EXECUTABLE | *_RUNTIME_FILE | CMAKE_COMMAND | CMAKE_MAKE_PROGRAM | CMAKE_CXX_COMPILER | CMAKE_LINKER)
                printf 'used\t%s\n' "$value" ;;
            CMAKE_CXX_COMPILER_LAUNCHER)
                printf 'used\t%s\n' "$(command -v "$value")" ;;
            *_LIBRARY | *_LIBRARY_* | pkgcfg_lib_*)
                printf 'found\t%s\n' "$value" ;;
            esac
        done
}

# The headers the compiler read, from ninja's deps log.
system_headers() {
    ninja -C "$build" -t deps | awk '/^    \// { print "used\t" $1 }'
}

# The libraries the link lines name, and those the compiler links by itself (its implicit libraries).
linked_libraries() {
    local cxx flags lib candidate found
    cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:FILEPATH=//p' "$build/CMakeCache.txt")
    flags=$(sed -n 's/^ *LINK_LIBRARIES = //p' "$build/build.ninja" | tr ' ' '\n' | sort -u)
    sed -n 's|^/|used\t/|p' <<<"$flags"
    { sed -n 's/^-l//p' <<<"$flags"; sed -n 's/^set(CMAKE_CXX_IMPLICIT_LINK_LIBRARIES "\(.*\)")$/\1/p' \
        "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake | tr ';' '\n'; } | sort -u |
        while read -r lib; do
            for candidate in "lib$lib.so" "lib$lib.a"; do
                found=$("$cxx" -print-file-name="$candidate")
                if [ "$found" != "$candidate" ]; then
                    printf 'used\t%s\n' "$(realpath -s "$found")"
                    break
                fi
            done
        done
}

# The font files the tests' font sets link to (cmake/FontSets.cmake): the tests lay out and print with them.
font_set_files() {
    if [ -d "$build/fontsets" ]; then
        find "$build/fontsets" -path '*/fonts/*' -type l -exec realpath -e -- {} + 2>/dev/null | sed 's|^|used\t|' || true
    fi
}

# Only files outside the source and build folders can come from a package; "used" outranks "found".
{ cmake_inputs; cache_entries; system_headers; linked_libraries; font_set_files; } | sort -t $'\t' -k2,2 -k1,1r | awk -F '\t' '!seen[$2]++' |
    while IFS=$'\t' read -r kind file; do
        case "$file" in "$root"/* | "$build"/*) continue ;; esac
        if [ -f "$file" ]; then printf '%s\t%s\n' "$kind" "$file"; fi
    done >"$work/used"

# --- Packages that own them ---------------------------------------------------------------------

# The names under which dpkg may know each file: its own name, or, when no package owns that (a link
# that a maintainer script or update-alternatives made), the name it resolves to. Because /lib, /bin
# and /sbin are links into /usr, each also with the other spelling: dpkg knows a file under the name
# its package ships it with. Lines "NAME<TAB>FILE<TAB>RANK", rank 0 for the file's own name.
cut -f2 "$work/used" | xargs -r -d '\n' realpath -- | paste "$work/used" - |
    awk -F '\t' '
        function spell(p, rank) {
            print p "\t" $2 "\t" rank
            if (p ~ /^\/usr\/(bin|sbin|lib|lib32|lib64|libx32)\//) print substr(p, 5) "\t" $2 "\t" rank
            else if (p ~ /^\/(bin|sbin|lib|lib32|lib64|libx32)\//) print "/usr" p "\t" $2 "\t" rank
        }
        { spell($2, 0); if ($3 != $2) spell($3, 1) }' | sort -u >"$work/spellings"
cut -f1 "$work/spellings" | sort -u | xargs -r -d '\n' dpkg -S 2>/dev/null |
    awk '!/^diversion by / { i = index($0, ": /"); print substr($0, i + 2) "\t" substr($0, 1, i - 1) }' \
        >"$work/owners" || true

# --- Packages the install script brings ---------------------------------------------------------

"$installer" --list | sort -u >"$work/named"
dpkg-query -W -f='${Essential} ${Package}\n' | awk '$1 == "yes" { print $2 }' | cat "$work/named" - |
    sort -u >"$work/roots"
# Without package lists apt-cache reads the installed packages' dependencies from dpkg's status.
mapfile -t named <"$work/named"
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances \
    "${named[@]}" >"$work/depends" 2>/dev/null || true
unknown=$(grep -v '^ ' "$work/depends" | sort -u | comm -23 "$work/named" -)
if [ -n "$unknown" ]; then
    echo "check-packages: neither installed nor in the package lists:" "$unknown" >&2
    echo "run scripts/install-deps.sh (or apt-get update), then again" >&2
    exit 2
fi

# The graph as lines "dep PACKAGE DEPENDENCY" (the first of alternatives) and "prov VIRTUAL PROVIDER",
# then every package reached from the roots.
awk '
    function name(s) { gsub(/[<>]/, "", s); sub(/:.*/, "", s); return s }
    /^[^ ]/ { package = name($1); continued = 0; next }
    /^ [ |](Pre)?Depends: / {
        target = name($2)
        if (!continued) print "dep", package, target
        continued = substr($0, 2, 1) == "|"
        next
    }
    /^    [^ ]/ { print "prov", target, name($1) }' "$work/depends" >"$work/graph"
awk '
    function reach(p,    n, i, list) {
        if (p in seen) return
        seen[p]; print p
        n = split(deps[p], list, " "); for (i = 1; i <= n; i++) reach(list[i])
        n = split(prov[p], list, " "); for (i = 1; i <= n; i++) reach(list[i])
    }
    FNR == NR { roots[$1]; next }
    $1 == "dep" { deps[$2] = deps[$2] " " $3; next }
    $1 == "prov" { prov[$2] = prov[$2] " " $3 }
    END { for (p in roots) reach(p) }' "$work/roots" "$work/graph" | sort -u >"$work/brought"

# --- Verdict ------------------------------------------------------------------------------------

# Lines "KIND<TAB>OWNERS<TAB>FILE" for each file whose owners (those of its own name, else those of
# the name it resolves to) are none of them brought.
awk -F '\t' '
    FILENAME == ARGV[1] { brought[$1]; next }
    FILENAME == ARGV[2] { owners[$1] = owners[$1] ", " $2; next }
    FILENAME == ARGV[3] { kind[$2] = $1; next }
    ($1 in owners) { owned[$2, $3] = owned[$2, $3] owners[$1] }
    END {
        for (file in kind) {
            list = (file SUBSEP 0) in owned ? owned[file, 0] : owned[file, 1]
            n = split(substr(list, 3), names, ", ")
            missing = ""
            for (i = 1; i <= n; i++) {
                sub(/:.*/, "", names[i])
                if (names[i] in brought) { missing = ""; break }
                if (index(" or " missing " or ", " or " names[i] " or ") == 0)
                    missing = missing == "" ? names[i] : missing " or " names[i]
            }
            if (missing != "") print kind[file] "\t" missing "\t" file
        }
    }' "$work/brought" "$work/owners" "$work/used" "$work/spellings" | sort >"$work/missing"

# One line a package, with how many files it was needed for and one of them.
report() {
    awk -F '\t' -v kind="$1" '
        $1 == kind { if (!($2 in count)) first[$2] = $3; count[$2]++ }
        END { for (p in count) print "  " p " (for " count[p] " file" (count[p] > 1 ? "s" : "") ", " first[p] ")" }' \
        "$work/missing" | sort
}
if grep -q '^found' "$work/missing"; then
    echo "check-packages: libraries the configure step found but nothing links, from packages the install"
    echo "script does not bring (a fresh machine configures without them):"
    report found
fi
if grep -q '^used' "$work/missing"; then
    echo "check-packages: packages the build used that scripts/install-deps.sh does not bring:"
    report used
    exit 1
fi
echo "check-packages: scripts/install-deps.sh brings every package the build used."
