#!/bin/sh
# Builds the suites that open and close design views, windows and pages, with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang, Debug), into
# <repo>/build-sanitize (or $STORYLOOM_SANITIZE_BUILD_DIR), and runs them.
# Any finding stops its test, which then fails; the script exits non-zero.
# Extra arguments go to ctest. Run scripts/setup.sh once before.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=${STORYLOOM_SANITIZE_BUILD_DIR:-$top/build-sanitize}

cxx=$(command -v clang++-14 || command -v clang++ || true)
cc=$(command -v clang-14 || command -v clang || true)
if [ -z "$cxx" ] || [ -z "$cc" ]; then
    echo "sanitize: clang is missing (package clang)" >&2
    exit 1
fi

suites="tst_vlnetworkaccessmanager tst_vlqwebview
tst_designview tst_kidsbookdesignview tst_comicdesignview
tst_mangadesignview tst_designviewtab tst_unsavedchanges tst_mainwindow"

# The build runs instrumented tools too (the guide's printer); the toolkit's
# caches they leave at exit are not findings.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export ASAN_OPTIONS

if [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$build/build.ninja" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DSTORYLOOM_SANITIZE=ON
fi
targets=""
for suite in $suites; do
    targets="$targets --target $suite"
done
cmake --build "$build" $targets

pattern="^($(echo $suites | tr ' ' '|'))\$"
cd "$build"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --output-on-failure -j "$jobs" -R "$pattern" "$@"
