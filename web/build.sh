#!/usr/bin/env bash
# web/build.sh SOURCE_DIR OUT_DIR
# Builds the lesson's web page into OUT_DIR: the model compiled to
# WebAssembly with Debian's emscripten, in one file (model.js, the module
# inlined) so that the page opens from file:// too, beside the page's own
# HTML, CSS and JavaScript.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)

# Debian's emscripten runs its own tools on node, which finds their modules
# only here.
export NODE_PATH=/usr/share/nodejs
# With exceptions on, the model's own message for a refused value reaches
# the page.
em++ -std=c++17 -O2 -fexceptions -Wall -Wextra -Werror \
    -I"$source_dir/model" -I"$source_dir/harness" -I"$source_dir/tools" \
    "$source_dir/web/model_api.cpp" "$source_dir/model/cone_model.cpp" "$source_dir/harness/image.cpp" \
    "$source_dir/tools/variant_options.cpp" \
    --bind -sSINGLE_FILE -sMODULARIZE -sEXPORT_NAME=createLitconeModel -sALLOW_MEMORY_GROWTH \
    -sENVIRONMENT=web,node -o "$out/model.js"
cp "$source_dir/web/index.html" "$source_dir/web/page.js" "$source_dir/web/fixed_function.js" \
    "$source_dir/web/style.css" "$out/"
