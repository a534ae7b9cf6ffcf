// Nothing that a harness process starts or makes outlives it: the X servers
// and programs it starts, its temporary files and its private directory
// are ended and removed when it exits, when it is interrupted or terminated
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT, or SIGPIPE when its output goes to a
// pipe that was closed), and when its parent process ends. A signal that the
// process inherited as ignored stays ignored (clean-up still runs at exit),
// and one that ignores SIGHUP, as nohup makes it, outlives its parent too.
// A private directory that a process killed outright left behind is removed
// by the next harness process of the same user, once it is a few seconds
// old; only directories that this harness made are ever removed.
#pragma once

#include <string>

#include <sys/types.h>

namespace lifetime {

// In a child between fork and exec: the child is sent SIGTERM when this
// process ends, however it ends, and is put in a process group of its own,
// so that signals meant for the user's job (a closed terminal's SIGHUP to
// the whole group, say) reach only this process, which ends its children
// itself. Returns false if this process has already gone, in which case the
// child should leave at once.
bool endWithParent(pid_t parent);

// A write past the file size limit (ulimit -f) then fails with EFBIG, which
// the writer reports, instead of ending this process by SIGXFSZ without a
// word: the tools call it first (and the harness when it first starts a
// child or makes a file). The programs it starts inherit it ignored: the
// renderer's shader cache, which the harness keeps in its private
// directory, then stops growing at the limit instead of ending litcone.
void ignoreFileSizeSignal();

// A child that is to be ended if this process is interrupted, and then
// forgotten once it has been waited for.
void adoptChild(pid_t child);
void forgetChild(pid_t child);

// Makes a new file, named by the prefix and six random characters (which
// `name` receives), in the directory that `directory` holds open, that is
// removed from that directory (wherever it has moved) if this process is
// interrupted before the file has been renamed into place and forgotten.
// Returns its descriptor (close-on-exec, mode 0600), or -1 with errno set.
int makeTemporaryFile(int directory, const std::string& prefix, std::string& name);
// The same for a file that has no name yet (made with O_TMPFILE): gives it
// one in the directory. Returns false with errno set if it cannot.
bool nameTemporaryFile(int directory, int fd, const std::string& prefix, std::string& name);
void forgetFile(int directory, const std::string& name);

// Wine's processes leave this process's tree (the wine server is a daemon
// of its prefix): when this process ends, however it ends, the given
// wineserver is asked to end them all for the prefix (wineserver -k). The
// server keeps its socket in a directory under the temporary directory
// that Wine was given (its TMPDIR), which it does not remove: returns that
// directory, inside this process's private one, for Wine's TMPDIR.
std::string endWineServerOnExit(const std::string& wineserver, const std::string& prefix);

// A directory of this process's own, made on first use and removed with
// everything in it when the process ends.
const std::string& privateDirectory();

}  // namespace lifetime
