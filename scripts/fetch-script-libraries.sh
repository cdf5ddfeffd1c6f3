#!/bin/sh
# Fetches the script libraries listed in script-libraries.lock into the given
# folder, checks each tarball's SHA-512 and unpacks it to <folder>/<name>.
# Nothing fetched here is committed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dest=$1
mkdir -p "$dest/cache"

grep -v '^#' "$here/script-libraries.lock" | while read -r name version url sha; do
    [ -n "$name" ] || continue
    stamp="$dest/$name/.version"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version $sha" ]; then
        continue
    fi
    tarball="$dest/cache/$name-$version.tgz"
    if [ ! -f "$tarball" ] || ! echo "$sha  $tarball" | sha512sum -c --status; then
        echo "setup: fetching $name $version"
        curl -fsSL --retry 3 -o "$tarball.part" "$url"
        if ! echo "$sha  $tarball.part" | sha512sum -c --status; then
            rm -f "$tarball.part"
            echo "setup: $name $version does not match its pinned SHA-512" >&2
            exit 1
        fi
        mv "$tarball.part" "$tarball"
    fi
    rm -rf "$dest/$name"
    mkdir -p "$dest/$name"
    tar -xzf "$tarball" -C "$dest/$name" --strip-components=1
    echo "$version $sha" > "$stamp"
done
