#!/usr/bin/env bash
# windows_objects.sh SOURCE_DIR GLUT_HEADERS OUT_DIR WARNING_FLAGS
# Compiles the program's three sources for 64-bit Windows with the
# mingw-w64 cross compiler, against freeglut's public headers (taken from
# GLUT_HEADERS/GL) and the cross compiler's own GL and GLU headers, and
# checks that each object is a Windows (PE) x86-64 object. There is no
# Windows freeglut library to link against, so it stops at the objects.
set -euo pipefail
source=$1 glut=$2 out=$3
read -r -a warnings <<<"$4"
compiler=x86_64-w64-mingw32-g++

command -v "$compiler" >/dev/null || { echo "$compiler not found (package g++-mingw-w64-x86-64)" >&2; exit 1; }
# Only freeglut's headers: the rest of the host's include directory is for Linux.
mkdir -p "$out/include/GL"
cp "$glut"/GL/glut.h "$glut"/GL/freeglut*.h "$out/include/GL/"

for unit in main scene view; do
    if ! "$compiler" -std=c++17 "${warnings[@]}" -Werror -I"$out/include" \
            -c "$source/src/$unit.cpp" -o "$out/$unit.obj" 2>"$out/$unit.log"; then
        echo "$compiler: src/$unit.cpp failed; first diagnostic: $(grep -m1 -E 'error|warning' "$out/$unit.log")" >&2
        exit 1
    fi
    format=$(x86_64-w64-mingw32-objdump -f "$out/$unit.obj" | grep -o 'file format [a-z0-9-]*')
    if [ "$format" != "file format pe-x86-64" ]; then
        echo "src/$unit.cpp: expected a pe-x86-64 object, got $format" >&2
        exit 1
    fi
    echo "src/$unit.cpp -> $out/$unit.obj ($format)"
done
