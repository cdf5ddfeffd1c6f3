#!/bin/sh
# Start-up time of TZRA beside a minimal Qt program with a web view
# (webviewbaseline), both showing a maximized window:
#   tools/bench/startup-bench.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]
# Runs under one Xvfb of its own, alternating the two programs (the order
# swaps every round), each run with a fresh HOME and XDG folders. With
# OTHER_BUILD_DIR, that build's TZRA runs in every round too (before and
# after a change in one sitting): the three rotate their order each round. Each time
# runs from the start of the process to the mapping of its first window
# (startupprobe waits for the X server's map event). One warm-up run of each
# is not counted. Prints the medians and their ratio, and the shared objects
# each program loads.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$here/median.sh"
build=${1:-$top/build}
runs=${2:-15}
other=${3:-}
bin="$build/bin"
for program in TZRA webviewbaseline startupprobe; do
    if [ ! -x "$bin/$program" ]; then
        echo "startup-bench: $bin/$program is missing; build the project first" >&2
        exit 2
    fi
done
if [ -n "$other" ] && [ ! -x "$other/bin/TZRA" ]; then
    echo "startup-bench: $other/bin/TZRA is missing" >&2
    exit 2
fi
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number that is free.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
while [ ! -e "/tmp/.X11-unix/X$display" ]; do
    i=$((i + 1))
    if [ "$i" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "startup-bench: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 2
    fi
    sleep 0.1
done

# time PROGRAM: milliseconds to its first window, in a fresh home. PROGRAM
# is a name in BUILD_DIR/bin or an absolute path.
time_start() {
    home=$(mktemp -d "$work/home-XXXXXX")
    mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/runtime"
    chmod 700 "$home/runtime"
    env -u QT_QPA_PLATFORM DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" \
        TMPDIR="$home" "$bin/startupprobe" 60 "$(program_path "$1")"
    rm -rf "$home"
}

program_path() {
    case $1 in
    /*) echo "$1" ;;
    *) echo "$bin/$1" ;;
    esac
}

# Shared objects loaded once the window is up.
objects() {
    home=$(mktemp -d "$work/home-XXXXXX")
    env -u QT_QPA_PLATFORM DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$home" "$(program_path "$1")" > /dev/null 2>&1 &
    pid=$!
    DISPLAY=":$display" xdotool search --sync --onlyvisible --pid "$pid" > /dev/null
    count=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | sort -u | wc -l)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
    echo "$count"
}

time_start TZRA > /dev/null
time_start webviewbaseline > /dev/null
: > "$work/tzra"
: > "$work/baseline"
if [ -n "$other" ]; then
    other_tzra="$(cd "$other" && pwd)/bin/TZRA"
    time_start "$other_tzra" > /dev/null
    : > "$work/other"
    round=1
    while [ "$round" -le "$runs" ]; do
        # Each program goes first, second and third in turn.
        case $((round % 3)) in
        1) order="tzra other baseline" ;;
        2) order="other baseline tzra" ;;
        0) order="baseline tzra other" ;;
        esac
        for which in $order; do
            case $which in
            tzra) t=$(time_start TZRA); echo "$t" >> "$work/tzra" ;;
            other) o=$(time_start "$other_tzra"); echo "$o" >> "$work/other" ;;
            baseline) b=$(time_start webviewbaseline); echo "$b" >> "$work/baseline" ;;
            esac
        done
        echo "round $round: TZRA $t ms, other TZRA $o ms, baseline $b ms"
        round=$((round + 1))
    done
    tzra=$(median < "$work/tzra")
    theirs=$(median < "$work/other")
    baseline=$(median < "$work/baseline")
    echo "median of $runs: TZRA $tzra ms (ratio $(awk -v a="$tzra" -v b="$baseline" 'BEGIN { printf "%.2f", a / b }')), other TZRA $theirs ms (ratio $(awk -v a="$theirs" -v b="$baseline" 'BEGIN { printf "%.2f", a / b }')), baseline $baseline ms"
    echo "shared objects loaded: TZRA $(objects TZRA), other TZRA $(objects "$other_tzra"), baseline $(objects webviewbaseline)"
    exit 0
fi
round=1
while [ "$round" -le "$runs" ]; do
    if [ $((round % 2)) -eq 1 ]; then
        t=$(time_start TZRA); echo "$t" >> "$work/tzra"
        b=$(time_start webviewbaseline); echo "$b" >> "$work/baseline"
    else
        b=$(time_start webviewbaseline); echo "$b" >> "$work/baseline"
        t=$(time_start TZRA); echo "$t" >> "$work/tzra"
    fi
    echo "round $round: TZRA $t ms, baseline $b ms"
    round=$((round + 1))
done
tzra=$(median < "$work/tzra")
baseline=$(median < "$work/baseline")
ratio=$(awk -v a="$tzra" -v b="$baseline" 'BEGIN { printf "%.2f", a / b }')
echo "median of $runs: TZRA $tzra ms, baseline $baseline ms, ratio $ratio"
echo "shared objects loaded: TZRA $(objects TZRA), baseline $(objects webviewbaseline)"
