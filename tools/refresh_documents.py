#!/usr/bin/python3
"""Remakes what the documents show from the commands written beside it.

Usage: refresh_documents.py SOURCE_DIR TOOLS_DIR [DOCUMENT ...]

Every `script/snapshot docs/...` and `script/explain ... docs/...` command in
the documents (by default README.md, docs/lesson.md, docs/lesson.de.md and
docs/testing.md) is run again, once for all the documents that show it, with
the built tools in TOOLS_DIR, from SOURCE_DIR, into a temporary file beside
its picture, which replaces the picture unless the two show the same within
the picture tests' tolerance (GL's pictures can come out a level apart in a
few pixels from run to run); every block of pasted output, from "The output
of `script/explain ARGS`:" (in German, "Die Ausgabe von": the words are the
catalogue's, as TOOLS_DIR/litcone-texts prints it) to "<!-- end of output
-->", is replaced by what the tool prints now; and every block of a
section's questions, from "<!-- questions ANCHOR -->" to "<!-- end of
questions -->", by what TOOLS_DIR/litcone-questions prints for that section
now, in the document's language (German in NAME.de.md). A document is
rewritten only if it changed. Every file is written as the tools write theirs
(output_file.py beside this script): through a temporary file beside it
renamed into place, keeping its permission bits. A command that fails, or
a file that cannot be written, stops the run with its message (exit status
1). Interrupted (SIGINT, SIGTERM or SIGHUP, unless it was started with the
signal ignored), it ends the tool it is running, which runs in a session of
its own so that a terminal's signals reach only this script, removes its
temporary file and ends by the signal, leaving every document and picture
as it was or whole.
"""
import json
import os
import re
import shlex
import subprocess
import sys

# Nothing is written beside the sources, not even the module's bytecode.
sys.dont_write_bytecode = True
import output_file  # beside this script

PICTURE = re.compile(r"`script/(snapshot|explain) ([^`]*docs/[A-Za-z0-9_.-]+\.(?:png|gif)[^`]*)`")
# A section's questions, between its markers; litcone-questions prints what goes between them.
QUESTIONS = re.compile(r"(<!-- questions ([A-Za-z0-9_-]+) -->\n)(.*?)(<!-- end of questions -->)", re.S)


def call(command, source=None, capture=False):
    """Runs a command, ended with the run if it is interrupted."""
    child = output_file.started(command, cwd=source, text=True, stdout=subprocess.PIPE if capture else None,
                                stderr=subprocess.PIPE if capture else None)
    out, err = child.communicate()
    output_file.finished(child)
    return child.returncode, out, err


def run(tools, tool, words, source):
    code, out, err = call([os.path.join(tools, "litcone-" + tool)] + words, source, capture=True)
    if code != 0:
        sys.exit("script/%s %s failed: %s" % (tool, " ".join(words), err.strip()))
    return out


def questions(tools, section, lang):
    """A section's questions as the lesson's Markdown, in the language."""
    words = ["--section", section, "--language", lang]
    code, out, err = call([os.path.join(tools, "litcone-questions")] + words, capture=True)
    if code != 0:
        sys.exit("litcone-questions %s failed: %s" % (" ".join(words), err.strip()))
    return out


def pasted_output(tools):
    """A block of pasted output, begun by the words of either language."""
    catalogue = json.loads(run(tools, "texts", [], None))["catalogue"]
    begins = "|".join(re.escape(words["lesson.output-of"]) for words in catalogue.values())
    return re.compile(r"((?:" + begins + r") `script/explain ([^`]*)`:\n\n)(.*?)(\n<!-- end of output -->)", re.S)


def remake(tools, tool, words, source):
    """Runs a picture's command into a temporary name, and keeps the picture
    it makes only if it shows something else than the one there."""
    name = next(w for w in words if re.fullmatch(r"docs/[A-Za-z0-9_.-]+\.(png|gif)", w))
    path = os.path.join(source, name)
    # The tool writes the temporary (with the picture's mode already) in its
    # own way, through a temporary of its own.
    temporary, target = output_file.temporary_beside(path, name[-4:])
    try:
        run(tools, tool, [temporary if w == name else w for w in words], source)
        same = os.path.exists(target) and call([os.path.join(tools, "litcone-same-picture"), temporary, target])[0] == 0
        if not same:
            output_file.put_in_place(temporary, target, name)
            print("remade %s by script/%s %s" % (name, tool, " ".join(words)))
    finally:
        output_file.discard(temporary)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__.strip().splitlines()[2])
    source, tools = argv[1], argv[2]
    documents = argv[3:] or ["README.md", "docs/lesson.md", "docs/lesson.de.md", "docs/testing.md"]
    remade, printed = set(), {}
    output_block = pasted_output(tools)
    for document in documents:
        path = os.path.join(source, document)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for match in PICTURE.finditer(text):
            if match.group(0) not in remade:
                remade.add(match.group(0))
                remake(tools, match.group(1), shlex.split(match.group(2)), source)

        def output(m):
            if m.group(2) not in printed:
                printed[m.group(2)] = run(tools, "explain", shlex.split(m.group(2)), source).rstrip("\n")
            return m.group(1) + printed[m.group(2)] + m.group(4)
        lang = "de" if document.endswith(".de.md") else "en"

        def asked(m):
            if (m.group(2), lang) not in printed:
                printed[(m.group(2), lang)] = questions(tools, m.group(2), lang)
            return m.group(1) + printed[(m.group(2), lang)] + m.group(4)
        fresh = QUESTIONS.sub(asked, output_block.sub(output, text))
        if fresh != text:
            output_file.replace(path, fresh)
            print("pasted output and questions remade in %s" % document)


if __name__ == "__main__":
    output_file.run(lambda: main(sys.argv))
