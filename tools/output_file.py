#!/usr/bin/python3
"""tools/output_file.py [--check] TARGET < CONTENTS

Writes TARGET as the tools write their files, never losing what was there:
the contents go to a temporary file made exclusively beside the target and
are renamed over it only once they are complete, so that the target holds
either its old contents or the whole new ones. A symbolic link is written
through to the file it names; anything that is not a regular file or a new
path is refused. A new file gets the mode a new file gets (0666 less the
umask); a replaced one keeps its permission bits, never its setuid, setgid
or sticky bit. Interrupted (SIGINT, SIGTERM or SIGHUP, unless the signal was
inherited as ignored), it removes its temporary file and ends by the
signal. A write that fails (a full disk, a file size limit) is said in one
line on standard error, with exit status 1, and the target stays as it was.
With --check it only makes sure, before any work, that TARGET could be
written: it makes the temporary file and removes it.

The scripts in Python (web/lesson.py, tools/refresh_documents.py) use it as
a module: run(main) installs the handlers and turns a failed write into its
message; replace(path, contents) writes one file; temporary_beside() and
put_in_place() serve a file that another program fills; started() starts
a child process that ends with the run.
"""
import errno
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

ENDINGS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)

# What an interruption must remove or end: the temporary files not yet in
# place and the child processes (each in a session of its own) still running.
_temporaries = set()
_children = set()


class Refusal(Exception):
    """A path that cannot be written, named with the reason."""


def _end(number, _frame):
    # Reaped here with waitpid: the run's own wait for the child may be the
    # one interrupted, holding the lock that Popen.wait would take.
    for child in list(_children):
        try:
            os.killpg(child.pid, signal.SIGTERM)
            os.waitpid(child.pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
    for temporary in list(_temporaries):
        try:
            os.unlink(temporary)
        except FileNotFoundError:
            pass
    # Ended as the signal would have ended it, so that whoever waits sees why.
    signal.signal(number, signal.SIG_DFL)
    os.kill(os.getpid(), number)


def run(main):
    """Runs main() with the interruptions handled, and a failed write said in
    one line (exit status 1) rather than as a traceback."""
    for number in ENDINGS:
        if signal.getsignal(number) != signal.SIG_IGN:
            signal.signal(number, _end)
    try:
        main()
    except (Refusal, OSError) as error:
        sys.exit("%s: %s" % (os.path.basename(sys.argv[0]), _say(error)))


def _say(error):
    if isinstance(error, OSError) and error.filename is not None:
        return "%s: %s" % (error.filename, error.strerror)
    return str(error)


def _kind(mode):
    if stat.S_ISDIR(mode):
        return "a directory"
    if stat.S_ISFIFO(mode):
        return "a FIFO (named pipe)"
    if stat.S_ISSOCK(mode):
        return "a socket"
    if stat.S_ISCHR(mode) or stat.S_ISBLK(mode):
        return "a device"
    return "not a regular file"


def target_of(path):
    """The file that writing `path` replaces or makes, links followed;
    refused unless it is a regular file or a new path in a directory."""
    target = os.path.realpath(path)
    try:
        mode = os.stat(target).st_mode
    except FileNotFoundError:
        if not os.path.isdir(os.path.dirname(target)):
            raise Refusal("cannot write %s: %s" % (path, os.strerror(errno.ENOENT)))
        return target
    if not stat.S_ISREG(mode):
        raise Refusal("cannot write %s: it is %s" % (path, _kind(mode)))
    return target


def _mode_for(target):
    try:
        return os.stat(target).st_mode & 0o777
    except FileNotFoundError:
        umask = os.umask(0)
        os.umask(umask)
        return 0o666 & ~umask


def temporary_beside(path, suffix=""):
    """A new, empty file beside the target of `path`, its name ending in the
    suffix, with the mode the target is to have, removed if the run is
    interrupted: (its path, the target's path)."""
    target = target_of(path)
    mode = _mode_for(target)
    # Made and noted down with no interruption in between.
    before = signal.pthread_sigmask(signal.SIG_BLOCK, ENDINGS)
    try:
        try:
            handle, temporary = tempfile.mkstemp(prefix="." + os.path.basename(target) + ".", suffix=suffix,
                                                 dir=os.path.dirname(target))
        except OSError as error:
            raise Refusal("cannot write %s: %s" % (path, error.strerror)) from error
        _temporaries.add(temporary)
    finally:
        signal.pthread_sigmask(signal.SIG_SETMASK, before)
    try:
        os.fchmod(handle, mode)
    finally:
        os.close(handle)
    return temporary, target


def put_in_place(temporary, target, path):
    """Renames the complete temporary over the target, unless the target has
    become something else than a regular file meanwhile."""
    try:
        mode = os.lstat(target).st_mode
        if not stat.S_ISREG(mode):
            raise Refusal("cannot write %s: it is now %s" % (path, _kind(mode)))
    except FileNotFoundError:
        pass
    try:
        os.replace(temporary, target)
    except OSError as error:
        raise Refusal("cannot write %s: %s" % (path, error.strerror)) from error
    _temporaries.discard(temporary)


def discard(temporary):
    if temporary in _temporaries:
        os.unlink(temporary)
        _temporaries.discard(temporary)


def replace(path, contents):
    """Writes the bytes, the text or what a binary stream holds to `path`,
    through a temporary file beside it."""
    temporary, target = temporary_beside(path)
    try:
        with open(temporary, "wb") as out:
            try:
                if isinstance(contents, (bytes, str)):
                    out.write(contents.encode("utf-8") if isinstance(contents, str) else contents)
                else:
                    shutil.copyfileobj(contents, out)
                out.flush()
                os.fsync(out.fileno())
            except OSError as error:
                raise Refusal("cannot write %s: %s" % (path, error.strerror)) from error
        put_in_place(temporary, target, path)
    finally:
        discard(temporary)


def started(command, **options):
    """Starts a command in a session of its own (a terminal's signals reach
    only this run, which ends it), to be ended if the run is interrupted."""
    child = subprocess.Popen(command, start_new_session=True, **options)
    _children.add(child)
    return child


def finished(child):
    _children.discard(child)


def main():
    words = sys.argv[1:]
    check = words[:1] == ["--check"]
    if check:
        words = words[1:]
    if len(words) != 1 or words[0].startswith("-"):
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        sys.exit(2)
    if check:
        discard(temporary_beside(words[0])[0])
    else:
        replace(words[0], sys.stdin.buffer)


if __name__ == "__main__":
    run(main)
