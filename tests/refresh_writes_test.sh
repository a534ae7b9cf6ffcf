#!/usr/bin/env bash
# refresh_writes_test.sh SOURCE_DIR TOOLS_DIR WORK_DIR
# Every file that script/refresh writes, as its steps write them in WORK_DIR:
# the lesson's HTML (web/lesson.py), the page's copy (web/copy.sh, as
# docs/web is made) and the documents' pasted output and pictures
# (tools/refresh_documents.py). Each is written whole or not at all: a
# write that fails (past a file size limit, into a directory that cannot be
# written) is one line naming the file, exit status 1, the old file kept; a
# run stopped by SIGTERM, SIGHUP or SIGINT to its process group, as a
# terminal's job gets them, at the moment a file is being written, ends by
# the signal and leaves the old file and no temporary; a signal inherited
# as ignored stays ignored. A new file has a new file's mode, a replaced one
# keeps its permission bits (never setuid, setgid or sticky); a symbolic
# link is written through; a directory or a FIFO at the target is refused.
set -euo pipefail
source=$1 tools=$2 work=$3
python=/usr/bin/python3
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
set -m  # each run in a process group of its own, as a terminal's job
fail() { echo "refresh writes: $*" >&2; exit 1; }
checked=0

# Runs one of the Python steps with every rename held back (LITCONE_HOLD
# seconds), so that a signal can come while a whole temporary file waits to
# be put in place; the file "held" says that the moment has come.
held() {
    LITCONE_HELD="$work/held" "$python" -c '
import os, runpy, sys, time
rename = os.replace
def held_back(*names):
    open(os.environ["LITCONE_HELD"], "w").close()
    time.sleep(float(os.environ.get("LITCONE_HOLD", "30")))
    rename(*names)
os.replace = held_back
sys.argv = sys.argv[1:]
sys.path.insert(0, os.path.dirname(os.path.abspath(sys.argv[0])))
runpy.run_path(sys.argv[0], run_name="__main__")' "$@"
}

# Whether a directory holds a temporary file (a name starting with a dot).
expect_no_temporary() {
    local left
    left=$(find "$1" -name '.*' ! -name . -printf '%P ')
    [ -z "$left" ] || fail "$2: left a temporary file behind in $1: $left"
}

# Runs a command as a user who may not write a directory that root owns:
# root itself may write any directory.
unprivileged() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65499 --regid=65499 --clear-groups "$@"
    else
        "$@"
    fi
}

# Expects a command to fail with status 1 and one line of message that
# contains the given words; the command's standard error goes to "said".
expect_refusal() {
    local name=$1 words=$2 status=0
    shift 2
    "$@" 2>"$work/said" >/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$name: expected exit status 1, got $status: $(cat "$work/said")"
    grep -qF -- "$words" "$work/said" || fail "$name: expected \"$words\" in the message, got: $(cat "$work/said")"
    [ "$(wc -l <"$work/said")" -eq 1 ] || fail "$name: expected one line of message, got: $(cat "$work/said")"
    checked=$((checked + 1))
}

lesson=$source/docs/lesson.md
"$python" "$source/web/lesson.py" "$lesson" "$work/fresh.html"

# The lesson's HTML: a stopped run, at the moment the file is written.
# name | signal | whether the signal is inherited as ignored
for row in "SIGTERM|TERM|" "SIGHUP|HUP|" "SIGINT|INT|" "SIGHUP_ignored|HUP|ignored" "SIGTERM_ignored|TERM|ignored"; do
    IFS='|' read -r name signal ignored <<<"$row"
    dir=$work/stopped-$name
    mkdir -p "$dir" && echo old >"$dir/lesson.html"
    rm -f "$work/held"
    if [ -n "$ignored" ]; then
        (trap '' "$signal"; LITCONE_HOLD=1 held "$source/web/lesson.py" "$lesson" "$dir/lesson.html") & run=$!
    else
        held "$source/web/lesson.py" "$lesson" "$dir/lesson.html" & run=$!
    fi
    for _ in $(seq 300); do [ -e "$work/held" ] && break; sleep 0.05; done
    [ -e "$work/held" ] || fail "$name: the lesson's HTML was never about to be put in place"
    kill -"$signal" -- "-$run"
    status=0
    wait "$run" || status=$?
    if [ -n "$ignored" ]; then
        [ "$status" -eq 0 ] || fail "$name: expected the run to go on and finish, got status $status"
        cmp -s "$dir/lesson.html" "$work/fresh.html" || fail "$name: expected the whole new lesson"
    else
        [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$name: expected the run to end by SIG$signal, got $status"
        [ "$(cat "$dir/lesson.html")" = old ] || fail "$name: expected the old lesson.html to stay"
    fi
    expect_no_temporary "$dir" "$name"
    checked=$((checked + 1))
done

# The lesson's HTML: the mode of a new file and of a replaced one, links,
# and what is not a file.
# name | umask | what is there first (new, a mode, link, directory, fifo) | mode expected, or the refusal
for row in "new_file|022|new|644" "new_file_under_umask_027|027|new|640" "new_file_under_umask_0|000|new|666" \
    "replaced_file_keeps_0600|022|600|600" "replaced_file_keeps_0664|077|664|664" \
    "setuid_and_sticky_bits_dropped|022|7755|755" "link_written_through|022|link|640" \
    "directory_refused|022|directory|it is a directory" "fifo_refused|022|fifo|it is a FIFO"; do
    IFS='|' read -r name mask first expected <<<"$row"
    dir=$work/mode-$name
    mkdir -p "$dir"
    out=$dir/lesson.html
    case $first in
    new) ;;
    link) echo old >"$dir/real.html" && chmod 640 "$dir/real.html" && ln -s real.html "$out" ;;
    directory) mkdir "$out" ;;
    fifo) mkfifo "$out" ;;
    *) echo old >"$out" && chmod "$first" "$out" ;;
    esac
    case $expected in
    [0-9]*)
        (umask "$mask" && "$python" "$source/web/lesson.py" "$lesson" "$out") || fail "$name: the lesson was not written"
        real=$(readlink -f "$out")
        [ "$(stat -c %a "$real")" = "$expected" ] || fail "$name: expected mode $expected, got $(stat -c %a "$real")"
        cmp -s "$real" "$work/fresh.html" || fail "$name: expected the whole new lesson in $real"
        [ "$first" != link ] || [ -L "$out" ] || fail "$name: the link was replaced by a file"
        checked=$((checked + 1))
        ;;
    *) expect_refusal "$name" "cannot write $out: $expected" "$python" "$source/web/lesson.py" "$lesson" "$out" ;;
    esac
    expect_no_temporary "$dir" "$name"
done

# The lesson's HTML: writes that fail keep the old file.
mkdir -p "$work/limited" "$work/read-only"
echo old >"$work/limited/lesson.html"
expect_refusal lesson_past_a_file_size_limit "cannot write $work/limited/lesson.html: File too large" \
    sh -c 'ulimit -f 40 && exec "$@"' sh "$python" "$source/web/lesson.py" "$lesson" "$work/limited/lesson.html"
[ "$(cat "$work/limited/lesson.html")" = old ] || fail "lesson_past_a_file_size_limit: the old lesson.html was lost"
expect_no_temporary "$work/limited" lesson_past_a_file_size_limit
echo old >"$work/read-only/lesson.html"
chmod 555 "$work/read-only"
expect_refusal lesson_in_a_read_only_directory "cannot write $work/read-only/lesson.html: Permission denied" \
    unprivileged "$python" "$source/web/lesson.py" "$lesson" "$work/read-only/lesson.html"
chmod 755 "$work/read-only"

# The page's copy, as docs/web is made from the page built now.
page=$source/docs/web
files=$(sed -e '/^#/d' -e '/^$/d' "$source/web/files.txt")
mkdir -p "$work/web"
echo stale >"$work/web/old.js"
said=$(umask 027 && "$source/web/copy.sh" "$page" "$work/web")
for file in $files; do
    cmp -s "$page/$file" "$work/web/$file" || fail "copy: $file is not the page's"
    [ "$(stat -c %a "$work/web/$file")" = 640 ] || fail "copy: expected a new $file to have mode 640 under umask 027"
done
[ ! -e "$work/web/old.js" ] || fail "copy: old.js, which web/files.txt does not name, was kept"
[ "$said" = "removed $work/web/old.js: web/files.txt does not name it" ] || fail "copy: said: $said"
checked=$((checked + 1))

# The copy past a file size limit: model.js, the largest, fails and stays
# as it was; the others are copied.
for file in $files; do echo old >"$work/web/$file"; done
expect_refusal copy_past_a_file_size_limit "cannot write $work/web/model.js: File too large" \
    sh -c 'ulimit -f 400 && exec "$@"' sh "$source/web/copy.sh" "$page" "$work/web"
[ "$(cat "$work/web/model.js")" = old ] || fail "copy_past_a_file_size_limit: the old model.js was lost"
cmp -s "$page/index.html" "$work/web/index.html" || fail "copy_past_a_file_size_limit: index.html was not copied"
expect_no_temporary "$work/web" copy_past_a_file_size_limit

# The copy stopped in the middle of model.js, read from a pipe that has
# given half of it.
mkdir -p "$work/slow"
for file in $files; do cp "$page/$file" "$work/slow/$file"; done
rm "$work/slow/model.js" && mkfifo "$work/slow/model.js"
{ head -c 300000 "$page/model.js"; sleep 30; } >"$work/slow/model.js" & writer=$!
"$source/web/copy.sh" "$work/slow" "$work/web" & run=$!
for _ in $(seq 300); do
    [ -n "$(find "$work/web" -name '.model.js.*' -size +200k)" ] && break
    sleep 0.05
done
[ -n "$(find "$work/web" -name '.model.js.*' -size +200k)" ] || fail "copy_stopped: the copy of model.js never began"
kill -TERM -- "-$run"
status=0
wait "$run" || status=$?
kill -TERM -- "-$writer" 2>/dev/null || true
wait "$writer" 2>/dev/null || true
[ "$status" -eq 143 ] || fail "copy_stopped: expected the copy to end by SIGTERM, got status $status"
[ "$(cat "$work/web/model.js")" = old ] || fail "copy_stopped: the old model.js was lost"
expect_no_temporary "$work/web" copy_stopped
checked=$((checked + 1))

chmod 555 "$work/web"
expect_refusal copy_into_a_read_only_directory "cannot write $work/web/index.html: Permission denied" \
    unprivileged "$source/web/copy.sh" "$page" "$work/web"
chmod 755 "$work/web"

# The documents' pasted output and pictures.
mkdir -p "$work/docs"
output_document() {
    printf 'The output of `script/explain --size 80x60 --shading per-pixel 2*Down`:\n\nstale\n<!-- end of output -->\n%s\n' \
        "$(printf '%2000s' '')" >"$work/docs/page.md"
    cp "$work/docs/page.md" "$work/page.before"
}
output_document
expect_refusal output_past_a_file_size_limit "cannot write $work/docs/page.md: File too large" \
    sh -c 'ulimit -f 2 && exec "$@"' sh "$python" "$source/tools/refresh_documents.py" "$work" "$tools" docs/page.md
cmp -s "$work/docs/page.md" "$work/page.before" || fail "output_past_a_file_size_limit: the document was changed"
expect_no_temporary "$work/docs" output_past_a_file_size_limit

rm -f "$work/held"
held "$source/tools/refresh_documents.py" "$work" "$tools" docs/page.md >/dev/null & run=$!
for _ in $(seq 600); do [ -e "$work/held" ] && break; sleep 0.05; done
[ -e "$work/held" ] || fail "output_stopped: the document was never about to be put in place"
kill -TERM -- "-$run"
status=0
wait "$run" || status=$?
[ "$status" -eq 143 ] || fail "output_stopped: expected the run to end by SIGTERM, got status $status"
cmp -s "$work/docs/page.md" "$work/page.before" || fail "output_stopped: the document was changed"
expect_no_temporary "$work/docs" output_stopped
checked=$((checked + 1))

printf 'A picture: `script/explain --picture docs/flat.png --size 400x300 --shading per-pixel`.\n' >"$work/docs/picture.md"
echo old >"$work/docs/flat.png"
expect_refusal picture_past_a_file_size_limit "File too large" \
    sh -c 'ulimit -f 4 && exec "$@"' sh "$python" "$source/tools/refresh_documents.py" "$work" "$tools" docs/picture.md
[ "$(cat "$work/docs/flat.png")" = old ] || fail "picture_past_a_file_size_limit: the old picture was lost"
expect_no_temporary "$work/docs" picture_past_a_file_size_limit

chmod 555 "$work/docs"
expect_refusal picture_in_a_read_only_directory "cannot write $work/docs/flat.png: Permission denied" \
    unprivileged "$python" "$source/tools/refresh_documents.py" "$work" "$tools" docs/picture.md
chmod 755 "$work/docs"
output_document
chmod 555 "$work/docs"
expect_refusal output_in_a_read_only_directory "cannot write $work/docs/page.md: Permission denied" \
    unprivileged "$python" "$source/tools/refresh_documents.py" "$work" "$tools" docs/page.md
chmod 755 "$work/docs"

echo "refresh writes: $checked rows as expected"
