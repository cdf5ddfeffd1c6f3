#!/bin/sh
# Lints the page scripts and their test cases with the pinned ESLint
# (tools/eslint, installed by scripts/setup.sh).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
eslint="$top/tools/eslint/node_modules/eslint/bin/eslint.js"
if [ ! -f "$eslint" ]; then
    echo "ESLint is missing: run scripts/setup.sh" >&2
    exit 1
fi
cd "$top"
exec node "$eslint" --config tools/eslint/eslint.config.js --max-warnings 0 resources/js tests
