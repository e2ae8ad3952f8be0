#!/usr/bin/env bash
# Peak memory of quillon-gen against the size of its input, for inputs that stress different
# parts of the reading: one large text, many rows (animation rows of about 60 bytes, bare image
# names, billboard positions), many keys (repeated) and a list of empty lists.
#   bench/quillon_gen_memory.sh [BUILD_DIR]     (a release build: RelWithDebInfo or Release)
#   SIZES="10" bench/quillon_gen_memory.sh       (only these sizes, in MB; default 1 10 100)
#   INPUTS="rows" bench/quillon_gen_memory.sh    (only these inputs; default text rows bare billboard
#                                                keys lists)
# Peak memory is the maximum resident set size that /usr/bin/time -v reports.
set -euo pipefail
build=${1:-build}
gen="$build/quillon-gen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

repeat() {  # repeat TEXT COUNT: the text COUNT times
    yes "$1" | head -n "$2" | tr -d '\n'
}

make_input() {  # make_input NAME MB: writes $work/NAME.json of about MB megabytes
    local name=$1 mb=$2 file="$work/$1.json"
    case $name in
    text)
        { printf '{"width":"400","height":"75","text":"'; head -c $((mb * 1000 * 1000)) /dev/zero | tr '\0' q
          printf '"}'; } > "$file" ;;
    rows)  # rows of about 60 bytes, at most the list limit
        local rows=$((mb * 1000 * 1000 / 60)); [ "$rows" -gt 1000000 ] && rows=1000000
        { printf '{"width":"400","height":"300","images":['
          repeat '{"imageFile":"frame.gif","pause":"100","url":"http://a.example/"},' $((rows - 1))
          printf '"last.gif"]}'; } > "$file" ;;
    bare)  # rows that are bare image names, at most the list limit
        local rows=$((mb * 1000 * 1000 / 12)); [ "$rows" -gt 1000000 ] && rows=1000000
        { printf '{"width":"400","height":"300","images":['
          repeat '"frame.gif",' $((rows - 1))
          printf '"last.gif"]}'; } > "$file" ;;
    billboard)  # an image name and its link, target and direction for each position
        local rows=$((mb * 1000 * 1000 / 90)); [ "$rows" -gt 1000000 ] && rows=1000000
        { printf '{"width":"400","height":"60","images":['
          repeat '"frame.gif",' $((rows - 1))
          printf '"last.gif"],"imageSettings":['
          repeat '{"url":"http://a.example/","target":"_top","direction":"From left to right"},' $((rows - 1))
          printf '{}]}'; } > "$file" ;;
    keys)  # one key given again and again
        { printf '{"width":"400","height":"75","text":"a",'
          repeat '"text":"abcdef",' $((mb * 1000 * 1000 / 16))
          printf '"text":"z"}'; } > "$file" ;;
    lists)  # rows that are empty lists: refused once the list limit is passed
        { printf '{"images":['; repeat '[],' $((mb * 1000 * 1000 / 3)); printf '[]]}'; } > "$file" ;;
    esac
    echo "$file"
}

kind_of() { case $1 in text|keys) echo swirly ;; billboard) echo billboard ;; *) echo animation ;; esac; }

printf '%-6s %10s %12s %8s %6s\n' input "size MB" "peak RSS MB" "x size" exit
for name in ${INPUTS:-text rows bare billboard keys lists}; do
    for mb in ${SIZES:-1 10 100}; do
        case $name-$mb in rows-100|bare-100|billboard-100) continue ;; esac  # the list limit caps rows
        file=$(make_input "$name" "$mb")
        bytes=$(stat -c %s "$file")
        set +e
        /usr/bin/time -v "$gen" "$(kind_of "$name")" "$file" --quiet > /dev/null 2> "$work/time.txt"
        status=$?
        set -e
        peak_kb=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt")
        awk -v n="$name" -v b="$bytes" -v k="$peak_kb" -v s="$status" 'BEGIN {
            printf "%-6s %10.1f %12.1f %8.2f %6d\n", n, b / 1e6, k * 1024 / 1e6, k * 1024 / b, s }'
        rm -f "$file"
    done
done
