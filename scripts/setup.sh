#!/bin/sh
# Installs what the build and the tests need on Debian 12: the packages of
# scripts/packages.txt (only those missing) and the pinned script libraries.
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
if [ -n "$missing" ]; then
    echo "setup: installing$missing"
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

"$here/fetch-script-libraries.sh" "$top/.deps/script-libraries"
