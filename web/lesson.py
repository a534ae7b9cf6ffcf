#!/usr/bin/python3
"""web/lesson.py [--texts TEXTS.json] LESSON.md OUT.html

Makes the lesson readable in a browser: the Markdown, converted by
Python-Markdown (Debian's python3-markdown), in the web page's style, with its
pictures where they are beside the lesson, and beside each picture's
command a "try it live" link that opens the live page (web/index.html) in
that picture's state: its pose, its size and its variant, and what the
page shows of a picture that is not one picture of the pose (SHOWN), in
the lesson's language (LESSON.de.md is the German lesson), and each table
of pictures marked as a row to be shown at one scale; the link's words are the
catalogue's, from TEXTS.json as litcone-texts prints it (by default the
build's, build/texts.json). Links to the lesson's Markdown
pages point at their HTML. The markers that tie a sentence to the claim or
fact that the docs test checks it against (<!-- claim NAME -->) are left
out. OUT.html is written as the tools write their files
(tools/output_file.py): whole to a temporary file beside it, renamed into
place, with the mode of the file it replaces or of a new file, and nothing
left behind when the run is interrupted.
"""
import html
import json
import os
import re
import shlex
import sys
from urllib.parse import urlencode

import markdown

# Nothing is written beside the sources, not even the module's bytecode.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tools"))
import output_file  # tools/output_file.py

TEMPLATE = """<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="dark light">
<link rel="icon" href="data:,">
<title>{title}</title>
<link rel="stylesheet" href="web/style.css">
<link rel="stylesheet" href="web/print.css" media="print">
</head>
<body class="lesson">
<main>
{body}
</main>
</body>
</html>
"""

# A command that makes a picture of a pose: litcone's (snapshot) or a
# variant's (explain --picture, or --difference, whose middle panel is the
# variant's picture), or a picture that the page shows in parts of its own.
COMMAND = re.compile(r"<code>(script/(?:snapshot|explain) [^<]*docs/[A-Za-z0-9_.-]+\.(?:png|gif)[^<]*)</code>")

# What the page shows for a picture that is not one picture of the pose
# (its address's show): the figure of the vectors at a vertex, the pose's
# figure (n, L and H drawn over the picture), the term sheet's terms, the
# plot's track of the specular factor over the presses; a row or an
# animation over the presses opens at its last press, with that track.
SHOWN = {"--vectors": "figure", "--figure": "vectors", "--sheet": "terms", "--plot": "track", "--every": "track"}
# The order in which the page writes what it shows.
SHOWN_ORDER = ("vectors", "figure", "terms", "track")
# The options that say where a picture goes, each with its file.
OUTPUTS = {"--picture", "--difference", "--vectors", "--figure", "--sheet", "--plot"}
# The page's parts of an address, in the order the page writes them.
PARTS = ("keys", "size", "options", "show", "vertex", "lang")


# A sentence's marker for the docs test: <!-- claim NAME [N ...] --> or
# <!-- fact NAME -->. Markdown takes a line that begins with one for HTML,
# so a marker that starts a paragraph or a list item stands alone on its
# line, and one that starts a later line of a paragraph ends the line
# before: each goes with its line break.
MARKER = r"<!--\s*(?:claim|fact)\b[^>]*?-->"
MARKER_LINE = re.compile(r"^([ \t]*(?:- )?)" + MARKER + r"\n[ \t]*", re.M)
MARKER_AT_END = re.compile(r"[ \t]*" + MARKER + r"(?=\n)")
MARKER_INLINE = re.compile(MARKER)


def without_markers(text):
    return MARKER_INLINE.sub("", MARKER_AT_END.sub("", MARKER_LINE.sub(r"\1", text)))




# The catalogue of texts that the build makes (litcone-texts).
DEFAULT_TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "texts.json")


def words_of(texts, lang):
    """The catalogue's texts in the language."""
    with open(texts, encoding="utf-8") as f:
        return json.load(f)["catalogue"][lang]

# A question's answer, right after the question: collapsed in place on
# screen, and gathered on a page of its own at the end in print.
#
#     <details class="answer">
#     <summary>Where is the highlight after 20 more presses?</summary>
#
#     The answer, in Markdown: the model's numbers, a live link.
#     </details>
#
# The summary (the question, or a word such as "Answer" after a question
# of its own) is Markdown on one line; the answer holds no other <details>.
ANSWER_SOURCE = re.compile(r'<details class="answer">(\s*)<summary>')
ANSWER = re.compile(r'<details class="answer">\s*<summary>(.*?)</summary>(.*?)</details>', re.S)


def live_state(command, lang):
    """The page's address for a command that makes a picture."""
    words = shlex.split(html.unescape(command))
    tool, words = words[0], words[1:]
    if tool == "script/snapshot":
        words = words[1:]  # the picture's name
    size, options, keys, shown, vertex = "800x600", [], [], [], None
    i = 0
    while i < len(words):
        word = words[i]
        if word in OUTPUTS or word == "--every":
            if word in SHOWN:
                shown.append(SHOWN[word])
            i += 2
        elif word == "--size":
            size = words[i + 1]
            i += 2
        elif word == "--vertex":
            vertex = words[i + 1]
            i += 2
        elif word == "--language":
            i += 2  # the page's language is the lesson's
        elif word.startswith("--"):
            options += [word, words[i + 1]]
            i += 2
        else:
            keys.append(word)
            i += 1
    state = {"keys": " ".join(keys), "size": size, "options": " ".join(options),
             "show": ",".join(p for p in SHOWN_ORDER if p in shown), "vertex": vertex, "lang": lang}
    return "web/index.html#" + urlencode([(part, state[part]) for part in PARTS if state[part] or part == "keys"])


# A table that holds pictures is a row of them to compare: the styles show
# its columns, and so its pictures, at one width.
TABLE = re.compile(r"<table>(.*?)</table>", re.S)


def with_picture_rows(body):
    return TABLE.sub(lambda m: (f'<table class="pictures">{m.group(1)}</table>' if "<img" in m.group(1)
                                else m.group(0)), body)


def with_live_links(body, lang, try_it_live):
    def link(match):
        address = live_state(match.group(1), lang)
        return f'{match.group(0)} <a class="live" href="{html.escape(address)}">{html.escape(try_it_live)}</a>'
    return COMMAND.sub(link, body)


def with_answers_gathered(body, answers_heading):
    """Numbers the answers in order, in their summaries, and copies them, with
    their questions, into a closing section that only print shows."""
    answers = []

    def number(match):
        answers.append(match.groups())
        n = len(answers)
        return (f'<details class="answer" id="answer-{n}">\n<summary><span class="number">{n}.</span> '
                f'{match.group(1)}</summary>{match.group(2)}</details>')
    body = ANSWER.sub(number, body)
    if not answers:
        return body
    sheet = [f'<section class="answers" hidden>\n<h2>{html.escape(answers_heading)}</h2>']
    for n, (question, answer) in enumerate(answers, 1):
        sheet.append(f'<div class="answer">\n<p class="question"><span class="number">{n}.</span> {question}</p>'
                     f'{answer}</div>')
    return body + "\n".join(sheet) + "\n</section>\n"


def main():
    arguments = sys.argv[1:]
    texts = DEFAULT_TEXTS
    if arguments[:1] == ["--texts"] and len(arguments) > 1:
        texts, arguments = arguments[1], arguments[2:]
    if len(arguments) != 2:
        print("usage: web/lesson.py [--texts TEXTS.json] LESSON.md OUT.html", file=sys.stderr)
        sys.exit(2)
    source, out = arguments
    with open(source, encoding="utf-8") as f:
        text = without_markers(f.read())
    lang = "de" if source.endswith(".de.md") else "en"
    title = re.search(r"^# (.+)$", text, re.M).group(1)
    # An answer's block and its summary hold Markdown (md_in_html).
    text = ANSWER_SOURCE.sub(r'<details class="answer" markdown="1">\1<summary markdown="span">', text)
    # A heading may name its anchor, {#name}: the German lesson keeps the
    # English one's, which the page links to.
    body = markdown.markdown(text, extensions=["tables", "fenced_code", "toc", "attr_list", "md_in_html"],
                             output_format="html")
    # The lesson's own Markdown pages, as HTML where there is HTML.
    for page in ("lesson", "lesson.de"):
        body = body.replace(f'href="{page}.md"', f'href="{page}.html"')
    words = words_of(texts, lang)
    body = with_answers_gathered(with_live_links(with_picture_rows(body), lang, words["lesson.try-it-live"]),
                                 words["lesson.answers"])
    page = TEMPLATE.format(lang=lang, title=html.escape(title), body=body)
    output_file.replace(out, page)


if __name__ == "__main__":
    output_file.run(main)
