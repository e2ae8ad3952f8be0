#!/usr/bin/env bash
# End-to-end throughput and memory of quillon-gen on large texts, side by side with a plain copy of
# the settings file's bytes into fresh memory (fresh_copy, built with quillon-gen's own memory
# policy: large blocks on huge pages, freed memory kept). Best of five wall times per program; the
# peak resident memory beyond an empty run, as a multiple of the settings file's size.
#   bench/quillon_gen_throughput.sh [BUILD_DIR [BEFORE_QUILLON_GEN]]   (a release build)
# With a second quillon-gen (say, one built from an earlier commit) both are measured in the same
# run, on the same files, one after the other.
set -eu  # no pipefail: `yes | head` ends yes with SIGPIPE
build=${1:-build}
gen="$build/quillon-gen"
before=${2:-}
copy="$build/fresh_copy"
mb=${QUILLON_BENCH_MB:-100}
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

peak_kib() {  # the command's peak resident memory in KiB
    /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -n 1
}

letters() { head -c "$1" /dev/zero | tr '\0' 'q'; }
lines() {  # about $1 bytes of 60-byte lines, each ended by an escaped line feed
    yes "$(printf 'q%.0s' {1..59})\\n" | head -n $(($1 / 61)) | tr -d '\n'
}
rows() {  # $1 rows naming an image, comma-separated
    yes '"frame.gif"' | head -n "$1" | paste -sd, -
}

bytes=$((mb * 1000 * 1000))
box='"width":"400","height":"75"'
# case name, kind, and the settings with their large text
settings() {
    case "$1" in
    swirly-one-line) printf '{%s,"text":"' "$box"; letters $bytes; printf '"}' ;;
    swirly-lines) printf '{%s,"text":"' "$box"; lines $bytes; printf '"}' ;;
    typewriter-lines) printf '{%s,"text":"' "$box"; lines $bytes; printf '"}' ;;
    clock) printf '{%s,"trailingText":"' "$box"; letters $bytes; printf '"}' ;;
    button) printf '{"appletProps":{"width":"90","height":"30"},"normalText":"'; letters $bytes; printf '"}' ;;
    status-bar) printf '{"message":"'; letters $bytes; printf '"}' ;;
    animation-rows | billboard-rows)  # at most the list limit of a million rows (12 MB)
        local count=$((bytes / 12)); [ "$count" -gt 1000000 ] && count=1000000
        printf '{%s,"images":[' "$box"; rows $count; printf ']}' ;;
    esac
}
cases="swirly-one-line:swirly swirly-lines:swirly typewriter-lines:typewriter clock:clock button:button
status-bar:status-bar animation-rows:animation billboard-rows:billboard"

empty="$work/empty.json"
echo '{}' > "$empty"
base_kib=$(peak_kib "$gen" status-bar "$empty" --quiet)

printf '%-18s %10s %12s %12s %9s %11s' case size quillon-gen fresh_copy "vs copy" "memory"
[ -n "$before" ] && printf ' %12s %9s %11s' before "vs copy" "memory"
printf '\n'
for entry in $cases; do
    name=${entry%%:*}
    kind=${entry#*:}
    file="$work/$name.json"
    settings "$name" > "$file"
    size=$(stat -c %s "$file")
    "$gen" "$kind" "$file" --quiet > /dev/null || { echo "$name: quillon-gen $kind failed" >&2; exit 1; }
    f=$(best_seconds "$copy" "$file")
    g=$(best_seconds "$gen" "$kind" "$file" --quiet)
    m=$(peak_kib "$gen" "$kind" "$file" --quiet)
    line=$(awk -v n="$name" -v s="$size" -v g="$g" -v f="$f" -v m="$m" -v b="$base_kib" 'BEGIN {
        printf "%-18s %7.0f MB %7.0f MB/s %7.0f MB/s %8.2fx %9.2fx", n, s / 1e6, s / (g / 1e3), s / (f / 1e3),
            g / f, (m - b) * 1024 / s }')
    if [ -n "$before" ]; then
        bg=$(best_seconds "$before" "$kind" "$file" --quiet)
        bm=$(peak_kib "$before" "$kind" "$file" --quiet)
        line+=$(awk -v s="$size" -v g="$bg" -v f="$f" -v m="$bm" -v b="$base_kib" 'BEGIN {
            printf " %7.0f MB/s %8.2fx %9.2fx", s / (g / 1e3), g / f, (m - b) * 1024 / s }')
        cmp -s <("$gen" "$kind" "$file" --quiet) <("$before" "$kind" "$file" --quiet) || line+="  OUTPUT DIFFERS"
    fi
    echo "$line"
    rm -f "$file"
done
