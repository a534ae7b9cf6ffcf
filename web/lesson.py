#!/usr/bin/python3
"""web/lesson.py [--texts TEXTS.json] LESSON.md OUT.html

Makes the lesson readable in a browser: the Markdown, converted by
Python-Markdown (Debian's python3-markdown), in the web page's style, with its
pictures where they are beside the lesson, and beside each single picture's
command a "try it live" link that opens the live page (web/index.html) in
that picture's state: its pose, its size and its variant, in the lesson's
language (LESSON.de.md is the German lesson); the link's words are the
catalogue's, from TEXTS.json as litcone-texts prints it (by default the
build's, build/texts.json). Links to the lesson's Markdown pages point at
their HTML. The HTML is written whole to a
temporary file beside OUT.html and renamed into place.
"""
import html
import json
import os
import re
import shlex
import sys
import tempfile
from urllib.parse import urlencode

import markdown

TEMPLATE = """<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="dark light">
<link rel="icon" href="data:,">
<title>{title}</title>
<link rel="stylesheet" href="web/style.css">
</head>
<body class="lesson">
<main>
{body}
</main>
</body>
</html>
"""

# A command that makes one picture of a pose: litcone's (snapshot) or a
# variant's (explain --picture, or --difference, whose middle panel is the
# variant's picture). Rows, sheets, figures, plots and animations have no
# single state on the page.
COMMAND = re.compile(r"<code>(script/(?:snapshot|explain) [^<]*docs/[A-Za-z0-9_.-]+\.png[^<]*)</code>")


# The catalogue of texts that the build makes (litcone-texts).
DEFAULT_TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "texts.json")


def words_of(texts, lang):
    """The catalogue's texts in the language."""
    with open(texts, encoding="utf-8") as f:
        return json.load(f)["catalogue"][lang]


def live_state(command, lang):
    """The page's address for a command, or None if it is not one picture."""
    words = shlex.split(html.unescape(command))
    tool, words = words[0], words[1:]
    if tool == "script/snapshot":
        words = words[1:]  # the picture's name
    elif ({"--picture", "--difference"} & set(words)) and not {"--every", "--sheet", "--figure", "--plot"} & set(words):
        at = words.index("--picture" if "--picture" in words else "--difference")
        del words[at:at + 2]
    else:
        return None
    size, options, keys = "800x600", [], []
    i = 0
    while i < len(words):
        word = words[i]
        if word == "--size":
            size = words[i + 1]
            i += 2
        elif word.startswith("--"):
            options += [word, words[i + 1]]
            i += 2
        else:
            keys.append(word)
            i += 1
    state = {"keys": " ".join(keys), "size": size}
    if options:
        state["options"] = " ".join(options)
    state["lang"] = lang
    return "web/index.html#" + urlencode(state)


def with_live_links(body, lang, try_it_live):
    def link(match):
        address = live_state(match.group(1), lang)
        if address is None:
            return match.group(0)
        return f'{match.group(0)} <a class="live" href="{html.escape(address)}">{html.escape(try_it_live)}</a>'
    return COMMAND.sub(link, body)


def main():
    arguments = sys.argv[1:]
    texts = DEFAULT_TEXTS
    if arguments[:1] == ["--texts"] and len(arguments) > 1:
        texts, arguments = arguments[1], arguments[2:]
    if len(arguments) != 2:
        sys.exit("usage: web/lesson.py [--texts TEXTS.json] LESSON.md OUT.html")
    source, out = arguments
    with open(source, encoding="utf-8") as f:
        text = f.read()
    lang = "de" if source.endswith(".de.md") else "en"
    title = re.search(r"^# (.+)$", text, re.M).group(1)
    # A heading may name its anchor, {#name}: the German lesson keeps the
    # English one's, which the page links to.
    body = markdown.markdown(text, extensions=["tables", "fenced_code", "toc", "attr_list"], output_format="html")
    # The lesson's own Markdown pages, as HTML where there is HTML.
    for page in ("lesson", "lesson.de"):
        body = body.replace(f'href="{page}.md"', f'href="{page}.html"')
    try_it_live = words_of(texts, lang)["lesson.try-it-live"]
    page = TEMPLATE.format(lang=lang, title=html.escape(title), body=with_live_links(body, lang, try_it_live))
    directory = os.path.dirname(os.path.abspath(out))
    fd, temporary = tempfile.mkstemp(prefix=".lesson-", suffix=".html", dir=directory)
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(page)
        os.chmod(temporary, 0o644)
        os.replace(temporary, out)
    except BaseException:
        os.unlink(temporary)
        raise


if __name__ == "__main__":
    main()
