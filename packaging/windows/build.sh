#!/usr/bin/env bash
# packaging/windows/build.sh SOURCE_DIR BUILD_DIR
# Builds litcone.exe for 64-bit Windows with the mingw-w64 cross compiler,
# linked with a static freeglut built from Debian's own source package of the
# freeglut that the Linux build uses. The source is fetched with apt through
# a private state directory in BUILD_DIR, from deb-src twins of the system's
# own package sources, without changing the system's apt configuration.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build=$(mkdir -p "$2" && cd "$2" && pwd)

version=$(dpkg-query -W -f='${source:Version}' libglut-dev)
freeglut_src="$build/freeglut-$version"
if [ ! -f "$freeglut_src/CMakeLists.txt" ]; then
    state="$build/apt"
    rm -rf "$state" "$freeglut_src"
    mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/sources.d" "$build/download"
    # The system's entries, each as its deb-src twin.
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$state/sources.d/twins.list"
    done
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$state/sources.d/$(basename "$sources")"
    done
    apt=(apt-get -q -o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
        -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$state/sources.d")
    # Sources that offer no deb-src only warn; what counts is whether the
    # package itself can be had.
    "${apt[@]}" update >"$build/apt-update.log" 2>&1 || true
    if ! (cd "$build/download" && "${apt[@]}" source "freeglut=$version" >"$build/apt-source.log" 2>&1); then
        echo "cannot fetch freeglut's source package $version from Debian (see $build/apt-source.log)." >&2
        echo "The Windows build needs it: allow access to Debian's package mirrors, or unpack freeglut $version's" >&2
        echo "source into $freeglut_src and run again." >&2
        exit 1
    fi
    mv "$build/download/freeglut-"*/ "$freeglut_src"
fi

toolchain="$source_dir/cmake/mingw-w64-x86_64.cmake"
cmake -S "$freeglut_src" -B "$build/freeglut-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON -DFREEGLUT_BUILD_DEMOS=OFF \
    -DFREEGLUT_REPLACE_GLUT=ON -DCMAKE_INSTALL_PREFIX="$build/freeglut" >"$build/freeglut-configure.log" 2>&1 ||
    { echo "freeglut's Windows build could not be configured (see $build/freeglut-configure.log)" >&2; exit 1; }
cmake --build "$build/freeglut-build" --parallel >"$build/freeglut-build.log" 2>&1 ||
    { echo "freeglut's Windows build failed (see $build/freeglut-build.log)" >&2; exit 1; }
cmake --install "$build/freeglut-build" >/dev/null

# The program alone, with the same warnings as errors as the Linux build.
cmake -S "$source_dir" -B "$build/litcone" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$build/freeglut" -DLITCONE_STATIC_GLUT=ON -DBUILD_TESTING=OFF -DLITCONE_TOOLS=OFF \
    -DLITCONE_WARNINGS_AS_ERRORS=ON >"$build/litcone-configure.log" 2>&1 ||
    { echo "litcone's Windows build could not be configured (see $build/litcone-configure.log)" >&2; exit 1; }
cmake --build "$build/litcone" --parallel --target litcone >"$build/litcone-build.log" 2>&1 ||
    { cat "$build/litcone-build.log" >&2; echo "litcone's Windows build failed" >&2; exit 1; }
echo "$build/litcone/litcone.exe"
