#!/usr/bin/env bash
# End-to-end throughput and memory of quillon-gen on large texts, side by side with a plain copy of
# the settings file's bytes into fresh memory (fresh_copy, built with quillon-gen's own memory
# policy: large blocks on huge pages, freed memory kept). The programs run in turn, round after
# round (copy, quillon-gen, the earlier quillon-gen, then again), so a machine whose speed drifts
# slows them alike; each figure is the median of the rounds' processor time (user and system, as
# the system counts it for the finished process), which other programs on a shared machine
# disturb far less than wall time. Memory is the peak resident memory beyond an empty run, as a
# multiple of the settings file's size. QUILLON_BENCH_ROUNDS sets the rounds (default 5),
# QUILLON_BENCH_CASES="animation-rows bare-names" picks cases by name.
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

rounds=${QUILLON_BENCH_ROUNDS:-5}

cpu_ms() {  # the command's processor time in milliseconds, output thrown away
    local TIMEFORMAT='%3U %3S' times
    times=$( { time "$@" > /dev/null 2>&1; } 2>&1 )
    awk -v t="$times" 'BEGIN { split(t, p, " "); printf "%d\n", (p[1] + p[2]) * 1000 + 0.5 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak_kib() {  # the command's peak resident memory in KiB
    /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -n 1
}

letters() { head -c "$1" /dev/zero | tr '\0' 'q'; }
lines() {  # about $1 bytes of 60-byte lines, each ended by an escaped line feed
    yes "$(printf 'q%.0s' {1..59})\\n" | head -n $(($1 / 61)) | tr -d '\n'
}
repeated() {  # repeated TEXT COUNT: the text COUNT times, comma-separated
    yes "$1" | head -n "$2" | paste -sd, -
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
    # Lists hold at most a million rows: animation rows of an image, a pause and a link (66 MB),
    # bare image names (12 MB), and billboard positions, each an image and its link, target and
    # direction (89 MB).
    animation-rows)
        local count=$((bytes / 66)); [ "$count" -gt 1000000 ] && count=1000000
        printf '{%s,"images":[' "$box"
        repeated '{"imageFile":"frame.gif","pause":"100","url":"http://a.example/"}' $count; printf ']}' ;;
    bare-names)
        local count=$((bytes / 12)); [ "$count" -gt 1000000 ] && count=1000000
        printf '{%s,"images":[' "$box"; repeated '"frame.gif"' $count; printf ']}' ;;
    billboard-positions)
        local count=$((bytes / 89)); [ "$count" -gt 1000000 ] && count=1000000
        printf '{%s,"images":[' "$box"; repeated '"frame.gif"' $count; printf '],"imageSettings":['
        repeated '{"url":"http://a.example/","target":"_top","direction":"From left to right"}' $count
        printf ']}' ;;
    esac
}
cases="swirly-one-line:swirly swirly-lines:swirly typewriter-lines:typewriter clock:clock button:button
status-bar:status-bar animation-rows:animation bare-names:animation billboard-positions:billboard"
if [ -n "${QUILLON_BENCH_CASES:-}" ]; then  # only these cases, by name
    chosen=""
    for entry in $cases; do
        case " $QUILLON_BENCH_CASES " in *" ${entry%%:*} "*) chosen+=" $entry" ;; esac
    done
    cases=$chosen
fi

empty="$work/empty.json"
echo '{}' > "$empty"
base_kib=$(peak_kib "$gen" status-bar "$empty" --quiet)

printf '%-20s %10s %12s %12s %9s %11s' case size quillon-gen fresh_copy "vs copy" "memory"
[ -n "$before" ] && printf ' %12s %9s %11s' before "vs copy" "memory"
printf '\n'
for entry in $cases; do
    name=${entry%%:*}
    kind=${entry#*:}
    file="$work/$name.json"
    settings "$name" > "$file"
    size=$(stat -c %s "$file")
    "$gen" "$kind" "$file" --quiet > /dev/null || { echo "$name: quillon-gen $kind failed" >&2; exit 1; }
    : > "$work/copy.ms"; : > "$work/gen.ms"; : > "$work/before.ms"
    for _ in $(seq "$rounds"); do
        cpu_ms "$copy" "$file" >> "$work/copy.ms"
        cpu_ms "$gen" "$kind" "$file" --quiet >> "$work/gen.ms"
        [ -n "$before" ] && cpu_ms "$before" "$kind" "$file" --quiet >> "$work/before.ms"
    done
    f=$(median < "$work/copy.ms")
    g=$(median < "$work/gen.ms")
    m=$(peak_kib "$gen" "$kind" "$file" --quiet)
    line=$(awk -v n="$name" -v s="$size" -v g="$g" -v f="$f" -v m="$m" -v b="$base_kib" 'BEGIN {
        if (f < 1) f = 1; if (g < 1) g = 1
        printf "%-20s %7.0f MB %7.0f MB/s %7.0f MB/s %8.2fx %9.2fx", n, s / 1e6, s / (g * 1e3), s / (f * 1e3),
            g / f, (m - b) * 1024 / s }')
    if [ -n "$before" ]; then
        bg=$(median < "$work/before.ms")
        bm=$(peak_kib "$before" "$kind" "$file" --quiet)
        line+=$(awk -v s="$size" -v g="$bg" -v f="$f" -v m="$bm" -v b="$base_kib" 'BEGIN {
            if (f < 1) f = 1; if (g < 1) g = 1
            printf " %7.0f MB/s %8.2fx %9.2fx", s / (g * 1e3), g / f, (m - b) * 1024 / s }')
        cmp -s <("$gen" "$kind" "$file" --quiet) <("$before" "$kind" "$file" --quiet) || line+="  OUTPUT DIFFERS"
    fi
    echo "$line"
    rm -f "$file"
done
