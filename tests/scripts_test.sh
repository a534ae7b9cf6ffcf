#!/usr/bin/env bash
# scripts_test.sh SOURCE_DIR WORK_DIR
# The scripts, run in a copy of the source tree in WORK_DIR as a user runs
# them: each prints its usage for --help, exits 0 and neither installs nor
# builds; each refuses what it does not take with status 2; a build that
# fails (configuring, compiling) is status 1 with the build's own message,
# for every script that builds; three script/explain at once after a source
# changed take turns at the build and all answer; the build's lock is not
# held while the tool runs; script/package --windows refuses a zip target
# that is not a regular file or a new path before it builds anything.
set -euo pipefail
source=$1 work=$2
copy=$work/tree
rm -rf "$work"
mkdir -p "$copy" "$work/spy"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "scripts: $*" >&2; exit 1; }
checked=0
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
unset DISPLAY

# What installing or building would run first, made to say it was run.
for command in dpkg-query apt-get cmake; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/ran"\nexit 1\n' "$command" "$work" >"$work/spy/$command"
    chmod +x "$work/spy/$command"
done
scripts="run snapshot explain bench package web refresh test build"
for script in $scripts; do
    rm -f "$work/ran"
    status=0
    PATH=$work/spy:$PATH "$copy/script/$script" --help >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 0 ] || fail "$script --help: expected status 0, got $status: $(cat "$work/err")"
    head -1 "$work/out" | grep -q "^script/$script" || fail "$script --help: expected its usage, got: $(head -3 "$work/out")"
    [ ! -e "$work/ran" ] || fail "$script --help: ran $(cat "$work/ran")"
    [ ! -e "$copy/build" ] || fail "$script --help: made build/"
    status=0
    PATH=$work/spy:$PATH "$copy/script/$script" --help >/dev/full 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$script --help >/dev/full: expected status 1, got $status"
    grep -q "No space left on device" "$work/err" || fail "$script --help >/dev/full: said: $(cat "$work/err")"
    checked=$((checked + 2))
done

# Words a script does not take, refused before any work.
for row in "test|-R picture" "refresh|docs" "web|--port 8000" "package|--deb" "package|--windows --deb" "build|"; do
    script=${row%%|*} words=${row#*|}
    rm -f "$work/ran"
    status=0
    # shellcheck disable=SC2086 # the words are split as a shell splits them
    PATH=$work/spy:$PATH "$copy/script/$script" $words >/dev/null 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$script $words: expected a refusal with status 2, got $status: $(cat "$work/err")"
    [ -s "$work/err" ] || fail "$script $words: refused without a word"
    [ ! -e "$work/ran" ] || fail "$script $words: ran $(cat "$work/ran")"
    checked=$((checked + 1))
done

# A build that cannot be configured: status 1 and CMake's message, for
# every script that builds with CMake.
cp "$copy/CMakeLists.txt" "$work/CMakeLists.txt"
echo 'message(FATAL_ERROR "configured to fail")' >>"$copy/CMakeLists.txt"
for row in "run|" "snapshot|out.png" "explain|" "bench|--parts model" "package|" "package|--windows" "refresh|" "test|"; do
    script=${row%%|*} words=${row#*|}
    status=0
    # shellcheck disable=SC2086
    (cd "$work" && "$copy/script/$script" $words) >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$script $words, configuring fails: expected status 1, got $status: $(cat "$work/err")"
    grep -q "configured to fail" "$work/err" "$work/out" ||
        fail "$script $words, configuring fails: expected CMake's message, got: $(cat "$work/err")"
    checked=$((checked + 1))
done
cp "$work/CMakeLists.txt" "$copy/CMakeLists.txt"
rm -rf "$copy/build"

# The page's model that does not compile: script/web says why, with status 1.
cp "$copy/model/vectors.cpp" "$work/vectors.cpp"
echo '#error compiled to fail' >>"$copy/model/vectors.cpp"
status=0
"$copy/script/web" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "web, compiling fails: expected status 1, got $status: $(cat "$work/err")"
grep -q "compiled to fail" "$work/err" || fail "web, compiling fails: expected the compiler's message, got: $(cat "$work/err")"
cp "$work/vectors.cpp" "$copy/model/vectors.cpp"
checked=$((checked + 1))

# The first build, then three at once after a source changed: they take
# turns, and each answers as the first did.
pose=(--size 80x60 --shading per-pixel 3*Right)
"$copy/script/explain" "${pose[@]}" >"$work/first" 2>"$work/err" || fail "the first script/explain failed: $(cat "$work/err")"
touch "$copy/model/lighting.cpp" "$copy/tools/explain/main.cpp"
runs=()
for run in 1 2 3; do
    "$copy/script/explain" "${pose[@]}" >"$work/at-once-$run" 2>"$work/at-once-$run.err" & runs+=($!)
done
for run in 1 2 3; do
    status=0
    wait "${runs[$((run - 1))]}" || status=$?
    [ "$status" -eq 0 ] || fail "three script/explain at once: run $run ended with $status: $(cat "$work/at-once-$run.err")"
    cmp -s "$work/first" "$work/at-once-$run" || fail "three script/explain at once: run $run printed something else"
done
checked=$((checked + 1))

# A source that does not compile: status 1 and the compiler's message.
cp "$copy/tools/explain/main.cpp" "$work/main.cpp"
echo '#error compiled to fail' >>"$copy/tools/explain/main.cpp"
status=0
"$copy/script/explain" "${pose[@]}" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "explain, compiling fails: expected status 1, got $status: $(cat "$work/err")"
grep -q "compiled to fail" "$work/err" || fail "explain, compiling fails: expected the compiler's message: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "explain, compiling fails: printed: $(cat "$work/out")"
cp "$work/main.cpp" "$copy/tools/explain/main.cpp"
checked=$((checked + 1))

# The lock is the build's alone: while a tool runs, another build may go on.
"$copy/script/snapshot" "$work/long.png" --size 64x48 3000*Right >/dev/null 2>"$work/err" & run=$!
for _ in $(seq 600); do
    pgrep -f "^$copy/build/tools/litcone-snapshot" >/dev/null && break
    sleep 0.1
done
pgrep -f "^$copy/build/tools/litcone-snapshot" >/dev/null || fail "the long snapshot never ran its tool: $(cat "$work/err")"
flock -n "$copy/build/.lock" true || fail "the build's lock is held while the tool runs"
wait "$run" || fail "the long snapshot failed: $(cat "$work/err")"
checked=$((checked + 1))

# The Windows zip's target, refused before anything is built for Windows.
version=$(cat "$copy/build/version.txt")
zip=$copy/build/litcone-$version-windows-x86_64.zip
for row in "directory|it is a directory" "fifo|it is a FIFO"; do
    kind=${row%%|*} message=${row#*|}
    case $kind in
    directory) mkdir -p "$zip" && echo mine >"$zip/kept" ;;
    fifo) mkfifo "$zip" ;;
    esac
    status=0
    "$copy/script/package" --windows >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "package --windows onto a $kind: expected status 1, got $status: $(cat "$work/err")"
    grep -qF "cannot write build/litcone-$version-windows-x86_64.zip: $message" "$work/err" ||
        fail "package --windows onto a $kind: said: $(cat "$work/err")"
    [ ! -e "$copy/build/windows" ] || fail "package --windows onto a $kind: began the Windows build"
    if [ "$kind" = directory ]; then
        [ "$(cat "$zip/kept")" = mine ] && [ "$(ls -A "$zip")" = kept ] || fail "the directory at the zip's place changed"
    fi
    [ -z "$(find "$copy/build" -maxdepth 1 -name '.litcone-*.zip.*')" ] || fail "package --windows left a temporary"
    rm -rf "$zip"
    checked=$((checked + 1))
done

echo "scripts: $checked rows as expected"
