# Sourced by format.sh and check-format.sh: the files they cover and the
# clang-format they run. Sets top and clang_format.
top=$(cd "$here/.." && pwd)

# The version is pinned: another clang-format lays the same code out differently.
clang_format=$(command -v clang-format-14 || true)
if [ -z "$clang_format" ]; then
    echo "clang-format-14 is missing: run scripts/setup.sh" >&2
    exit 1
fi

cpp_sources() {
    git -C "$top" ls-files -- '*.cpp' '*.h' \
        | grep -E '^(foundation|model|designview|creation|services|app|tests|tools|purgex)/' \
        | grep -v '/data/' || true
}
