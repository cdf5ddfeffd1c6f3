#!/bin/sh
# Reformats the C++ sources in place with clang-format 14 and .clang-format.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/format-files.sh"
cd "$top"
cpp_sources | xargs -r "$clang_format" -i
