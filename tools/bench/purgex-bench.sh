#!/bin/sh
# Times purgex on a generated compiled book beside cp of the same file.
#   tools/bench/purgex-bench.sh [BUILD_DIR] [MEGABYTES] [RUNS]
# Two books are measured: one whose content is text and pictures, and one with
# video and audio records as well (their files are exported and added to the
# archive). Each figure is the best of RUNS runs with the book in the page cache.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${1:-$top/build}
megabytes=${2:-200}
runs=${3:-3}
bin="$build/bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }

best() {
    # best COMMAND...: the shortest of $runs runs, in milliseconds
    shortest=""
    i=0
    while [ "$i" -lt "$runs" ]; do
        rm -rf "$work/out" "$work/copy.pebo"
        sync
        start=$(now)
        "$@" > /dev/null
        end=$(now)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$shortest" ] || [ "$ms" -lt "$shortest" ]; then shortest=$ms; fi
        i=$((i + 1))
    done
    echo "$shortest"
}

for variant in pictures media; do
    extra=""
    [ "$variant" = media ] && extra=media
    "$bin/purgex_makebook" big "$work/book.pebo" "$megabytes" $extra
    size=$(stat -c %s "$work/book.pebo")
    cat "$work/book.pebo" > /dev/null
    cp_ms=$(best cp "$work/book.pebo" "$work/copy.pebo")
    purgex_ms=$(best "$bin/purgex" "$work/book.pebo" "-outdir=$work/out")
    ratio=$(awk -v a="$purgex_ms" -v b="$cp_ms" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }')
    echo "$variant book, $size bytes: cp ${cp_ms} ms, purgex ${purgex_ms} ms, ratio ${ratio}"
done
