#!/bin/sh
# Installs what the build and the tests need on Debian 12: the packages of
# scripts/packages.txt (only those missing), the pinned script libraries and
# the pinned page-script linter.
# Works as root or as a user with sudo, from any folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi

missing=""
for pkg in $(grep -v '^#' "$here/packages.txt" | tr -s ' \n' '\n'); do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $pkg"
    fi
done
# Debian's nodejs comes without npm; other builds of it bring their own.
if ! command -v npm >/dev/null 2>&1; then
    missing="$missing npm"
fi
if [ -n "$missing" ]; then
    echo "setup: installing$missing"
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

"$here/fetch-script-libraries.sh" "$top/.deps/script-libraries"

# ESLint and its dependencies exactly as tools/eslint/package-lock.json pins
# them (integrity hashes checked by npm ci); again only when the lock changed.
lint="$top/tools/eslint"
stamp="$lint/node_modules/.lock-sha512"
lock_sum=$(sha512sum "$lint/package-lock.json" | cut -d' ' -f1)
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$lock_sum" ]; then
    echo "setup: installing the page-script linter"
    (cd "$lint" && npm ci --no-audit --no-fund --ignore-scripts)
    echo "$lock_sum" > "$stamp"
fi
