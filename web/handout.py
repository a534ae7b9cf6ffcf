#!/usr/bin/python3
"""web/handout.py LESSON.md OUT.pdf
web/handout.py --page PAGE_DIR LANG OUT.pdf

Prints a handout to PDF with Chromium's own printing, in the print styles of
web/print.css: a lesson (LESSON.de.md is the German one), made HTML by
web/lesson.py beside copies of its pictures and of the page's style sheets,
or the live page built in PAGE_DIR (its index.html) as it opens, in English
(en) or German (de), once it has drawn its pictures and filled its tables.

Chromium runs headless in a session of its own, so that a terminal's Ctrl-C
reaches only this tool, which ends it; its profile, home, caches and
temporary files are in a private directory that goes with it. The PDF is
written whole to a temporary file beside OUT.pdf (with no name until it is
complete, where the file system allows) and renamed into place. OUT.pdf must
be a regular file or a new path (a symbolic link is written through to the
file it names, whose permission bits the new file keeps, but never its
setuid, setgid or sticky bit); anything else, and a lesson or a page that is
not there, is refused before any work, with exit status 2. Interrupted
(SIGINT, SIGTERM, SIGHUP, SIGQUIT), it ends Chromium, removes what it made
and ends by the signal; a signal that it was started with ignored stays
ignored.
"""
import base64
import errno
import fcntl
import html
import json
import os
import re
import secrets
import select
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
from urllib.parse import quote

WEB = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = ("en", "de")
STYLES = ("style.css", "print.css")
# Seconds for Chromium to answer each step, however loaded the machine.
PATIENCE = 120
USAGE = "usage: web/handout.py LESSON.md OUT.pdf\n       web/handout.py --page PAGE_DIR LANG OUT.pdf"

# What the printer waits for once the document has loaded: its fonts, and on
# the live page its own sign that it has drawn (or its message why not).
READY = """(async () => {
    await document.fonts.ready;
    const error = () => document.getElementById("error")?.textContent ?? "";
    while (%s && document.body.dataset.ready !== "true" && !error())
        await new Promise(resolve => setTimeout(resolve, 50));
    return error();
})()"""


class Refused(Exception):
    """A path or an argument that is refused before any work."""


class Failed(Exception):
    """Something that stopped the print on the way."""


class Interrupted(Exception):
    """A signal asked the tool to stop."""


# The signal that asks the tool to stop, once one has come. The handler only
# notes it (and wakes the wait for Chromium): the work stops where it waits,
# and the clean-up is never cut short.
stopping = None
SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT)


def on_signal(signum, frame):
    global stopping
    stopping = stopping or signum


def check():
    if stopping:
        raise Interrupted()


def kind_of(mode):
    if stat.S_ISDIR(mode):
        return "a directory"
    if stat.S_ISCHR(mode) or stat.S_ISBLK(mode):
        return "a device"
    if stat.S_ISFIFO(mode):
        return "a FIFO (named pipe)"
    if stat.S_ISSOCK(mode):
        return "a socket"
    return "not a regular file"


def may_act_as_any_owner():
    """Whether this process may replace another user's file in a directory
    with the sticky bit (as /tmp has): only with the capability to."""
    try:
        with open("/proc/self/status", encoding="ascii") as f:
            for line in f:
                if line.startswith("CapEff:"):
                    return (int(line.split()[1], 16) >> 3) & 1 == 1  # CAP_FOWNER
    except OSError:
        pass
    return os.geteuid() == 0


class Output:
    """The PDF's place: checked, and its temporary made, before any work."""

    def __init__(self, path):
        self.path, self.target, self.mode = path, path, None
        self.fd = self.directory = self.temporary = None
        if not path:
            self.refuse("the path is empty")
        for _ in range(40):
            try:
                status = os.lstat(self.target)
            except FileNotFoundError:
                break
            except OSError as error:
                self.refuse(error.strerror)
            if stat.S_ISLNK(status.st_mode):
                self.target = os.path.join(os.path.dirname(self.target), os.readlink(self.target))
                continue
            if not stat.S_ISREG(status.st_mode):
                self.refuse("it is " + kind_of(status.st_mode))
            place = os.stat(os.path.dirname(self.target) or ".")
            if (place.st_mode & stat.S_ISVTX and status.st_uid != os.geteuid() and place.st_uid != os.geteuid()
                    and not may_act_as_any_owner()):
                self.refuse("it belongs to another user, in a directory with the sticky bit: Operation not permitted")
            self.mode = stat.S_IMODE(status.st_mode) & 0o777
            break
        else:
            self.refuse("too many levels of symbolic links")
        # The directory held open: the file goes where the target was found,
        # even if the directory is moved meanwhile.
        self.name = os.path.basename(self.target)
        try:
            self.directory = os.open(os.path.dirname(self.target) or ".", os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC)
            self.fd = os.open(".", os.O_TMPFILE | os.O_WRONLY | os.O_CLOEXEC, 0o600, dir_fd=self.directory)
        except OSError as error:
            if self.directory is None or error.errno not in (errno.EOPNOTSUPP, errno.EISDIR, errno.EINVAL):
                self.discard()
                self.refuse(error.strerror)
            self.fd, self.temporary = self.named(lambda name: os.open(
                name, os.O_CREAT | os.O_EXCL | os.O_WRONLY | os.O_CLOEXEC, 0o600, dir_fd=self.directory))

    def refuse(self, why):
        raise Refused(f"cannot write {self.path}: {why}")

    def named(self, make):
        """A new name beside the target, made by MAKE; what it returned."""
        while True:
            name = f".litcone-{secrets.token_hex(4)}.pdf"
            try:
                return make(name), name
            except FileExistsError:
                pass

    def commit(self, contents):
        try:
            view = memoryview(contents)
            while view:
                view = view[os.write(self.fd, view):]
            if self.mode is None:
                mask = os.umask(0)
                os.umask(mask)
                self.mode = 0o666 & ~mask
            os.fchmod(self.fd, self.mode)
            os.fsync(self.fd)
            if self.temporary is None:
                _, self.temporary = self.named(lambda name: os.link(
                    f"/proc/self/fd/{self.fd}", name, dst_dir_fd=self.directory, follow_symlinks=True))
            fd, self.fd = self.fd, None
            os.close(fd)
            # The target may have changed since it was checked: never rename
            # over anything but a regular file.
            try:
                status = os.lstat(self.name, dir_fd=self.directory)
                if not stat.S_ISREG(status.st_mode):
                    raise Failed(f"cannot write {self.path}: it is now {kind_of(status.st_mode)}")
            except FileNotFoundError:
                pass
            os.rename(self.temporary, self.name, src_dir_fd=self.directory, dst_dir_fd=self.directory)
            self.temporary = None
        except OSError as error:
            raise Failed(f"cannot write {self.path}: {error.strerror}") from None

    def discard(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None
        if self.temporary is not None:
            try:
                os.unlink(self.temporary, dir_fd=self.directory)
            except FileNotFoundError:
                pass
            self.temporary = None
        if self.directory is not None:
            os.close(self.directory)
            self.directory = None


def lesson_site(lesson, private):
    """The lesson in HTML in a directory of its own, with its pictures and the
    page's style sheets beside it as they are beside docs/lesson.html; its
    address."""
    site = os.path.join(private, "site")
    os.makedirs(os.path.join(site, "web"))
    page = os.path.join(site, "lesson.de.html" if lesson.endswith(".de.md") else "lesson.html")
    made = subprocess.run([sys.executable, os.path.join(WEB, "lesson.py"), lesson, page],
                          stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    check()
    if made.returncode != 0:
        raise Failed(f"web/lesson.py could not make {lesson} HTML:\n{made.stderr.strip()}")
    for style in STYLES:
        shutil.copyfile(os.path.join(WEB, style), os.path.join(site, "web", style))
    with open(page, encoding="utf-8") as f:
        body = f.read()
    beside = os.path.dirname(os.path.abspath(lesson))
    for source in dict.fromkeys(html.unescape(s) for s in re.findall(r'<img [^>]*?src="([^"]+)"', body)):
        if re.match(r"[a-z][a-z0-9+.-]*:", source, re.I):
            continue
        name = os.path.normpath(source)
        if os.path.isabs(name) or name.split(os.sep)[0] == "..":
            raise Refused(f"the picture {source} of {lesson} is not in the lesson's directory")
        if not os.path.isfile(os.path.join(beside, name)):
            raise Refused(f"the picture {source} of {lesson} is not there ({os.path.join(beside, name)})")
        os.makedirs(os.path.dirname(os.path.join(site, name)), exist_ok=True)
        shutil.copyfile(os.path.join(beside, name), os.path.join(site, name))
    return "file://" + quote(page)


class Browser:
    """Chromium, headless, driven through its DevTools pipe (its file
    descriptors 3 and 4, NUL-separated JSON messages)."""

    def __init__(self, private, lang, wakeup):
        profile = os.path.join(private, "profile")
        os.mkdir(profile)
        arguments = ["chromium", "--headless=new", "--remote-debugging-pipe", f"--user-data-dir={profile}",
                     "--no-first-run", "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     f"--lang={lang}", f"--accept-lang={lang}"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        arguments.append("about:blank")
        # Chromium keeps other state under the home (in the profile too) and
        # in the temporary directory (in the private one, whose short name
        # leaves room for the socket that Chromium makes in it).
        environment = dict(os.environ, HOME=profile, XDG_CONFIG_HOME=profile, XDG_CACHE_HOME=profile, TMPDIR=private)
        to_browser, self.writer = os.pipe()
        self.reader, from_browser = os.pipe()
        # Its ends, out of the way of 3 and 4 and closed at the start of
        # Chromium, which finds them as 3 and 4 alone.
        ends = [fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 5) for fd in (to_browser, from_browser)]
        os.close(to_browser)
        os.close(from_browser)
        self.log = open(os.path.join(private, "chromium.log"), "w+", encoding="utf-8", errors="replace")
        try:
            self.process = subprocess.Popen(
                arguments, env=environment, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                close_fds=False, start_new_session=True,
                preexec_fn=lambda: (os.dup2(ends[0], 3), os.dup2(ends[1], 4)))
        finally:
            for fd in ends:
                os.close(fd)
        self.wakeup, self.closing = wakeup, False
        self.count, self.buffer, self.events = 0, bytearray(), []

    def said(self):
        self.log.seek(0)
        lines = [line for line in self.log.read().splitlines() if "dbus" not in line]
        return "\n".join(lines[-5:])

    def receive(self):
        deadline = time.monotonic() + PATIENCE
        while (end := self.buffer.find(b"\0")) < 0:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failed(f"Chromium did not answer within {PATIENCE} s")
            ready = select.select([self.reader, self.wakeup], [], [], left)[0]
            check()
            if self.reader in ready:
                chunk = os.read(self.reader, 1 << 20)
                if not chunk:
                    raise Failed(f"Chromium ended early:\n{self.said()}")
                self.buffer += chunk
        message = json.loads(self.buffer[:end])
        del self.buffer[:end + 1]
        return message

    def send(self, method, params=None, session=None):
        self.count += 1
        message = {"id": self.count, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        data = memoryview(json.dumps(message).encode() + b"\0")
        while data:
            data = data[os.write(self.writer, data):]
        return self.count

    def call(self, method, params=None, session=None):
        number = self.send(method, params, session)
        while True:
            message = self.receive()
            if message.get("id") == number:
                if "error" in message:
                    raise Failed(f"Chromium refused {method}: {message['error'].get('message')}")
                return message.get("result", {})
            self.events.append(message)

    def wait_for(self, event, session):
        while True:
            for message in self.events:
                if message.get("method") == event and message.get("sessionId") == session:
                    self.events.remove(message)
                    return message
            self.events.append(self.receive())

    def print_pdf(self, address, live, media):
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=session)
        self.call("Emulation.setEmulatedMedia", {"media": media}, session)
        opened = self.call("Page.navigate", {"url": address}, session)
        if opened.get("errorText"):
            raise Failed(f"Chromium could not open {address}: {opened['errorText']}")
        self.wait_for("Page.loadEventFired", session)
        answer = self.call("Runtime.evaluate", {"expression": READY % ("true" if live else "false"),
                                                "awaitPromise": True, "returnByValue": True}, session)
        if "exceptionDetails" in answer:
            raise Failed(f"the document did not get ready: {answer['exceptionDetails'].get('text')}")
        if answer["result"].get("value"):
            raise Failed(f"the page says: {answer['result']['value']}")
        # The paper and its margins are the print styles' (@page).
        printed = self.call("Page.printToPDF", {"preferCSSPageSize": True, "printBackground": False}, session)
        self.send("Browser.close")
        self.closing = True
        return base64.b64decode(printed["data"])

    def end(self):
        """Ends Chromium and whatever it started in its session, then reaps it."""
        pid = self.process.pid
        if not self.closing:
            os.killpg(pid, signal.SIGTERM)
        # Not reaped until the rest of its session's group has gone too, so
        # that the group's number cannot be another's meanwhile.
        deadline = time.monotonic() + 10
        while os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None:
            if time.monotonic() > deadline:
                os.killpg(pid, signal.SIGKILL)
            time.sleep(0.02)
        try:
            os.killpg(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        os.close(self.reader)
        os.close(self.writer)
        self.log.close()


def arguments(words):
    """What to print, in which language, and whether it is the live page."""
    if len(words) == 2:
        lesson, out = words
        if not lesson.endswith(".md"):
            raise Refused(f"not a lesson's Markdown (NAME.md, or NAME.de.md in German): {lesson}")
        if not os.path.isfile(lesson):
            raise Refused(f"no lesson at {lesson}")
        return lesson, ("de" if lesson.endswith(".de.md") else "en"), False, out
    if len(words) == 4 and words[0] == "--page":
        page, lang, out = words[1:]
        if lang not in LANGUAGES:
            raise Refused(f"not a language of the page: {lang!r} (use {', '.join(LANGUAGES)})")
        index = os.path.join(page, "index.html")
        if not os.path.isfile(index):
            raise Refused(f"no page in {page}: it has no index.html")
        return index, lang, True, out
    raise Refused(USAGE)


def printed(source, lang, live, wakeup, media="print"):
    """The PDF of a lesson or of the page, as Chromium prints it in MEDIA's
    styles (the screen's, to see what a reader sees); WAKEUP becomes readable
    when a signal asks the tool to stop."""
    private = browser = None
    try:
        private = tempfile.mkdtemp(prefix="litcone-")
        if live:
            address = "file://" + quote(os.path.abspath(source)) + "#lang=" + lang
        else:
            address = lesson_site(source, private)
        check()
        browser = Browser(private, lang, wakeup)
        pdf = browser.print_pdf(address, live, media)
        if not pdf.startswith(b"%PDF-"):
            raise Failed("Chromium's print is not a PDF")
        return pdf
    finally:
        if browser is not None:
            browser.end()
        if private is not None:
            shutil.rmtree(private, ignore_errors=True)


def run(words, wakeup):
    output = None
    try:
        source, lang, live, out = arguments(words)
        output = Output(out)
        output.commit(printed(source, lang, live, wakeup))
        return 0
    except Refused as refusal:
        print(f"handout: {refusal}", file=sys.stderr)
        return 2
    except (Failed, OSError) as failure:
        print(f"handout: {failure}", file=sys.stderr)
        return 1
    finally:
        if output is not None:
            output.discard()


def main():
    wakeup, woken = os.pipe()
    os.set_blocking(woken, False)
    signal.set_wakeup_fd(woken, warn_on_full_buffer=False)
    for signum in SIGNALS:
        if signal.getsignal(signum) != signal.SIG_IGN:
            signal.signal(signum, on_signal)
    try:
        status = run(sys.argv[1:], wakeup)
    except Interrupted:
        status = 1
    if stopping:
        signal.signal(stopping, signal.SIG_DFL)
        os.kill(os.getpid(), stopping)
    sys.exit(status)


if __name__ == "__main__":
    main()
