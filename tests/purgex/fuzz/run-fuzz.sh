#!/bin/sh
# Runs the purgex fuzz target for a bounded time on generated seed books.
#   run-fuzz.sh MAKEBOOK FUZZER WORKDIR [SECONDS]
set -eu
makebook=$1
fuzzer=$2
work=$3
seconds=${4:-60}
rm -rf "$work"
mkdir -p "$work/seeds" "$work/corpus" "$work/tmp"
"$makebook" seeds "$work/seeds"
cd "$work"
TMPDIR="$work/tmp" "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$work/seeds"
