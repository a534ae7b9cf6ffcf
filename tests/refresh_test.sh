#!/usr/bin/env bash
# refresh_test.sh SOURCE_DIR TOOLS_DIR WORK_DIR
# tools/refresh_documents.py on a small document in WORK_DIR: its picture
# command makes the picture, its pasted output and a lesson's questions (in
# English and German) become what the tools print now, a second run changes
# none of them (the picture shows the same), a command
# that fails stops the run with its message and leaves the document as it
# was, and a stopped run ends its tool and leaves nothing behind.
set -euo pipefail
source=$1 tools=$2 work=$3
rm -rf "$work"
mkdir -p "$work/docs"
fail() { echo "refresh: $*" >&2; exit 1; }

cat >"$work/docs/page.md" <<'DOC'
A picture: `script/explain --picture docs/flat.png --size 80x60 --shading flat 3*Right`.

The output of `script/explain --size 80x60 --shininess 5 2*Down`:

stale text
<!-- end of output -->
DOC
/usr/bin/python3 "$source/tools/refresh_documents.py" "$work" "$tools" docs/page.md >/dev/null
[ -s "$work/docs/flat.png" ] || fail "expected docs/flat.png to be made"
expected=$(cd "$work" && "$tools/litcone-explain" --size 80x60 --shininess 5 2*Down)
got=$(sed -n '/^The output of/,/<!-- end of output -->/p' "$work/docs/page.md" | sed '1,2d;$d')
[ "$got" = "$expected" ] || fail "expected the pasted output to be the tool's, saw: $got"
[ "$(stat -c %a "$work/docs/flat.png")" = "$(umask -S >/dev/null; printf '%o' $((0666 & ~$(umask))))" ] ||
    fail "expected the new picture to have a new file's permission bits, saw $(stat -c %a "$work/docs/flat.png")"
before=$(stat -c %Y.%i "$work/docs/page.md") picture=$(stat -c %Y.%i "$work/docs/flat.png")
/usr/bin/python3 "$source/tools/refresh_documents.py" "$work" "$tools" docs/page.md >/dev/null
[ "$(stat -c %Y.%i "$work/docs/page.md")" = "$before" ] || fail "a second run rewrote an unchanged document"
[ "$(stat -c %Y.%i "$work/docs/flat.png")" = "$picture" ] || fail "a second run replaced a picture that shows the same"

# A lesson's questions, English and German, become what litcone-questions
# prints now for the section, in the lesson's language; a second run keeps
# them, and a section that has none stops the run with the tool's message.
printf '## Try this first\n\n<!-- questions try-this-first -->\nstale\n<!-- end of questions -->\n\nAfter.\n' \
    >"$work/docs/lesson.md"
sed 's/^## Try this first$/## Zuerst ausprobieren {#try-this-first}/' "$work/docs/lesson.md" >"$work/docs/lesson.de.md"
/usr/bin/python3 "$source/tools/refresh_documents.py" "$work" "$tools" docs/lesson.md docs/lesson.de.md >/dev/null
for lang in en de; do
    lesson=$work/docs/lesson.md
    [ "$lang" = en ] || lesson=$work/docs/lesson.de.md
    expected=$("$tools/litcone-questions" --section try-this-first --language "$lang")
    got=$(sed -n '/^<!-- questions try-this-first -->$/,/^<!-- end of questions -->$/p' "$lesson" | sed '1d;$d')
    [ "$got" = "$expected" ] || fail "expected the $lang questions to be the tool's, saw: $got"
    [ "$(tail -n 1 "$lesson")" = After. ] || fail "the text after the $lang questions was lost"
done
before=$(stat -c %Y.%i "$work/docs/lesson.md" "$work/docs/lesson.de.md")
/usr/bin/python3 "$source/tools/refresh_documents.py" "$work" "$tools" docs/lesson.md docs/lesson.de.md >/dev/null
[ "$(stat -c %Y.%i "$work/docs/lesson.md" "$work/docs/lesson.de.md")" = "$before" ] ||
    fail "a second run rewrote a lesson whose questions are unchanged"
printf '<!-- questions glossary -->\n<!-- end of questions -->\n' >"$work/docs/none.md"
cp "$work/docs/none.md" "$work/none.before"
if message=$(/usr/bin/python3 "$source/tools/refresh_documents.py" "$work" "$tools" docs/none.md 2>&1); then
    fail "expected a section without questions to stop the run"
fi
case $message in *'no questions end the section "glossary"'*) ;; *) fail "expected the tool's message, saw: $message" ;; esac
cmp -s "$work/docs/none.md" "$work/none.before" || fail "the document was changed by a run that failed"

printf 'Bad: `script/explain --picture docs/bad.png --shininess 200`.\n\nThe output of `script/explain --size 80x60`:\n\nold\n<!-- end of output -->\n' \
    >"$work/docs/bad.md"
cp "$work/docs/bad.md" "$work/bad.before"
if message=$(/usr/bin/python3 "$source/tools/refresh_documents.py" "$work" "$tools" docs/bad.md 2>&1); then
    fail "expected a failing command to stop the run"
fi
case $message in *"out of range for --shininess: 200"*) ;; *) fail "expected the tool's message, saw: $message" ;; esac
cmp -s "$work/docs/bad.md" "$work/bad.before" || fail "the document was changed by a run that failed"
[ -z "$(find "$work/docs" -name '.*')" ] || fail "a temporary file was left in $work/docs"

# Stopped while a tool makes a picture: the tool ends too, nothing is left.
printf 'Slow: `script/explain --picture docs/row.png --size 400x300 --every 1 60*Right`.\n' >"$work/docs/slow.md"
/usr/bin/python3 "$source/tools/refresh_documents.py" "$work" "$tools" docs/slow.md >/dev/null 2>&1 &
refresh=$!
for _ in $(seq 600); do
    [ -n "$(find "$work/docs" -name '.row.png.*')" ] && break
    sleep 0.05
done
[ -n "$(find "$work/docs" -name '.row.png.*')" ] || fail "the slow picture's temporary file never appeared"
sleep 0.5
kill -TERM "$refresh"
status=0
wait "$refresh" || status=$?
[ "$status" = 143 ] || fail "expected the stopped refresh to end with status 143, saw $status"
[ -z "$(find "$work/docs" -name '.*')" ] || fail "a temporary file was left by the stopped refresh"
[ ! -e "$work/docs/row.png" ] || fail "the stopped refresh left a picture"
for _ in $(seq 100); do
    pgrep -f "$work/docs/.row.png" >/dev/null || break
    sleep 0.1
done
! pgrep -f "$work/docs/.row.png" >/dev/null || fail "the tool the stopped refresh ran is still running"
rm -rf "$work"
echo "refresh: remade a picture, pasted output and questions, left a failed run's document alone"
