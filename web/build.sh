#!/usr/bin/env bash
# web/build.sh SOURCE_DIR OUT_DIR
# Builds the lesson's web page into OUT_DIR: the model compiled to
# WebAssembly with Debian's emscripten, in one file (model.js, the module
# inlined) so that the page opens from file:// too, beside the page's own
# HTML, CSS and JavaScript (the files that web/files.txt names). Everything is made in a directory of its own
# beside OUT_DIR and each file renamed into place once all are complete, so
# that a page being built (or two builds at once) never leaves a part of a
# file; interrupted, the build stops at once, quietly, and leaves nothing.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
work=$(mktemp -d "$out.build.XXXXXX")
compiler=
stop() {
    trap - INT TERM
    [ -z "$compiler" ] || kill -TERM -- "-$compiler" 2>/dev/null || true
    [ -z "$compiler" ] || wait "$compiler" 2>/dev/null || true
    rm -rf "$work"
    exit 130
}
trap stop INT TERM
trap 'rm -rf "$work"' EXIT

# Debian's emscripten runs its own tools on node, which finds their modules
# only here. With exceptions on, the model's own message for a refused value
# reaches the page. The compiler runs in a session of its own (a terminal's
# Ctrl-C reaches only this script), ended with the build, and keeps its
# temporary files in the build's directory, which goes with it.
export NODE_PATH=/usr/share/nodejs TMPDIR="$work"
setsid em++ -std=c++17 -O2 -fexceptions -Wall -Wextra -Werror \
    -I"$source_dir" "$source_dir/web/model_api.cpp" "$source_dir"/{texts,model,picture,pose,options,measures,questions,figure}/*.cpp \
    --bind -sSINGLE_FILE -sMODULARIZE -sEXPORT_NAME=createLitconeModel -sALLOW_MEMORY_GROWTH \
    -sENVIRONMENT=web,node -o "$work/model.js" 2>"$work/compiler.log" &
compiler=$!
# What the compiler says is shown when it fails, not when it is stopped.
if ! wait "$compiler"; then
    cat "$work/compiler.log" >&2
    exit 1
fi
compiler=
files=$(sed -e '/^#/d' -e '/^$/d' "$source_dir/web/files.txt")
for file in $files; do
    if [ "$file" != model.js ]; then
        mkdir -p "$work/$(dirname "$file")"
        cp "$source_dir/web/$file" "$work/$file"
    fi
done
for file in $files; do
    mkdir -p "$out/$(dirname "$file")"
    mv -f "$work/$file" "$out/$file"
done
