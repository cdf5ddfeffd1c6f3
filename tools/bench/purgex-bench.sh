#!/bin/sh
# Times purgex on a generated compiled book beside cp of the same file.
#   tools/bench/purgex-bench.sh [BUILD_DIR] [MEGABYTES] [RUNS] [OTHER_PURGEX] [BOOK_DIR]
# Two books are measured: one whose content is text and pictures, and one with
# video and audio records as well (their files are exported and added to the
# archive). The book stays in the page cache; cp and purgex alternate run by
# run (the order swaps every round) and each figure is the median of RUNS.
# OTHER_PURGEX, another build of purgex (an earlier version, say), is timed in
# the same rounds, so that both versions meet the same load.
# BOOK_DIR puts the book in another folder than the outputs: one on another
# file system (a tmpfs such as /dev/shm) makes the kernel refuse to copy
# between the two, so that cp and purgex both copy through their own writes.
# The load average is printed before and after.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$here/median.sh"
build=${1:-$top/build}
megabytes=${2:-200}
runs=${3:-7}
other=${4:-}
bin="$build/bin"
work=$(mktemp -d)
books=$work
[ -n "${5:-}" ] && books=$(mktemp -d "$5/purgex-bench.XXXXXX")
trap 'rm -rf "$work" "$books"' EXIT
book="$books/book.pebo"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); book in $(df --output=fstype "$books" | tail -1), outputs in $(df --output=fstype "$work" | tail -1)"

now() { date +%s%N; }

# ms COMMAND...: milliseconds one run takes, outputs removed first
ms() {
    rm -rf "$work/out" "$work/copy.pebo"
    sync
    start=$(now)
    "$@" > /dev/null
    end=$(now)
    echo $(( (end - start) / 1000000 ))
}

# round: one run of each side, in the order given
round() {
    for side in "$@"; do
        case $side in
        cp) ms cp "$book" "$work/copy.pebo" >> "$work/cp.times" ;;
        purgex) ms "$bin/purgex" "$book" "-outdir=$work/out" >> "$work/purgex.times" ;;
        other) ms "$other" "$book" "-outdir=$work/out" >> "$work/other.times" ;;
        esac
    done
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'
}

for variant in pictures media; do
    extra=""
    [ "$variant" = media ] && extra=media
    "$bin/purgex_makebook" big "$book" "$megabytes" $extra
    size=$(stat -c %s "$book")
    cat "$book" > /dev/null
    : > "$work/cp.times"
    : > "$work/purgex.times"
    : > "$work/other.times"
    sides="cp purgex"
    [ -n "$other" ] && sides="$sides other"
    reversed=$(echo "$sides" | tr ' ' '\n' | tac | tr '\n' ' ')
    n=1
    while [ "$n" -le "$runs" ]; do
        if [ $((n % 2)) -eq 1 ]; then round $sides; else round $reversed; fi
        n=$((n + 1))
    done
    cp_ms=$(median < "$work/cp.times")
    purgex_ms=$(median < "$work/purgex.times")
    line="$variant book, $size bytes, median of $runs: cp ${cp_ms} ms, purgex ${purgex_ms} ms, ratio $(ratio "$purgex_ms" "$cp_ms")"
    if [ -n "$other" ]; then
        other_ms=$(median < "$work/other.times")
        line="$line; other purgex ${other_ms} ms, ratio $(ratio "$other_ms" "$cp_ms")"
    fi
    echo "$line"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
