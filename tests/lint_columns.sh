#!/usr/bin/env bash
# tests/lint_columns.sh SOURCE_DIR
# The C++ sources keep to the 120 columns of .clang-format: every C++ file
# (.cpp, .hpp, .cc, .h) in every folder of the tree, found rather than
# listed, so that a new folder is covered; not those in a build tree (a
# folder with a CMakeCache.txt, such as build/), in node_modules or in
# .git. A column is a character, as an editor counts UTF-8.
set -euo pipefail
cd "$1"
prune=(-name .git -o -name node_modules)
while IFS= read -r -d '' cache; do
    prune+=(-o -path "$(dirname "$cache")")
done < <(find . -name node_modules -prune -o -name CMakeCache.txt -print0)
sources=()
while IFS= read -r -d '' source; do
    sources+=("$source")
done < <(find . \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.cc' -o -name '*.h' \) \
    -print0)
[ ${#sources[@]} -gt 0 ] || { echo "no C++ source found under $1" >&2; exit 1; }
if long=$(LC_ALL=C.UTF-8 grep -HnE '^.{121,}' "${sources[@]}"); then
    echo "lines longer than 120 columns:" >&2
    printf '%s\n' "$long" | cut -c1-160 >&2
    exit 1
fi
folders=$(printf '%s\0' "${sources[@]}" | xargs -0 dirname | sed 's|^\./||' | sort -u | tr '\n' ' ')
echo "${#sources[@]} C++ sources keep to 120 columns, in $folders"
