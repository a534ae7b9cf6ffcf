#!/usr/bin/python3
"""tests/handout/handout_test.py NAME

The handouts as a teacher prints them, and the printer under a user's hands.

Printed: each document (the lesson and the live page, in English and German,
and a small lesson of its own with a wide table, a long command, a picture and
two questions, in both languages too) is printed by web/handout.py, as
script/handout prints it, and its pages rendered at a low resolution
(pdftoppm): the paper's margin is white on every page, each of its pictures is
on a page whole (pdfimages: the pictures it shows, each no taller than a
page), the answers to its questions are the last pages and nowhere before,
in order and numbered as their questions, and on screen they stay collapsed.

Tool: the outputs and arguments it refuses, each with its message and what
stays as it was; the outputs it takes; and the tool interrupted, which leaves
the old file, no temporary, no profile and no browser.

Environment: LITCONE_SOURCE_DIR, LITCONE_PAGE_DIR (the page as built),
LITCONE_WORK_DIR (scratch) and LITCONE_FAILURES_DIR (where a failed page's
picture goes).
"""
import collections
import concurrent.futures
import glob
import html
import html.parser
import importlib.util
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE = os.environ["LITCONE_SOURCE_DIR"]
PAGE = os.environ["LITCONE_PAGE_DIR"]
WORK = os.environ["LITCONE_WORK_DIR"]
FAILURES = os.environ["LITCONE_FAILURES_DIR"]
EXPLAIN = os.environ["LITCONE_EXPLAIN"]
HANDOUT = os.path.join(SOURCE, "web", "handout.py")
SCRIPT = os.path.join(SOURCE, "script", "handout")
FIXTURE = os.path.join(SOURCE, "tests", "handout", "fixture.md")
PYTHON = "/usr/bin/python3"

# Pages are looked at with 30 pixels to the inch; of the print styles' 15 mm
# margin, the outer 12 mm must be the paper's white (the rest allows for the
# edge of what is drawn beside it at this resolution).
DPI = 30
MARGIN_MM = 12
ANSWERS_HEADING = {"en": "Answers", "de": "Antworten"}

spec = importlib.util.spec_from_file_location("handout", HANDOUT)
handout = importlib.util.module_from_spec(spec)
spec.loader.exec_module(handout)


def fixture_lesson(directory, name):
    """The fixture lesson as NAME (NAME.de.md is German) with its picture."""
    os.makedirs(directory, exist_ok=True)
    shutil.copyfile(FIXTURE, os.path.join(directory, name))
    shutil.copyfile(os.path.join(SOURCE, "docs", "litcone.png"), os.path.join(directory, "litcone.png"))
    return os.path.join(directory, name)


def flattened(text):
    """Text without spaces and hyphens: a line that paper breaks after a
    hyphen reads the same (pdftotext joins such lines without it)."""
    return re.sub(r"[\s\u00ad-]+", "", text)


def text_of(fragment):
    """The words of an HTML fragment as paper shows them: no live links."""
    return html.unescape(re.sub(r'<a class="live".*?</a>|<[^>]+>', "", fragment, flags=re.S))


def german_cell(cell):
    """A cell of script/explain's as the German page writes it: the decimal
    comma and the minus sign, and numbers with decimals in brackets (or a
    place on the screen) separated by semicolons."""
    numbers = cell.strip("()").split(", ")
    if not all(re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", n) for n in numbers):
        return cell
    joined = ("; " if any("." in n for n in numbers) else ", ").join(
        n.replace("-", "\u2212").replace(".", ",") for n in numbers)
    return f"({joined})" if cell.startswith("(") else joined


def explain_rows(lang):
    """Each vertex's row of the two tables of terms that the page shows in its
    first frame, as script/explain gives them (with the German page's
    numbers in German), but for the vertex's name (which the German page
    says in German)."""
    markdown = run([EXPLAIN, "--markdown", "--size", "400x300"])
    tables = re.findall(r"((?:^\|.*\n)+)", markdown, re.M)[:2]
    return [[cell.strip() if lang == "en" else german_cell(cell.strip())
             for cell in line.strip().strip("|").split("|")][1:]
            for table in tables for line in table.splitlines()[2:]]


class Answers(html.parser.HTMLParser):
    """The questions and answers of a lesson's HTML, as text: each answer
    block's summary (its number and question) and the rest of it, without
    the live links, which paper does not show."""

    VOID = {"area", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "wbr"}

    def __init__(self, text):
        super().__init__()
        self.found, self.depth, self.part, self.skip = [], 0, None, 0
        self.feed(text)

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if not self.depth:
            if tag == "details" and attributes.get("class") == "answer":
                self.depth, self.part = 1, None
                self.found.append(["", ""])
            return
        if tag in self.VOID:
            return
        self.depth += 1
        if tag == "summary":
            self.part = 0
        if tag == "a" and "live" in (attributes.get("class") or "").split():
            self.skip = self.depth

    def handle_endtag(self, tag):
        if not self.depth or tag in self.VOID:
            return
        if self.skip == self.depth:
            self.skip = 0
        if tag == "summary":
            self.part = 1
        self.depth -= 1

    def handle_data(self, data):
        if self.depth and self.part is not None and not self.skip:
            self.found[-1][self.part] += data


def pictures_of(html_file, directory):
    """The pixel sizes of the pictures a lesson's HTML shows (PNG and GIF),
    found beside its Markdown."""
    with open(html_file, encoding="utf-8") as f:
        sources = re.findall(r'<img [^>]*?src="([^"]+)"', f.read())
    sizes = []
    for source in sources:
        with open(os.path.join(directory, source), "rb") as f:
            head = f.read(32)
        if head.startswith(b"\x89PNG"):
            sizes.append((int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")))
        else:
            sizes.append((int.from_bytes(head[6:8], "little"), int.from_bytes(head[8:10], "little")))
    return sizes


def canvases_of(page):
    with open(os.path.join(page, "index.html"), encoding="utf-8") as f:
        return [(int(w), int(h)) for w, h in re.findall(r'<canvas [^>]*?width="(\d+)" height="(\d+)"', f.read())]


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, check=True, **options).stdout


class Printed(unittest.TestCase):
    """One document printed: its margins, its pictures, its answers."""

    longMessage = False

    def print_document(self, name, kind, lang):
        work = os.path.join(WORK, name)
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        pdf = os.path.join(work, name + ".pdf")
        if kind == "page":
            words, shown = ["--page", PAGE, lang, pdf], canvases_of(PAGE)
            lesson = None
        else:
            file = kind + (".de" if lang == "de" else "") + ".md"
            lesson = (os.path.join(SOURCE, "docs", file) if kind == "lesson"
                      else fixture_lesson(os.path.join(work, "fixture"), file))
            html_file = os.path.join(work, "lesson.html")
            run([PYTHON, os.path.join(SOURCE, "web", "lesson.py"), lesson, html_file])
            shown = pictures_of(html_file, os.path.dirname(lesson))
            words = [lesson, pdf]
        printed = subprocess.run([PYTHON, HANDOUT, *words], capture_output=True, text=True)
        self.assertEqual(printed.returncode, 0, f"{name}: the print failed: {printed.stderr}")
        return work, pdf, shown, lesson

    def check(self, name, kind, lang, questions):
        work, pdf, shown, lesson = self.print_document(name, kind, lang)
        info = run(["pdfinfo", pdf])
        height = float(re.search(r"Page size:\s+[\d.]+ x ([\d.]+) pts", info).group(1))
        pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
        with self.subTest("the margins are the paper's white on every page"):
            self.check_margins(name, pdf, work, pages)
        with self.subTest("each picture is on a page, whole"):
            self.check_pictures(name, pdf, shown, height)
        with self.subTest("no table and no command is cut"):
            self.check_text(name, pdf, lang, None if lesson is None else os.path.join(work, "lesson.html"))
        if lesson is not None:
            with open(os.path.join(work, "lesson.html"), encoding="utf-8") as f:
                answers = Answers(f.read()).found
            if questions is not None:
                self.assertEqual(len(answers), questions, f"{name}: expected {questions} answers in the lesson")
            if answers:
                with self.subTest("the answers are the last pages, in order, numbered as their questions"):
                    self.check_answers(name, pdf, answers, lang)
                with self.subTest("on screen the answers stay collapsed"):
                    self.check_screen(name, lesson, lang, answers, work)

    def check_margins(self, name, pdf, work, pages):
        prefix = os.path.join(work, "page")
        run(["pdftoppm", "-r", str(DPI), "-gray", pdf, prefix])
        band = int(MARGIN_MM / 25.4 * DPI)
        files = sorted(glob.glob(prefix + "-*.pgm"))
        self.assertEqual(len(files), pages, f"{name}: expected a picture of each of its {pages} pages")
        for number, file in enumerate(files, 1):
            with open(file, "rb") as f:
                data = f.read()
            header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
            w, h = int(header.group(1)), int(header.group(2))
            pixels = data[header.end():]
            inked = [(x, y) for y in range(h) for x in (range(w) if y < band or y >= h - band
                                                        else [*range(band), *range(w - band, w)])
                     if pixels[y * w + x] != 255]
            if inked:
                saved = os.path.join(FAILURES, f"handout-{name}-page-{number}")
                os.makedirs(FAILURES, exist_ok=True)
                run(["pdftoppm", "-r", "60", "-png", "-f", str(number), "-l", str(number), "-singlefile", pdf, saved])
                self.fail(f"{name}, page {number} of {pages}: expected the outer {MARGIN_MM} mm of the paper white, "
                          f"saw {len(inked)} pixels of ink there, the first at ({inked[0][0]}, {inked[0][1]}) of "
                          f"{w}x{h} (something runs past the margin): the page is in {saved}.png")

    def check_pictures(self, name, pdf, shown, page_height):
        listed = run(["pdfimages", "-list", pdf]).splitlines()[2:]
        images = [line.split() for line in listed if line.split()[2] == "image"]
        printed = collections.Counter((int(i[3]), int(i[4])) for i in images)
        expected = collections.Counter(shown)
        self.assertEqual(printed, expected,
                         f"{name}: expected its {len(shown)} pictures on its pages, saw {len(images)}: "
                         f"missing {dict(expected - printed)} (cut off or left out), more {dict(printed - expected)}")
        room = page_height - 2 * MARGIN_MM / 25.4 * 72
        for image in images:
            tall = int(image[4]) / float(image[13]) * 72
            self.assertLessEqual(tall, room, f"{name}: the {image[3]}x{image[4]} picture on page {image[0]} is "
                                             f"{tall:.0f} pt tall, more than the page's {room:.0f} pt: it is cut")

    def check_text(self, name, pdf, lang, html_file):
        """Every table cell and command of a lesson, every vertex's row of the
        page's tables of terms, is in the PDF's text: Chromium leaves out
        what a page cuts. In the order the PDF draws it (pdftotext -raw), a
        cell's lines follow each other, however the table wraps them."""
        printed = flattened(run(["pdftotext", "-raw", pdf, "-"]))
        if html_file is None:
            wanted = ["".join(row) for row in explain_rows(lang)]
            what = "vertex rows of the tables of terms"
        else:
            with open(html_file, encoding="utf-8") as f:
                body = f.read()
            wanted = [text_of(inner) for _, inner in re.findall(r"<(t[dh]|code)\b[^>]*>(.*?)</\1>", body, re.S)]
            what = "table cells and commands"
        missing = [piece for piece in wanted if flattened(piece) not in printed]
        self.assertEqual(missing, [], f"{name}: expected its {len(wanted)} {what} in the PDF's text, "
                                      f"{len(missing)} are not there (cut at the margin), the first: {missing[:1]}")

    def check_answers(self, name, pdf, answers, lang):
        pages = [flattened(page) for page in run(["pdftotext", pdf, "-"]).split("\f")]
        pages = [page for page in pages if page] or [""]
        first = next((i for i, page in enumerate(pages) if page.startswith(ANSWERS_HEADING[lang])), None)
        self.assertIsNotNone(first, f"{name}: expected a page that begins with \"{ANSWERS_HEADING[lang]}\"")
        # The answers, and nothing else, from that page to the end.
        expected = ANSWERS_HEADING[lang] + "".join(flattened(q) + flattened(a) for q, a in answers)
        self.assertEqual("".join(pages[first:]), expected,
                         f"{name}: expected pages {first + 1} to {len(pages)} to hold the answers alone, in order")
        before = "".join(pages[:first])
        for number, (question, answer) in enumerate(answers, 1):
            self.assertTrue(flattened(question).startswith(f"{number}."),
                            f"{name}: expected question {number} to be numbered {number}., saw {question!r}")
            self.assertNotIn(flattened(answer)[:60], before,
                             f"{name}: answer {number} shows before the answers' pages")
        places = [before.find(flattened(question)) for question, _ in answers]
        self.assertTrue(all(p >= 0 for p in places) and places == sorted(places),
                        f"{name}: expected the numbered questions in place, in order, saw them at {places}")

    def check_screen(self, name, lesson, lang, answers, work):
        wakeup, _ = os.pipe()
        screen = os.path.join(work, "screen.pdf")
        with open(screen, "wb") as f:
            f.write(handout.printed(lesson, lang, False, wakeup, media="screen"))
        text = flattened(run(["pdftotext", screen, "-"]))
        for number, (question, answer) in enumerate(answers, 1):
            self.assertIn(flattened(question), text, f"{name}: on screen, expected question {number} in place")
            self.assertNotIn(flattened(answer)[:60], text, f"{name}: on screen, answer {number} is not collapsed")


def processes_naming(text):
    """The processes whose command line or environment holds TEXT."""
    found = []
    for entry in glob.glob("/proc/[0-9]*"):
        try:
            with open(entry + "/cmdline", "rb") as f, open(entry + "/environ", "rb") as g:
                if text.encode() in f.read() + b"\0" + g.read():
                    found.append(int(entry[6:]))
        except OSError:
            pass
    return found


def leftovers(private):
    """What a run given the temporary directory PRIVATE left running."""
    return processes_naming(private)


def browser_of(private):
    """Chromium of a run given PRIVATE: it alone has its home there."""
    return processes_naming("\0HOME=" + private + "/")


def contents(path):
    with open(path, "rb") as f:
        return f.read()


def is_pdf(path):
    return contents(path).startswith(b"%PDF-")


class Tool(unittest.TestCase):
    """web/handout.py (through script/handout for a lesson) under a user's
    hands: each row in a directory of its own, with a temporary directory of
    its own, which the tool must leave empty."""

    longMessage = False

    def setUp(self):
        self.work = os.path.join(WORK, "tool", self._testMethodName)
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        self.lesson = fixture_lesson(os.path.join(self.work, "lesson"), "fixture.md")

    def row(self, name):
        """A row's directory, where its output goes, and its TMPDIR: short,
        under the system's, for Chromium's socket; removed at the end."""
        directory = os.path.join(self.work, re.sub(r"\W+", "-", name))
        os.makedirs(directory)
        private = tempfile.mkdtemp(prefix="litcone-handout-test-")
        self.addCleanup(shutil.rmtree, private, ignore_errors=True)
        return directory, private

    def start(self, words, private, cwd=None, ignore=(), mask=0o022):
        def child():
            # The signals as a terminal's job has them, whatever this test
            # was started with, but those that the row ignores.
            os.umask(mask)
            for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
                signal.signal(signum, signal.SIG_IGN if signum in ignore else signal.SIG_DFL)
        command = [SCRIPT, *words] if len(words) == 2 else [PYTHON, HANDOUT, *words]
        return subprocess.Popen(command, cwd=cwd, env=dict(os.environ, TMPDIR=private), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, start_new_session=True, preexec_fn=child)

    def assert_clean(self, name, directory, private, keep):
        beside = sorted(set(os.listdir(directory)) - set(keep))
        self.assertEqual(beside, [], f"{name}: expected nothing beside the output, saw {beside}")
        self.assertEqual(os.listdir(private), [], f"{name}: expected the temporary directory left empty")
        self.assertEqual(leftovers(private), [], f"{name}: expected no browser left running")

    def test_refused(self):
        """Each refused with status 2 and its message, before any work: what
        was there stays as it was, and nothing is left."""
        def fifo(d):
            os.mkfifo(os.path.join(d, "out.pdf"))
            return "out.pdf", lambda: stat.S_ISFIFO(os.lstat(os.path.join(d, "out.pdf")).st_mode)

        def directory(d):
            os.mkdir(os.path.join(d, "out.pdf"))
            return "out.pdf", lambda: os.listdir(os.path.join(d, "out.pdf")) == []

        def link_to_directory(d):
            os.mkdir(os.path.join(d, "place"))
            os.symlink("place", os.path.join(d, "out.pdf"))
            return "out.pdf", lambda: os.path.islink(os.path.join(d, "out.pdf")) and not os.listdir(
                os.path.join(d, "place"))

        def loop(d):
            os.symlink("b.pdf", os.path.join(d, "a.pdf"))
            os.symlink("a.pdf", os.path.join(d, "b.pdf"))
            return "a.pdf", lambda: os.path.islink(os.path.join(d, "a.pdf"))

        def old(d):
            with open(os.path.join(d, "out.pdf"), "wb") as f:
                f.write(b"old")
            return "out.pdf", lambda: contents(os.path.join(d, "out.pdf")) == b"old"

        def lesson_with(picture):
            def make(d):
                with open(os.path.join(d, "lesson.md"), "w", encoding="utf-8") as f:
                    f.write(f"# A lesson\n\n![a picture]({picture})\n")
                return os.path.join(d, "lesson.md")
            return make

        lesson = self.lesson
        # name, the output made, the words (OUT for the output, a function for a
        # lesson it makes), what the tool must say
        rows = [
            ("a directory", directory, [lesson, "OUT"], "cannot write {out}: it is a directory"),
            ("a symbolic link to a directory", link_to_directory, [lesson, "OUT"], "cannot write {out}: it is a directory"),
            ("a FIFO", fifo, [lesson, "OUT"], "cannot write {out}: it is a FIFO (named pipe)"),
            ("a device", None, [lesson, "/dev/null"], "cannot write /dev/null: it is a device"),
            ("a loop of symbolic links", loop, [lesson, "OUT"], "cannot write {out}: too many levels of symbolic links"),
            ("a directory that is not there", None, [lesson, "missing/out.pdf"],
             "cannot write missing/out.pdf: No such file or directory"),
            ("an empty path", None, [lesson, ""], "cannot write : the path is empty"),
            ("a lesson that is not there", old, ["missing.md", "OUT"], "no lesson at missing.md"),
            ("a lesson that is not Markdown", old, [lesson[:-3] + ".txt", "OUT"], "not a lesson's Markdown (NAME.md"),
            ("a lesson without its picture", old, [lesson_with("gone.png"), "OUT"],
             "the picture gone.png of {lesson} is not there"),
            ("a lesson whose picture is outside its directory", old, [lesson_with("../lesson/litcone.png"), "OUT"],
             "the picture ../lesson/litcone.png of {lesson} is not in the lesson's directory"),
            ("the page in a language it does not speak", old, ["--page", PAGE, "fr", "OUT"],
             "not a language of the page: 'fr' (use en, de)"),
            ("the page in no language", old, ["--page", PAGE, "", "OUT"], "not a language of the page: '' (use en, de)"),
            ("a page directory without the page", old, ["--page", "ROW", "en", "OUT"], "no page in {row}: it has no index.html"),
            ("one word", old, [lesson], "usage: web/handout.py LESSON.md OUT.pdf"),
            ("an option for a lesson", old, ["--page", lesson, "OUT"], "usage: web/handout.py LESSON.md OUT.pdf"),
        ]
        shutil.copyfile(lesson, lesson[:-3] + ".txt")
        for name, make, words, message in rows:
            with self.subTest(name):
                d, private = self.row(name)
                out, intact = make(d) if make else (None, lambda: True)
                made_lesson = None
                for i, word in enumerate(words):
                    if callable(word):
                        made_lesson = words[i] = word(d)
                words = [os.path.join(d, out) if w == "OUT" else d if w == "ROW" else w for w in words]
                ran = self.start(words, private, cwd=d)
                said = ran.communicate(timeout=60)[1]
                expected = message.format(out=os.path.join(d, out or ""), lesson=made_lesson, row=d)
                self.assertEqual(ran.returncode, 2, f"{name}: expected status 2, saw {ran.returncode}: {said}")
                self.assertIn(expected, said, f"{name}: expected the tool to say \"{expected}\", it said \"{said}\"")
                self.assertTrue(intact(), f"{name}: expected what was there to stay as it was")
                self.assert_clean(name, d, private, keep=os.listdir(d))

    def test_accepted(self):
        """Each printed with status 0: the PDF where the output leads, with
        the permission bits it should have, and nothing else left."""
        def new(d):
            return "new.pdf", "new.pdf", 0o640

        def existing(d):
            with open(os.path.join(d, "old.pdf"), "wb") as f:
                f.write(b"old")
            os.chmod(os.path.join(d, "old.pdf"), 0o604)
            os.link(os.path.join(d, "old.pdf"), os.path.join(d, "other link"))
            return "old.pdf", "old.pdf", 0o604

        def setuid(d):
            with open(os.path.join(d, "old.pdf"), "wb") as f:
                f.write(b"old")
            os.chmod(os.path.join(d, "old.pdf"), 0o4755)
            return "old.pdf", "old.pdf", 0o755

        def link(d):
            with open(os.path.join(d, "real.pdf"), "wb") as f:
                f.write(b"old")
            os.chmod(os.path.join(d, "real.pdf"), 0o600)
            os.symlink("real.pdf", os.path.join(d, "link.pdf"))
            return "link.pdf", "real.pdf", 0o600

        def dangling(d):
            os.symlink("made.pdf", os.path.join(d, "link.pdf"))
            return "link.pdf", "made.pdf", 0o640

        def long_name(d):
            name = "a handout with spaces " + "x" * 200 + ".pdf"
            return name, name, 0o640

        def here(d):
            return "here.pdf", "here.pdf", 0o640

        # name, the output made: the path given, the file it must make, its bits;
        # whether the path is given relative to the row's directory
        rows = [("a new path", new, False), ("an existing file (its bits kept, its other link the old file)", existing,
                                             False),
                ("an existing file with the setuid bit", setuid, False), ("a symbolic link to a file", link, False),
                ("a symbolic link to nowhere", dangling, False), ("a long name with spaces", long_name, False),
                ("a name in the current directory", here, True)]

        def one(row):
            name, make, relative = row
            d, private = self.row(name)
            given, made, bits = make(d)
            before = set(os.listdir(d))
            ran = self.start([self.lesson, given if relative else os.path.join(d, given)], private, cwd=d, mask=0o027)
            said = ran.communicate(timeout=300)[1]
            return name, d, private, given, made, bits, before, ran.returncode, said

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            results = list(pool.map(one, rows))
        for name, d, private, given, made, bits, before, status, said in results:
            with self.subTest(name):
                self.assertEqual(status, 0, f"{name}: expected status 0, saw {status}: {said}")
                path = os.path.join(d, made)
                self.assertTrue(is_pdf(path), f"{name}: expected a PDF at {made}")
                mode = stat.S_IMODE(os.stat(path).st_mode)
                self.assertEqual(mode, bits, f"{name}: expected the bits {bits:o}, saw {mode:o}")
                if os.path.islink(os.path.join(d, given)) or given != made:
                    self.assertTrue(os.path.islink(os.path.join(d, given)), f"{name}: expected the link kept")
                if os.path.exists(os.path.join(d, "other link")):
                    self.assertEqual(contents(os.path.join(d, "other link")), b"old",
                                     f"{name}: expected the other link to keep the old file")
                self.assert_clean(name, d, private, keep=before | {made})

    def test_interrupted(self):
        """Stopped while Chromium prints: the tool ends by the signal, with
        the old file as it was, nothing beside it, its temporary directory
        empty and no browser left; a signal it was started with ignored
        stays ignored; an output that turns into a FIFO meanwhile stays."""
        def fifo(ran, d):
            os.unlink(os.path.join(d, "out.pdf"))
            os.mkfifo(os.path.join(d, "out.pdf"))

        # name, what is done once Chromium runs, signals ignored from the
        # start, the status expected, what the output must then be, a message
        rows = [
            ("SIGINT", lambda ran, d: ran.send_signal(signal.SIGINT), (), -signal.SIGINT, "old", ""),
            ("SIGTERM", lambda ran, d: ran.send_signal(signal.SIGTERM), (), -signal.SIGTERM, "old", ""),
            ("SIGHUP", lambda ran, d: ran.send_signal(signal.SIGHUP), (), -signal.SIGHUP, "old", ""),
            ("SIGQUIT", lambda ran, d: ran.send_signal(signal.SIGQUIT), (), -signal.SIGQUIT, "old", ""),
            ("SIGINT to its process group, as Ctrl-C sends it", lambda ran, d: os.killpg(ran.pid, signal.SIGINT), (),
             -signal.SIGINT, "old", ""),
            ("SIGHUP, ignored from the start (nohup)", lambda ran, d: ran.send_signal(signal.SIGHUP), (signal.SIGHUP,),
             0, "pdf", ""),
            ("the output turned into a FIFO", fifo, (), 1, "fifo", "it is now a FIFO (named pipe)"),
        ]

        def one(row):
            name, act, ignore, _, _, _ = row
            d, private = self.row(name)
            with open(os.path.join(d, "out.pdf"), "wb") as f:
                f.write(b"old")
            ran = self.start([self.lesson, os.path.join(d, "out.pdf")], private, ignore=ignore)
            deadline = time.monotonic() + 120
            while not browser_of(private) and ran.poll() is None and time.monotonic() < deadline:
                time.sleep(0.05)
            running = ran.poll() is None
            act(ran, d)
            said = ran.communicate(timeout=60)[1]
            time.sleep(0.2)
            return row, d, private, running, ran.returncode, said

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            results = list(pool.map(one, rows))
        for (name, _, _, status, output, message), d, private, running, got, said in results:
            with self.subTest(name):
                self.assertTrue(running, f"{name}: the tool ended before Chromium ran: {said}")
                self.assertEqual(got, status, f"{name}: expected status {status}, saw {got}: {said}")
                self.assertIn(message, said, f"{name}: expected the tool to say \"{message}\", it said \"{said}\"")
                path = os.path.join(d, "out.pdf")
                if output == "fifo":
                    self.assertTrue(stat.S_ISFIFO(os.lstat(path).st_mode), f"{name}: expected the FIFO to stay")
                elif output == "pdf":
                    self.assertTrue(is_pdf(path), f"{name}: expected the print to finish")
                else:
                    self.assertEqual(contents(path), b"old", f"{name}: expected the old file as it was")
                self.assert_clean(name, d, private, keep={"out.pdf"})


# name: what is printed, in which language, and how many questions it has
# (None: as many as the lesson has).
DOCUMENTS = {
    "lesson": ("lesson", "en", None),
    "lesson.de": ("lesson", "de", None),
    "page": ("page", "en", None),
    "page.de": ("page", "de", None),
    "fixture": ("fixture", "en", 2),
    "fixture.de": ("fixture", "de", 2),
}
for document, (kind, language, questions) in DOCUMENTS.items():
    setattr(Printed, "test_" + document.replace(".", "_"),
            lambda self, d=document, k=kind, l=language, q=questions: self.check(d, k, l, q))


if __name__ == "__main__":
    unittest.main()
