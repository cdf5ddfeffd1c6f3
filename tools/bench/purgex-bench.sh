#!/bin/sh
# Times purgex on a generated compiled book beside cp of the same file.
#   tools/bench/purgex-bench.sh [BUILD_DIR] [MEGABYTES] [RUNS]
# Two books are measured: one whose content is text and pictures, and one with
# video and audio records as well (their files are exported and added to the
# archive). The book stays in the page cache; cp and purgex alternate run by
# run (the order swaps every round) and each figure is the median of RUNS.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$here/median.sh"
build=${1:-$top/build}
megabytes=${2:-200}
runs=${3:-7}
bin="$build/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

for variant in pictures media; do
    extra=""
    [ "$variant" = media ] && extra=media
    "$bin/purgex_makebook" big "$work/book.pebo" "$megabytes" $extra
    size=$(stat -c %s "$work/book.pebo")
    cat "$work/book.pebo" > /dev/null
    : > "$work/cp.times"
    : > "$work/purgex.times"
    round=1
    while [ "$round" -le "$runs" ]; do
        if [ $((round % 2)) -eq 1 ]; then
            ms cp "$work/book.pebo" "$work/copy.pebo" >> "$work/cp.times"
            ms "$bin/purgex" "$work/book.pebo" "-outdir=$work/out" >> "$work/purgex.times"
        else
            ms "$bin/purgex" "$work/book.pebo" "-outdir=$work/out" >> "$work/purgex.times"
            ms cp "$work/book.pebo" "$work/copy.pebo" >> "$work/cp.times"
        fi
        round=$((round + 1))
    done
    cp_ms=$(median < "$work/cp.times")
    purgex_ms=$(median < "$work/purgex.times")
    ratio=$(awk -v a="$purgex_ms" -v b="$cp_ms" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }')
    echo "$variant book, $size bytes, median of $runs: cp ${cp_ms} ms, purgex ${purgex_ms} ms, ratio ${ratio}"
done
