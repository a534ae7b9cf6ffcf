#!/usr/bin/env bash
# tests/web/build_test.sh SOURCE_DIR SCRATCH
# The page's build under a user's hands: two builds into one directory at
# once both give a whole page; a build interrupted (SIGINT to its process
# group, as Ctrl-C sends it, and SIGTERM) stops at once, quietly, with
# status 130, and leaves no compiler running and nothing beside the page
# or in the temporary directory.
set -euo pipefail
source_dir=$1 scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch/tmp"
export TMPDIR=$scratch/tmp
trap 'rm -rf "$scratch"' EXIT
set -m  # each build in a process group of its own, its signals as a terminal's job has them
fail() { echo "FAILED: $*" >&2; exit 1; }

"$source_dir/web/build.sh" "$source_dir" "$scratch/page" & a=$!
"$source_dir/web/build.sh" "$source_dir" "$scratch/page" & b=$!
wait "$a" || fail "the first of two builds at once failed"
wait "$b" || fail "the second of two builds at once failed"
grep -q AGFzbQ "$scratch/page/model.js" || fail "two builds at once left a model.js without its WebAssembly"
for file in index.html texts.js fixed_function.js address.js language.js tables.js vectors.js controls.js frames.js \
    input.js page.js style.css; do
    [ -s "$scratch/page/$file" ] || fail "two builds at once left no $file"
done

for signal in INT TERM; do
    "$source_dir/web/build.sh" "$source_dir" "$scratch/stopped" 2>"$scratch/said" & build=$!
    sleep 1.5
    kill -"$signal" -- "-$build"
    status=0
    wait "$build" || status=$?
    [ "$status" -eq 130 ] || fail "SIG$signal: expected status 130, got $status"
    [ ! -s "$scratch/said" ] || fail "SIG$signal: the build said: $(cat "$scratch/said")"
    sleep 0.5
    if pgrep -f -- "-o $scratch/stopped.build" >/dev/null; then fail "SIG$signal: the compiler is still running"; fi
    left=$(find "$scratch" -maxdepth 1 -name 'stopped.build.*'; find "$TMPDIR" -mindepth 1)
    [ -z "$left" ] || fail "SIG$signal: left behind: $left"
done
echo "two builds at once and interrupted builds: as expected"
