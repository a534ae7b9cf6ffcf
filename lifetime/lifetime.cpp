#include "lifetime/lifetime.hpp"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "texts/texts.hpp"

namespace lifetime {

namespace {

// What the signal handler must reach lives in fixed slots: it may run at any
// moment and may only use async-signal-safe calls, so no allocation and no
// locks. Any number of tests fits: each process holds an X server, a program
// and perhaps its wrapper.
constexpr int kChildSlots = 64;
// The signals that end a process by default and that are worth cleaning up
// after: interruptions, termination, a hang-up, and a broken pipe (a tool's
// output piped into head).
constexpr int kEndings[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr int kFileSlots = 16;

std::atomic<pid_t> children[kChildSlots];
std::atomic<bool> fileUsed[kFileSlots];
int fileDirectories[kFileSlots];
char files[kFileSlots][NAME_MAX + 1];
std::atomic<bool> haveDirectory{false};
char directory[PATH_MAX];
std::atomic<bool> haveWine{false};
char wineServer[PATH_MAX];
char winePrefix[PATH_MAX + 16];  // "WINEPREFIX=..."
char wineTemporary[PATH_MAX + 16];  // "TMPDIR=..."

void pause10ms()
{
    const timespec wait{0, 10'000'000};
    ::nanosleep(&wait, nullptr);
}

// Asks every child to end, gives them three seconds (an X server removes its
// lock file and socket on SIGTERM), then kills what is left.
void endChildren()
{
    for (auto& child : children) {
        const pid_t pid = child.load();
        if (pid > 0)
            ::kill(pid, SIGTERM);
    }
    for (int round = 0; round < 300; ++round) {
        bool waiting = false;
        for (auto& child : children) {
            const pid_t pid = child.load();
            if (pid <= 0)
                continue;
            int status = 0;
            const pid_t ended = ::waitpid(pid, &status, WNOHANG);
            if (ended == pid || (ended < 0 && errno == ECHILD))
                child.store(0);
            else
                waiting = true;
        }
        if (!waiting)
            return;
        pause10ms();
    }
    for (auto& child : children) {
        const pid_t pid = child.exchange(0);
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
}

void removeFiles()
{
    for (int i = 0; i < kFileSlots; ++i) {
        if (fileUsed[i].exchange(false))
            ::unlinkat(fileDirectories[i], files[i], 0);
    }
}

// rm(1) does the recursive removal: the handler cannot walk a directory
// safely itself, but it may start a program. The handlers start programs
// with vfork, whose child only execs: fork takes the allocator's locks for
// the child, which the interrupted thread may hold, and would then wait for
// ever.
void removeDirectoryFromHandler()
{
    if (!haveDirectory.exchange(false))
        return;
    char* const argv[] = {const_cast<char*>("rm"), const_cast<char*>("-rf"), const_cast<char*>("--"), directory,
                          nullptr};
    char* const envp[] = {nullptr};
    const pid_t pid = ::vfork();
    if (pid == 0) {
        ::execve("/bin/rm", argv, envp);
        ::_exit(127);
    }
    if (pid > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

// wineserver -k for the prefix (which ends its processes), then -w (which
// waits until the server itself has gone), each started as above, so that
// a signal's handler may run them.
void runWineServer(const char* option)
{
    char* const argv[] = {wineServer, const_cast<char*>(option), nullptr};
    char* const envp[] = {winePrefix, wineTemporary, nullptr};
    const pid_t pid = ::vfork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execve(wineServer, argv, envp);
        ::_exit(127);
    }
    if (pid > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

void endWine()
{
    if (!haveWine.exchange(false))
        return;
    runWineServer("-k");
    runWineServer("-w");
}

// The clean-up runs once, whoever starts it: a signal's handler, the thread
// that watches the parent, or exit (also Xlib's, when the X server goes
// away under the tool). Whoever comes second waits until it is complete, so
// that the process cannot end halfway through removing its directory.
// Returns true to the one that ran it.
std::atomic<int> cleanUpState{0};  // 0: not begun, 1: running, 2: complete
bool cleanUp(bool inHandler)
{
    int expected = 0;
    if (!cleanUpState.compare_exchange_strong(expected, 1)) {
        while (cleanUpState.load() != 2)
            pause10ms();
        return false;
    }
    endWine();
    endChildren();
    removeFiles();
    if (inHandler) {
        removeDirectoryFromHandler();
    } else if (haveDirectory.exchange(false)) {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    cleanUpState.store(2);
    return true;
}

// The ending signals, blocked in the calling thread while it cleans up or
// for good: a handler that ran in the middle of its own thread's clean-up
// would wait for it for ever.
void blockEndings()
{
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : kEndings)
        sigaddset(&endings, signal);
    ::pthread_sigmask(SIG_BLOCK, &endings, nullptr);
}

void onSignal(int signal)
{
    const int saved = errno;
    cleanUp(true);
    errno = saved;
    // End as the signal would have ended this process, so that whoever
    // waits for it sees why.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void atExit()
{
    blockEndings();
    cleanUp(false);
}

// The parent process's end, seen from a thread that checks whether this
// process has been handed to another parent. (PR_SET_PDEATHSIG would follow
// the parent's thread that started this process, not the parent process.)
void watchParent()
{
    const pid_t parent = ::getppid();
    std::thread([parent] {
        blockEndings();
        while (::getppid() == parent) {
            const timespec wait{0, 100'000'000};
            ::nanosleep(&wait, nullptr);
        }
        // Ended as by SIGTERM, unless the process is already on its way out.
        if (cleanUp(false)) {
            std::signal(SIGTERM, SIG_DFL);
            ::kill(::getpid(), SIGTERM);
        }
    }).detach();
}

bool inheritedIgnored(int signal)
{
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// This user's private directories whose process has ended without removing
// them (killed outright). Each holds a record of its owner, in a file whose
// name and first word are this harness's own: the owner's process number and
// start time, so that a new process with a reused number is not taken for
// it. A directory without such a record, or made in the last few seconds
// (its record may not be written yet), is never touched.
constexpr const char* kOwnerRecord = ".litcone-harness-owner";
constexpr const char* kOwnerFormat = "litcone-harness-owner-1";
void removeStaleDirectories(const std::string& base);

// Installed when the process first starts a child or makes a temporary.
void watchOnce()
{
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        for (const int signal : kEndings)
            sigaddset(&action.sa_mask, signal);
        for (const int signal : kEndings)
            if (!inheritedIgnored(signal))
                ::sigaction(signal, &action, nullptr);
        if (!inheritedIgnored(SIGHUP))
            watchParent();
        ignoreFileSizeSignal();
        std::atexit(atExit);
        return true;
    }();
    (void)installed;
}

// The process's start time, in clock ticks since boot, from /proc; empty if
// the process does not exist.
std::string startTime(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return "";
    // The fields after the command, which is in parentheses and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    return field;
}

void removeStaleDirectories(const std::string& base)
{
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        struct stat status {};
        if (name.rfind("litcone-", 0) != 0 || name.size() != 14 || ::lstat(entry.path().c_str(), &status) != 0
            || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
            continue;
        const std::filesystem::path record = entry.path() / kOwnerRecord;
        struct stat recordStatus {};
        if (::lstat(record.c_str(), &recordStatus) != 0 || !S_ISREG(recordStatus.st_mode)
            || recordStatus.st_uid != ::getuid())
            continue;
        const auto written = std::filesystem::last_write_time(record, error);
        if (error || now - written < std::chrono::seconds(5))
            continue;
        std::ifstream owner(record);
        std::string format, started;
        pid_t pid = 0;
        if (!(owner >> format >> pid >> started) || format != kOwnerFormat || pid <= 0 || startTime(pid) == started)
            continue;
        std::filesystem::remove_all(entry.path(), error);
    }
}

} // namespace

bool endWithParent(pid_t parent)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    return ::getppid() == parent;
}

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

std::string endWineServerOnExit(const std::string& server, const std::string& prefix)
{
    watchOnce();
    std::string temporary = privateDirectory() + "/wine";
    if (server.size() >= sizeof wineServer || prefix.size() >= PATH_MAX || temporary.size() >= PATH_MAX)
        throw texts::Failure(texts::Message("lifetime.wine-path-too-long"));
    if (::mkdir(temporary.c_str(), 0700) != 0 && errno != EEXIST)
        throw texts::Failure(texts::Message(
            "files.cannot-make", {texts::Argument::whole(temporary), texts::Argument::whole(std::strerror(errno))}));
    std::memcpy(wineServer, server.c_str(), server.size() + 1);
    const std::string variable = "WINEPREFIX=" + prefix;
    std::memcpy(winePrefix, variable.c_str(), variable.size() + 1);
    const std::string tmpdir = "TMPDIR=" + temporary;
    std::memcpy(wineTemporary, tmpdir.c_str(), tmpdir.size() + 1);
    haveWine.store(true);
    return temporary;
}

void adoptChild(pid_t child)
{
    watchOnce();
    for (auto& slot : children) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, child))
            return;
    }
    throw std::logic_error("too many child processes for the harness to keep track of");
}

void forgetChild(pid_t child)
{
    for (auto& slot : children) {
        pid_t expected = child;
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

namespace {

// Makes or links a file under a new random name, noted down for removal
// with no interruption in between; `make` returns a descriptor, 0 for a
// link, or -1 with errno set.
int newName(int directoryFd, const std::string& prefix, std::string& name, const std::function<int(const char*)>& make)
{
    watchOnce();
    int slot = 0;
    while (slot < kFileSlots && fileUsed[slot].load())
        ++slot;
    if (slot == kFileSlots || prefix.size() + 6 > NAME_MAX) {
        errno = slot == kFileSlots ? EMFILE : ENAMETOOLONG;
        return -1;
    }
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return -1;
        name = prefix;
        for (const unsigned char r : random)
            name += letters[r % (sizeof letters - 1)];
        sigset_t interruptions, before;
        sigemptyset(&interruptions);
        for (const int signal : kEndings)
            sigaddset(&interruptions, signal);
        ::sigprocmask(SIG_BLOCK, &interruptions, &before);
        const int result = make(name.c_str());
        const int error = errno;
        if (result >= 0) {
            fileDirectories[slot] = directoryFd;
            std::memcpy(files[slot], name.c_str(), name.size() + 1);
            fileUsed[slot].store(true);
        }
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        errno = error;
        if (result >= 0 || error != EEXIST)
            return result;
    }
    return -1;
}

} // namespace

int makeTemporaryFile(int directoryFd, const std::string& prefix, std::string& name)
{
    return newName(directoryFd, prefix, name, [&](const char* candidate) {
        return ::openat(directoryFd, candidate, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    });
}

bool nameTemporaryFile(int directoryFd, int fd, const std::string& prefix, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return newName(directoryFd, prefix, name, [&](const char* candidate) {
               return ::linkat(AT_FDCWD, self.c_str(), directoryFd, candidate, AT_SYMLINK_FOLLOW);
           })
           == 0;
}

void forgetFile(int directoryFd, const std::string& name)
{
    for (int i = 0; i < kFileSlots; ++i) {
        if (fileUsed[i].load() && fileDirectories[i] == directoryFd && name == files[i]) {
            fileUsed[i].store(false);
            return;
        }
    }
}

const std::string& privateDirectory()
{
    static const std::string path = [] {
        watchOnce();
        const char* configured = std::getenv("TMPDIR");
        const std::string base = configured && *configured ? configured : "/tmp";
        removeStaleDirectories(base);
        std::string name = base + "/litcone-XXXXXX";
        // A name past the longest path is refused as the system would.
        const bool fits = name.size() < PATH_MAX;
        if (!fits || !::mkdtemp(name.data())) {
            const texts::Argument why = texts::Argument::whole(std::strerror(fits ? errno : ENAMETOOLONG));
            throw texts::Failure(texts::Message("lifetime.no-private-directory", {texts::Argument::whole(name), why}));
        }
        std::memcpy(directory, name.c_str(), name.size() + 1);
        haveDirectory.store(true);
        std::ofstream(name + "/" + kOwnerRecord) << kOwnerFormat << " " << ::getpid() << " " << startTime(::getpid())
                                                 << "\n";
        return name;
    }();
    return path;
}

}  // namespace lifetime
