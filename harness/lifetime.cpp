#include "lifetime.hpp"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace harness {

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
char files[kFileSlots][PATH_MAX];
std::atomic<bool> haveDirectory{false};
char directory[PATH_MAX];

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
            ::unlink(files[i]);
    }
}

// rm(1) does the recursive removal: the handler cannot walk a directory
// safely itself, but it may fork and exec.
void removeDirectoryFromHandler()
{
    if (!haveDirectory.exchange(false))
        return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        char* const argv[] = {const_cast<char*>("rm"), const_cast<char*>("-rf"), const_cast<char*>("--"), directory,
                              nullptr};
        char* const envp[] = {nullptr};
        ::execve("/bin/rm", argv, envp);
        ::_exit(127);
    }
    if (pid > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

void onSignal(int signal)
{
    const int saved = errno;
    endChildren();
    removeFiles();
    removeDirectoryFromHandler();
    errno = saved;
    // End as the signal would have ended this process, so that whoever
    // waits for it sees why.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void atExit()
{
    endChildren();
    removeFiles();
    if (haveDirectory.exchange(false)) {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
}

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
            ::sigaction(signal, &action, nullptr);
        // The parent's death arrives as SIGTERM and takes the same path.
        const pid_t parent = ::getppid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::raise(SIGTERM);
        std::atexit(atExit);
        return true;
    }();
    (void)installed;
}

} // namespace

bool endWithParent(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    return ::getppid() == parent;
}

void adoptChild(pid_t child)
{
    watchOnce();
    for (auto& slot : children) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, child))
            return;
    }
    throw std::runtime_error("too many child processes for the harness to keep track of");
}

void forgetChild(pid_t child)
{
    for (auto& slot : children) {
        pid_t expected = child;
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

int makeTemporaryFile(std::string& pathTemplate)
{
    watchOnce();
    int slot = 0;
    while (slot < kFileSlots && fileUsed[slot].load())
        ++slot;
    if (slot == kFileSlots || pathTemplate.size() >= PATH_MAX) {
        errno = slot == kFileSlots ? EMFILE : ENAMETOOLONG;
        return -1;
    }
    // No interruption between making the file and noting it down.
    sigset_t interruptions, before;
    sigemptyset(&interruptions);
    for (const int signal : kEndings)
        sigaddset(&interruptions, signal);
    ::sigprocmask(SIG_BLOCK, &interruptions, &before);
    const int fd = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    const int error = errno;
    if (fd >= 0) {
        std::memcpy(files[slot], pathTemplate.c_str(), pathTemplate.size() + 1);
        fileUsed[slot].store(true);
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return fd;
}

void forgetFile(const std::string& path)
{
    for (int i = 0; i < kFileSlots; ++i) {
        if (fileUsed[i].load() && path == files[i]) {
            fileUsed[i].store(false);
            return;
        }
    }
}

const std::string& privateDirectory()
{
    static const std::string path = [] {
        watchOnce();
        const char* base = std::getenv("TMPDIR");
        std::string name = std::string(base && *base ? base : "/tmp") + "/litcone-XXXXXX";
        if (name.size() >= PATH_MAX || !::mkdtemp(name.data()))
            throw std::runtime_error("cannot make a private directory " + name + ": " + std::strerror(errno));
        std::memcpy(directory, name.c_str(), name.size() + 1);
        haveDirectory.store(true);
        return name;
    }();
    return path;
}

} // namespace harness
