#!/usr/bin/env bash
# tests/web/committed_test.sh SOURCE_DIR BUILT_PAGE
# The page committed under docs/web is the page built now: every file that
# web/files.txt names is the same, and docs/web holds no other file.
set -euo pipefail
source_dir=$1 built=$2
files=$(sed -e '/^#/d' -e '/^$/d' "$source_dir/web/files.txt")
for file in $files; do
    cmp -s "$built/$file" "$source_dir/docs/web/$file" ||
        { echo "docs/web/$file is not the page built now: script/refresh remakes it"; exit 1; }
done
(cd "$source_dir/docs/web" && find . -type f -printf '%P\n') | while read -r file; do
    grep -qxF -- "$file" <<<"$files" ||
        { echo "docs/web/$file is not a file of the page (web/files.txt): script/refresh removes it"; exit 1; }
done
echo "docs/web is the page built now"
