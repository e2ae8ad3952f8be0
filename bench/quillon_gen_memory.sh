#!/usr/bin/env bash
# Peak memory of quillon-gen against the size of its input, for inputs that stress different
# parts of the reading: one large text, many rows (animation rows of about 60 bytes, bare image
# names, billboard positions), many keys (repeated) and a list of empty lists; tiny rows (empty
# animation rows, one-letter names for the animation wizard and the billboard); and malformed
# settings made of little but structural characters ('{"text"' and colons, closing braces).
#   bench/quillon_gen_memory.sh [BUILD_DIR [BEFORE_QUILLON_GEN]]   (a release build)
# With a second quillon-gen (one built from an earlier commit) its peak is shown beside.
#   SIZES="10" bench/quillon_gen_memory.sh       (only these sizes, in MB; default 1 10 100)
#   INPUTS="rows" bench/quillon_gen_memory.sh    (only these inputs; default text rows bare billboard
#                                                keys lists empty wizard names colons braces)
# Peak memory is the maximum resident set size that /usr/bin/time -v reports.
set -eu  # no pipefail: `yes | head` ends yes with SIGPIPE
build=${1:-build}
gen="$build/quillon-gen"
before=${2:-}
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
    empty)  # animation rows that are empty objects, at most the list limit
        local rows=$((mb * 1000 * 1000 / 3)); [ "$rows" -gt 1000000 ] && rows=1000000
        { printf '{"width":"400","height":"300","images":['; repeat '{},' $((rows - 1)); printf '{}]}'; } > "$file" ;;
    wizard|names)  # one-letter image names for the animation wizard or the billboard
        local rows=$((mb * 1000 * 1000 / 4)); [ "$rows" -gt 1000000 ] && rows=1000000
        { printf '{"width":"400","height":"300","images":['; repeat '"a",' $((rows - 1)); printf '"a"]}'; } > "$file" ;;
    colons)  # a key and then nothing but colons: malformed
        { printf '{"text"'; head -c $((mb * 1000 * 1000)) /dev/zero | tr '\0' ':'; } > "$file" ;;
    braces)  # nothing but closing braces: malformed
        head -c $((mb * 1000 * 1000)) /dev/zero | tr '\0' '}' > "$file" ;;
    esac
    echo "$file"
}

kind_of() {
    case $1 in text|keys|colons|braces) echo swirly ;; billboard|names) echo billboard ;; wizard) echo animation-wizard ;;
    *) echo animation ;; esac
}

peak() {  # peak() PROGRAM KIND FILE: "peak-KiB status"
    set +e
    /usr/bin/time -v "$1" "$2" "$3" --quiet > /dev/null 2> "$work/time.txt"
    local status=$?
    set -e
    echo "$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt") $status"
}

printf '%-7s %10s %12s %8s %6s' input "size MB" "peak RSS MB" "x size" exit
[ -n "$before" ] && printf ' %12s %8s %6s' "before MB" "x size" exit
printf '\n'
for name in ${INPUTS:-text rows bare billboard keys lists empty wizard names colons braces}; do
    for mb in ${SIZES:-1 10 100}; do
        case $name-$mb in rows-100|bare-100|billboard-100|empty-10|empty-100|wizard-10|wizard-100|names-10|names-100)
            continue ;;  # the list limit caps rows
        esac
        file=$(make_input "$name" "$mb")
        bytes=$(stat -c %s "$file")
        read -r peak_kb status <<< "$(peak "$gen" "$(kind_of "$name")" "$file")"
        line=$(awk -v n="$name" -v b="$bytes" -v k="$peak_kb" -v s="$status" 'BEGIN {
            printf "%-7s %10.1f %12.1f %8.2f %6d", n, b / 1e6, k * 1024 / 1e6, k * 1024 / b, s }')
        if [ -n "$before" ]; then
            read -r peak_kb status <<< "$(peak "$before" "$(kind_of "$name")" "$file")"
            line+=$(awk -v b="$bytes" -v k="$peak_kb" -v s="$status" 'BEGIN {
                printf " %12.1f %8.2f %6d", k * 1024 / 1e6, k * 1024 / b, s }')
        fi
        echo "$line"
        rm -f "$file"
    done
done
