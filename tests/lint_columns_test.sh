#!/usr/bin/env bash
# tests/lint_columns_test.sh SOURCE_DIR WORK_DIR
# What the 120-column lint (tests/lint_columns.sh) holds to, on small trees
# made in WORK_DIR: a long line fails in any folder, also one that no list
# names, and is named with its file and line; 120 columns pass, counted in
# characters, not UTF-8's bytes; a build tree, node_modules and .git are
# not the project's sources.
set -euo pipefail
lint="$1/tests/lint_columns.sh" work=$2
trap 'rm -rf "$work"' EXIT
fail() { echo "lint_columns: $*" >&2; exit 1; }
columns() { printf "%${1}s\n" '' | sed "s/ /${2:-x}/g"; }

# name | expected (pass, or the place the failure names) | files to make: PATH=COLUMNS[:CHARACTER]
rows=(
    "a_new_folder|newroom/a.cpp:2|src/main.cpp=80 newroom/a.cpp=10,121"
    "a_header_at_the_top|long.hpp:1|long.hpp=121 src/main.cpp=80"
    "an_h_and_a_cc_file|x/y/z.h:1|x/y/z.h=200 x/w.cc=120"
    "exactly_120_columns|pass|src/main.cpp=120 model/m.hpp=120"
    "120_characters_of_two_bytes_each|pass|src/main.cpp=120:×"
    "121_characters_of_two_bytes_each|src/main.cpp:1|src/main.cpp=121:×"
    "a_build_tree_is_left_out|pass|src/main.cpp=80 out/CMakeCache.txt=1 out/gen/x.cpp=300"
    "node_modules_and_git_are_left_out|pass|src/main.cpp=80 web/node_modules/a/b.h=300 .git/x.cpp=300"
    "no_source_at_all|no C++ source|README.md=300"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name expected files <<<"$row"
    tree="$work/$name"
    rm -rf "$tree" && mkdir -p "$tree"
    for file in $files; do
        path=${file%%=*} spec=${file#*=}
        widths=${spec%%:*} character=x
        [ "$spec" = "$widths" ] || character=${spec#*:}
        mkdir -p "$tree/$(dirname "$path")"
        for width in ${widths//,/ }; do columns "$width" "$character"; done >"$tree/$path"
    done
    status=0
    said=$("$lint" "$tree" 2>&1) || status=$?
    if [ "$expected" = pass ]; then
        [ $status -eq 0 ] || fail "$name: expected the lint to pass, it said: $said"
    else
        [ $status -eq 1 ] || fail "$name: expected the lint to fail with status 1, got $status: $said"
        case $said in *"$expected"*) ;; *) fail "$name: expected the failure to name $expected, it said: $said" ;; esac
    fi
done
echo "lint_columns: ${#rows[@]} trees as expected"
