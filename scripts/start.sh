#!/bin/sh
# Sets up, builds and starts Storyloom.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=${STORYLOOM_BUILD_DIR:-$top/build}
"$here/setup.sh"
"$here/build.sh" --target TZRA
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Storyloom is built at $build/bin/TZRA, but this session has no display."
    echo "Start it from a desktop session, or without one under a virtual display:"
    echo "    xvfb-run $build/bin/TZRA        (package xvfb)"
    echo "or headless: QT_QPA_PLATFORM=offscreen $build/bin/TZRA"
    exit 0
fi
exec "$build/bin/TZRA" "$@"
