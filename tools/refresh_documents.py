#!/usr/bin/python3
"""Remakes what the documents show from the commands written beside it.

Usage: refresh_documents.py SOURCE_DIR TOOLS_DIR [DOCUMENT ...]

Every `script/snapshot docs/...` and `script/explain ... docs/...` command in
the documents (by default README.md, docs/lesson.md, docs/lesson.de.md and
docs/testing.md) is run again, once for all the documents that show it, with the built tools in TOOLS_DIR, from SOURCE_DIR, into a
temporary file beside its picture, which replaces the picture unless the two
show the same within the picture tests' tolerance (GL's pictures can come out
a level apart in a few pixels from run to run); every block of pasted
output, from "The output of `script/explain ARGS`:" (in German, "Die Ausgabe
von": the words are the catalogue's, as TOOLS_DIR/litcone-texts prints it)
to "<!-- end of output -->", is replaced by what the tool prints now. A document is rewritten only
if it changed, through a temporary file beside it renamed into place. A
command that fails stops the run with its message. Interrupted (SIGINT,
SIGTERM or SIGHUP, unless it was started with the signal ignored), it ends
the tool it is running, which runs in a session of its own so that a
terminal's signals reach only this script, removes its temporary file and
ends with the signal's status, leaving every document and picture as it was
or whole.
"""
import json
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile

PICTURE = re.compile(r"`script/(snapshot|explain) ([^`]*docs/[A-Za-z0-9_.-]+\.(?:png|gif)[^`]*)`")


class Stopped(Exception):
    """A signal that ends the run."""

    def __init__(self, number):
        super().__init__(number)
        self.number = number


def stop(number, _frame):
    raise Stopped(number)


def call(command, source=None, capture=False):
    """Runs a command in a session of its own; ends it if the run is stopped."""
    child = subprocess.Popen(command, cwd=source, start_new_session=True, text=True,
                             stdout=subprocess.PIPE if capture else None, stderr=subprocess.PIPE if capture else None)
    try:
        out, err = child.communicate()
    except BaseException:
        os.killpg(child.pid, signal.SIGTERM)
        child.wait()
        raise
    return child.returncode, out, err


def run(tools, tool, words, source):
    code, out, err = call([os.path.join(tools, "litcone-" + tool)] + words, source, capture=True)
    if code != 0:
        sys.exit("script/%s %s failed: %s" % (tool, " ".join(words), err.strip()))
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
    target = os.path.join(source, name)
    handle, temporary = tempfile.mkstemp(prefix="." + os.path.basename(name) + ".", suffix=name[-4:],
                                         dir=os.path.dirname(target))
    os.close(handle)
    # The picture keeps the committed one's permission bits, or a new file's.
    umask = os.umask(0)
    os.umask(umask)
    os.chmod(temporary, os.stat(target).st_mode & 0o777 if os.path.exists(target) else 0o666 & ~umask)
    try:
        run(tools, tool, [temporary if w == name else w for w in words], source)
        same = os.path.exists(target) and call([os.path.join(tools, "litcone-same-picture"), temporary, target])[0] == 0
        if same:
            os.unlink(temporary)
        else:
            os.replace(temporary, target)
            print("remade %s by script/%s %s" % (name, tool, " ".join(words)))
    except BaseException:
        if os.path.exists(temporary):
            os.unlink(temporary)
        raise


def replace_file(path, text):
    directory = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(prefix="." + os.path.basename(path) + ".", dir=directory)
    try:
        with os.fdopen(handle, "w") as out:
            out.write(text)
        os.chmod(temporary, os.stat(path).st_mode & 0o777)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__.strip().splitlines()[2])
    source, tools = argv[1], argv[2]
    documents = argv[3:] or ["README.md", "docs/lesson.md", "docs/lesson.de.md", "docs/testing.md"]
    remade, printed = set(), {}
    output_block = pasted_output(tools)
    for document in documents:
        path = os.path.join(source, document)
        with open(path) as f:
            text = f.read()
        for match in PICTURE.finditer(text):
            if match.group(0) not in remade:
                remade.add(match.group(0))
                remake(tools, match.group(1), shlex.split(match.group(2)), source)

        def output(m):
            if m.group(2) not in printed:
                printed[m.group(2)] = run(tools, "explain", shlex.split(m.group(2)), source).rstrip("\n")
            return m.group(1) + printed[m.group(2)] + m.group(4)
        fresh = output_block.sub(output, text)
        if fresh != text:
            replace_file(path, fresh)
            print("pasted output remade in %s" % document)


if __name__ == "__main__":
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        if signal.getsignal(number) != signal.SIG_IGN:
            signal.signal(number, stop)
    try:
        main(sys.argv)
    except Stopped as stopped:
        sys.exit(128 + stopped.number)
