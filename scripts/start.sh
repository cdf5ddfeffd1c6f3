#!/bin/sh
# Sets up, builds and starts Storyloom.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=${STORYLOOM_BUILD_DIR:-$top/build}
"$here/setup.sh"
"$here/build.sh" --target TZRA --target PellixPreviewer

# Until a previewer is installed, the stand-in beside the program takes its
# place: it is recorded where the previewer's installer would record itself.
registry="${XDG_CONFIG_HOME:-$HOME/.config}/Corvex/TZRA-registry.ini"
location_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\PellixPreviewer\InstallLocation='
if ! grep -qF "$location_key" "$registry" 2>/dev/null; then
    case "$build/bin" in
    *[!A-Za-z0-9/._+-]*)
        echo "start: not recording the previewer stand-in: $build/bin holds characters the settings file would need escaped." ;;
    *)
        mkdir -p "$(dirname "$registry")"
        printf '\n[HKEY_CURRENT_USER]\n%s%s\n' "$location_key" "$build/bin" >> "$registry" ;;
    esac
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Storyloom is built at $build/bin/TZRA, but this session has no display."
    echo "Start it from a desktop session, or without one under a virtual display:"
    echo "    xvfb-run $build/bin/TZRA        (package xvfb)"
    echo "or headless: QT_QPA_PLATFORM=offscreen $build/bin/TZRA"
    exit 0
fi
exec "$build/bin/TZRA" "$@"
