#!/bin/sh
# Configures and builds the project into <repo>/build (or $STORYLOOM_BUILD_DIR).
# Extra arguments are passed to the build tool (for example a target name).
# STORYLOOM_WERROR=ON or OFF in the environment sets warnings as errors.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=${STORYLOOM_BUILD_DIR:-$top/build}
# A configure that failed leaves its cache but no build files: run it again.
if [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$build/build.ninja" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ -n "${STORYLOOM_WERROR:-}" ] \
    && ! grep -qx "STORYLOOM_WERROR:BOOL=$STORYLOOM_WERROR" "$build/CMakeCache.txt"; then
    cmake "$build" -DSTORYLOOM_WERROR="$STORYLOOM_WERROR"
fi
cmake --build "$build" "$@"
