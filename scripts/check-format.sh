#!/bin/sh
# Fails on C++ sources that clang-format would change and on committed text
# files that break .editorconfig (final newline, trailing whitespace, tab
# indentation). scripts/format.sh mends the first kind.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/format-files.sh"
cd "$top"
failed=0

status=0
output=$(cpp_sources | xargs -r "$clang_format" --dry-run --Werror 2>&1) || status=$?
unformatted=$(echo "$output" | grep -aE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' \
    | cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
    echo "Not formatted (run scripts/format.sh):"
    echo "$unformatted" | sed 's/^/  /'
    failed=1
elif [ "$status" -ne 0 ]; then
    echo "$output"
    failed=1
fi

# Text files under the rules of .editorconfig's [*] section, less the
# sections that unset them; tab_indented are its indent_style = tab section.
text_files() {
    git ls-files | grep -vE '\.(png|ico|jpg|gif|pdf|ttf|requires|ncx)$' | grep -v '/data/' || true
}
tab_indented='^(resources/help/.*\.html|resources/help/help-style\.css\.in|resources/css/template-kids-style\.css\.in)$'
report() {
    if [ -n "$2" ]; then
        echo "$1:"
        echo "$2" | sed 's/^/  /'
        failed=1
    fi
}

files=$(text_files)
report "No newline at the end" "$(echo "$files" | while IFS= read -r f; do
    if [ -s "$f" ] && [ "$(tail -c1 "$f" | od -An -tx1 | tr -d ' ')" != 0a ]; then echo "$f"; fi
done)"
report "Trailing whitespace" "$(echo "$files" | grep -v '\.ts$' | xargs -r -d '\n' grep -nE '[[:space:]]+$' || true)"
report "Indented with tabs" "$(echo "$files" | grep -vE "$tab_indented" | xargs -r -d '\n' grep -nP '^ *\t' || true)"

exit "$failed"
