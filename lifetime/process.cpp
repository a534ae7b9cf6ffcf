/*
 * Runs a child program with its output captured in memory files, and reports how it ended. The
 * constructor prepares the arguments and environment, forks, and hands the child to adoptChild.
 * After that running() polls the child, and waitForExit() repeats running() until the child ends
 * or the deadline passes. Whichever of the two reaps the child stores the result in status_ and
 * calls forgetChild; once status_ is set, the pid is neither waited for nor signalled again.
 */
#include "lifetime/process.hpp"

#include "lifetime/lifetime.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lifetime {

texts::Message ExitStatus::description() const
{
    // Tested first because a child killed at the deadline has neither `exited` nor `signal` set,
    // and would otherwise be described as killed by signal 0.
    if (timedOut)
        return texts::Message("status.timed-out");
    if (exited)
        return texts::Message("status.exit", {code});
    const std::vector<texts::Argument> killed{signal, texts::Argument::whole(strsignal(signal))};
    return coreDumped ? texts::Message("status.killed-core-dumped", killed) : texts::Message("status.killed", killed);
}

namespace {

// An anonymous file in memory: nothing on disk to remove, however the
// process ends.
int memoryFile(const char* tag)
{
    // The flag closes this descriptor at exec. The copies that dup2 makes do not carry it, so the
    // program is left with them as its descriptors 1 and 2.
    const int fd = ::memfd_create(tag, MFD_CLOEXEC);
    if (fd < 0)
        throw texts::Failure(texts::Message("system.memfd", {texts::Argument::whole(std::strerror(errno))}));
    return fd;
}

// Reads with pread and an offset of its own, because the child's descriptors share this one's file
// position: a plain read would move the place where the child writes next. An error ends the text
// just as the end of the file does.
std::string contents(int fd)
{
    std::string text;
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

// An exit with status 3 gives exited and code 3; a death by SIGKILL gives signal 9 and leaves
// exited false.
ExitStatus decode(int status)
{
    ExitStatus result;
    if (WIFEXITED(status)) {
        result.exited = true;
        result.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
        result.coreDumped = WCOREDUMP(status);
    }
    return result;
}

} // namespace

Process::Process(const std::string& executable, const std::vector<std::string>& arguments,
                 const Environment& changes)
    : out_(memoryFile("litcone-out")), err_(memoryFile("litcone-err"))
{
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Only the first equals sign separates, so "A=b=c" sets A to "b=c".
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            environment[name] = *value;
        else
            environment.erase(name);
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : environment)
        envStrings.push_back(name + "=" + value);
    // These pointers lead into envStrings, which must not grow or change from here until the exec;
    // argv depends on argStrings in the same way.
    std::vector<char*> envp;
    for (auto& text : envStrings)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStrings{executable};
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : argStrings)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    // Taken before the fork, since a child whose parent has already gone would see another process
    // as its parent.
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0)
        throw texts::Failure(texts::Message("system.fork", {texts::Argument::whole(std::strerror(errno))}));
    if (pid_ == 0) {
        // _exit leaves out the exit handlers and buffered output copied from the parent. A program
        // that cannot be executed also ends with 127, so the caller sees an exit status and not an
        // exception.
        if (!endWithParent(parent))
            ::_exit(127);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        ::dup2(out_, STDOUT_FILENO);
        ::dup2(err_, STDERR_FILENO);
        ::execvpe(executable.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    adoptChild(pid_);
}

Process::~Process()
{
    // Asked to end first, so that a harness process of its own (a tool
    // under test) can take its X server and files with it; killed if it
    // does not (waitForExit kills at the deadline).
    if (running()) {
        ::kill(pid_, SIGTERM);
        waitForExit(std::chrono::seconds(5));
    }
    ::close(out_);
    ::close(err_);
}

bool Process::running()
{
    // A reaped pid may be given to another process, so it is not asked about again.
    if (status_ || pid_ <= 0)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = decode(status);
        forgetChild(pid_);
        return false;
    }
    return true;
}

ExitStatus Process::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        // Checked only after running() has found the child alive, so even a zero timeout reports
        // the real status of a child that has already ended.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            forgetChild(pid_);
            // The status of the killed child is dropped: the result says timedOut and nothing
            // else.
            ExitStatus killed;
            killed.timedOut = true;
            status_ = killed;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_.value_or(ExitStatus{});
}

long Process::memoryKiB(const std::string& field) const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes the whole field name match. In "VmRSS:   1234 kB", stol skips the blanks
        // and stops before the unit, giving 1234.
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

std::string Process::standardOutput() const
{
    return contents(out_);
}

std::string Process::standardError() const
{
    return contents(err_);
}

}  // namespace lifetime
