#!/usr/bin/env bash
# web/copy.sh FROM TO
# Copies the web page's files, those that web/files.txt names, from one copy
# of the page to another, as script/refresh makes docs/web from build/web:
# each is written whole through a temporary file beside it and renamed into
# place (tools/output_file.py), so that a copy stopped at any moment, or a
# write that fails, leaves each file as it was or whole. A file in TO that
# the manifest does not name (one the page no longer has) is removed.
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
from=$1 to=$2

files=$(sed -e '/^#/d' -e '/^$/d' "$web/files.txt")
for file in $files; do
    mkdir -p "$to/$(dirname "$file")"
    /usr/bin/python3 "$web/../tools/output_file.py" "$to/$file" <"$from/$file"
done
(cd "$to" && find . -type f -printf '%P\n') | while read -r file; do
    if ! grep -qxF -- "$file" <<<"$files"; then
        rm -f -- "${to:?}/$file"
        echo "removed $to/$file: web/files.txt does not name it"
    fi
done
