#!/bin/sh
# Sets up, builds and runs every test; exits non-zero on any failure.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=${STORYLOOM_BUILD_DIR:-$top/build}
"$here/setup.sh"
STORYLOOM_WERROR=${STORYLOOM_WERROR:-ON} "$here/build.sh"
cd "$build"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --output-on-failure -j "$jobs" "$@"
# Then the suites that close views and pages, built again with the sanitizers;
# not when ctest was given a choice of tests.
if [ "$#" -eq 0 ]; then
    "$here/sanitize.sh"
fi
