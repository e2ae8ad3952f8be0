#!/usr/bin/env bash
# End-to-end throughput of quillon-gen on large texts, side by side with cat of the same settings
# file and with a plain copy of its bytes into fresh memory (fresh_copy), best of five runs each.
#   bench/quillon_gen_throughput.sh [BUILD_DIR]     (a release build: RelWithDebInfo or Release)
set -euo pipefail
build=${1:-build}
gen="$build/quillon-gen"
copy="$build/fresh_copy"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

best_seconds() {  # best wall time of five runs of the command, output thrown away
    local best=""
    for _ in 1 2 3 4 5; do
        local start end
        start=$(date +%s%N)
        "$@" > /dev/null
        end=$(date +%s%N)
        local t=$((end - start))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}

printf '%-8s %12s %12s %12s %10s %10s\n' size quillon-gen cat fresh_copy "vs cat" "vs copy"
for mb in 10 100; do
    file="$work/swirly-$mb.json"
    { printf '{"width":"400","height":"75","text":"'; head -c $((mb * 1000 * 1000)) /dev/zero | tr '\0' 'q'; printf '"}'; } > "$file"
    bytes=$(stat -c %s "$file")
    g=$(best_seconds "$gen" swirly "$file" --quiet)
    c=$(best_seconds cat "$file")
    f=$(best_seconds "$copy" "$file")
    awk -v mb="$mb" -v b="$bytes" -v g="$g" -v c="$c" -v f="$f" 'BEGIN {
        printf "%-8s %9.0f MB/s %9.0f MB/s %9.0f MB/s %9.2fx %9.2fx\n", mb " MB",
            b / (g / 1e3), b / (c / 1e3), b / (f / 1e3), g / c, g / f }'
done
