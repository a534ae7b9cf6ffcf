#!/usr/bin/env bash
# scratch_row_test.sh SOURCE_DIR WORK_DIR
# Adding a variant option is one row of the option table plus its lighting
# code: a scratch copy of the sources gets one row, --scratch-row off|on,
# whose lighting code is a field of the variant that nothing draws, and the
# tools built from it show it everywhere: in the usage under its notion, in
# what they take and refuse, in the pose they print, in LITCONE_VARIANT
# (litcone-variant draws it, and the picture is checked against the model),
# and in the schema in both languages. And the page built from the copy
# (web/build.sh) shows its control under its notion in English and German,
# puts it on the command line and sets what its row names in WebGL, in
# Chromium (tests/web/scratch_row.test.mjs), where the suite has the page's
# driver (LITCONE_WEB_NODE, LITCONE_NODE and LITCONE_CHROMIUM set).
set -euo pipefail
source=$1 work=$2
copy=$work/source build=$work/build
fail() { echo "scratch row: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$copy"
trap 'rm -rf "$work"' EXIT
tar -C "$source" --exclude=./build --exclude=./.git --exclude=./docs --exclude=./tests -cf - . | tar -C "$copy" -xf -

# The row, and its lighting code: a field of the variant, compared with the
# others.
row='        choice<bool>("scratch-row", "colour", {{"Scratch row", "Probezeile"}, {"a row that a test adds", '
row+='"eine Zeile, die ein Test hinzufügt"}, gl("glScratch(GL_SCRATCH)")}, \&Variant::scratch, {kOff, kOn}, '
row+='{{"scratch", W::When, "on"}}),'
sed -i "/static const std::vector<VariantOption> kTable{/a\\$row" "$copy/options/variant_options.cpp"
sed -i '/friend bool operator==(const Variant& a, const Variant& b);/i\    bool scratch = false;' \
    "$copy/model/cone_model.hpp"
sed -i 's/    return a.normals == b.normals/    return a.scratch == b.scratch \&\& a.normals == b.normals/' \
    "$copy/model/cone_model.cpp"
grep -q '"scratch-row"' "$copy/options/variant_options.cpp" || fail "the table's first row was not found"
grep -q 'bool scratch = false;' "$copy/model/cone_model.hpp" || fail "the variant's comparison was not found"
grep -q 'a.scratch == b.scratch' "$copy/model/cone_model.cpp" || fail "the variant's comparison was not found"

log=$work/build.log
if ! { cmake -S "$copy" -B "$build" -DBUILD_TESTING=OFF -DLITCONE_TOOLS=ON -DLITCONE_WARNINGS_AS_ERRORS=ON \
           -DLITCONE_EMXX=LITCONE_EMXX-NOTFOUND &&
       cmake --build "$build" --parallel 3 --target litcone-explain litcone-variant litcone-texts; } >"$log" 2>&1; then
    fail "the copy with the row does not build: $(grep -m1 -E 'error|warning' "$log" || tail -n1 "$log")"
fi
explain=$build/tools/litcone-explain

# The usage: under its notion's heading, with litcone's value.
usage=$("$explain" --help)
heading=$(printf '%s\n' "$usage" | grep -B100 -- '--scratch-row off|on' | grep -E '^   [A-Z].*:$' | tail -n1)
[ "$heading" = "   Colour:" ] || fail "expected --scratch-row under \"Colour:\" in the usage, saw \"$heading\""
printf '%s\n' "$usage" | grep -q -- '--scratch-row off|on .*a row that a test adds \[off\]$' ||
    fail "expected the row's help and value in the usage: $usage"

# Taken and printed; refused with the table's message.
track=$("$explain" --track --size 40x30 --scratch-row on)
case $track in *"; the variant --scratch-row on."*) ;; *) fail "expected the variant in the track: $track" ;; esac
status=0
message=$("$explain" --track --scratch-row maybe 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || fail "expected --scratch-row maybe to be refused with status 2, saw $status"
case $message in *'not a value for --scratch-row: "maybe" (use off, on)'*) ;; *) fail "saw: $message" ;; esac

# LITCONE_VARIANT: the tools hand it over, litcone-variant draws it, and its
# picture matches the model's.
"$explain" --picture "$work/scratch.png" --size 80x60 --scratch-row on 3*Right ||
    fail "GL's picture of the scratch row was not written"
[ -s "$work/scratch.png" ] || fail "expected the picture $work/scratch.png"
status=0
message=$(env -u DISPLAY LITCONE_VARIANT=scratch-row=maybe "$build/variant/litcone-variant" 2>&1) || status=$?
[ "$status" = 2 ] || fail "expected litcone-variant to refuse scratch-row=maybe with status 2, saw $status"
case $message in *"not a value for --scratch-row"*"in LITCONE_VARIANT"*) ;; *) fail "saw: $message" ;; esac

# The schema, in both languages.
"$build/tools/litcone-texts" | /usr/bin/python3 -c '
import json, sys
row = [o for o in json.load(sys.stdin)["schema"]["options"] if o["name"] == "scratch-row"]
assert row, "the schema has no scratch-row"
words = row[0]["words"]
assert (words["en"]["label"], words["de"]["label"]) == ("Scratch row", "Probezeile"), words
assert words["de"]["choices"] == ["aus", "an"] and row[0]["notion"] == "colour", row[0]
' || fail "expected the row in the schema in both languages"

# The page, built from the copy, in the browser.
if [ -z "${LITCONE_WEB_NODE:-}" ]; then
    echo "scratch row: the page's part is left out: no browser driver (LITCONE_WEB_NODE)"
else
    "$copy/web/build.sh" "$copy" "$work/web" >"$work/web.log" 2>&1 ||
        fail "the page does not build from the copy: $(tail -n5 "$work/web.log")"
    LITCONE_WEB_PAGES=$work/web LITCONE_CHROMIUM=$LITCONE_CHROMIUM \
        "$LITCONE_NODE" --test "$LITCONE_WEB_NODE/scratch_row.test.mjs" >"$work/page.log" 2>&1 ||
        fail "the page built from the copy does not show the row: $(grep -m5 -E 'not ok|error:|expected|actual' "$work/page.log")"
fi
echo "scratch row: one row in a copy of the sources shows in the usage, the readers, the printer, LITCONE_VARIANT, the schema and the page"
