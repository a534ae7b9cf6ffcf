#!/usr/bin/env bash
# build_with.sh NAME SOURCE_DIR BINARY_DIR [CMAKE_ARGUMENT ...]
# Configures and builds the program alone (no tests), with warnings as
# errors, in BINARY_DIR. On failure, names the build and its first
# diagnostic; the whole output is kept in BINARY_DIR/build.log.
set -euo pipefail
name=$1 source=$2 binary=$3
shift 3

mkdir -p "$binary"
log="$binary/build.log"
if ! { cmake -S "$source" -B "$binary" -DBUILD_TESTING=OFF -DLITCONE_WARNINGS_AS_ERRORS=ON "$@" &&
       cmake --build "$binary" --target litcone; } >"$log" 2>&1; then
    first=$(grep -m1 -E 'error|warning' "$log" || tail -n1 "$log")
    echo "$name: the build failed; first diagnostic: $first (whole output: $log)" >&2
    exit 1
fi
echo "$name: built $binary/litcone"
