#!/usr/bin/env bash
# Checks that the folders of src/ only include downwards: every #include "..." of a file in one
# folder must name a file in the same folder or in a folder of a lower layer below. Folders of
# the same layer (the editor modules, the editor windows) do not include each other either.
# Exits 1 naming every include that goes sideways or up, or that comes from or goes to a folder
# with no layer.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The layers, lowest first. core/version.h is generated into the build tree beside them.
layers='
core                0
core/base           1
core/text           2
core/desktop        3
core/files          4
core/codegen        4
core/editor         5
core/animation      6
core/applets        6
core/effects        6
core/scripts        6
core/shell          7
cli                 10
gui/desktop         10
gui/codegen         11
gui/live_view       11
gui/editor          12
gui/animation       13
gui/applets         13
gui/effects         13
gui/scripts         13
gui/shell           14
gui                 15
'

find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort | while read -r file; do
    grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):.*"([^"]*)".*/\1 \2/' |
        while read -r line included; do echo "$file $line $included"; done || true
done | awk -v layers="$layers" '
    BEGIN {
        n = split(layers, rows, "\n")
        for (i = 1; i <= n; i++) if (split(rows[i], f, " ") == 2) rank[f[1]] = f[2]
    }
    function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
    {
        from = folder($1); to = folder($3)
        if (from == to) next
        if (!(from in rank)) { print "src/" $1 ":" $2 ": the folder " from " has no layer in tools/check_layers.sh"; bad = 1; next }
        if (!(to in rank)) { print "src/" $1 ":" $2 ": includes " $3 ", in " to ", which has no layer in tools/check_layers.sh"; bad = 1; next }
        if (rank[to] >= rank[from]) {
            print "src/" $1 ":" $2 ": " from " (layer " rank[from] ") includes " $3 " (layer " rank[to] "): includes only go down"
            bad = 1
        }
    }
    END { exit bad }
'
