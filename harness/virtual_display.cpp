#include "harness/virtual_display.hpp"

#include "harness/litcone.hpp"
#include "lifetime/lifetime.hpp"
#include "texts/texts.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harness {

namespace {

[[noreturn]] void fail(const texts::Message& why)
{
    throw texts::Failure(texts::Message("display.failed", {why}));
}

// The system's words for the last call's failure.
texts::Argument lastError()
{
    return texts::Argument::whole(std::strerror(errno));
}

// The one authorisation cookie of this process's X servers, in its private
// directory: a random MIT-MAGIC-COOKIE-1 in an Xauthority record that
// stands for any display (family FamilyWild, no address, no number). Every
// server is started with it (-auth), and XAUTHORITY points this process and
// the programs it starts at it, so that no other user's client can connect
// to a server and send it keys.
const std::string& cookieFile()
{
    static const std::string path = [] {
        unsigned char cookie[16];
        if (::getrandom(cookie, sizeof cookie, 0) != static_cast<ssize_t>(sizeof cookie))
            fail(texts::Message("display.no-cookie", {lastError()}));
        const std::string name = "MIT-MAGIC-COOKIE-1";
        std::string record;
        const auto field = [&](const std::string& bytes) {
            record += static_cast<char>(bytes.size() >> 8);
            record += static_cast<char>(bytes.size() & 0xff);
            record += bytes;
        };
        record += "\xff\xff";  // FamilyWild
        field("");
        field("");
        field(name);
        field(std::string(reinterpret_cast<const char*>(cookie), sizeof cookie));
        std::string file = lifetime::privateDirectory() + "/Xauthority";
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size())
            || ::close(fd) != 0)
            fail(texts::Message("display.cannot-write-cookie", {texts::Argument::whole(file), lastError()}));
        ::setenv("XAUTHORITY", file.c_str(), 1);
        return file;
    }();
    return path;
}

// Why a server that was started took no connections: it could not be run,
// or it ended, or it still runs after the wait (then the caller ends it).
// A server that ended is waited for here, and pid set to -1.
texts::Message whyNotStarted(pid_t& pid)
{
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; waited < 300 && ended == 0; ++waited) {
        ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == 0)
            ::usleep(10000);
    }
    if (ended != pid)
        return texts::Message("display.too-slow");
    lifetime::forgetChild(pid);
    pid = -1;
    // The status of an exec that found nothing to run.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return texts::Message("display.not-installed");
    const texts::Message ending =
        WIFEXITED(status)
            ? texts::Message("status.exit", {WEXITSTATUS(status)})
            : texts::Message("status.signal", {WTERMSIG(status), texts::Argument::whole(strsignal(WTERMSIG(status)))});
    // The server compiles its keyboard map into a file of some kilobytes
    // as it starts, and gives up without one.
    rlimit limit {};
    constexpr rlim_t kRoomForTheKeyboardMap = 1 << 20;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur < kRoomForTheKeyboardMap)
        return texts::Message("display.ended-under-a-size-limit",
                              {ending, static_cast<unsigned long>(limit.rlim_cur)});
    return texts::Message("display.ended", {ending});
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
{
    const std::string& cookies = cookieFile();
    // A test that draws with GL in its own process (rather than in a program
    // it starts) keeps the renderer's cache private too.
    ::setenv("MESA_SHADER_CACHE_DIR", freshShaderCache().c_str(), 1);

    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        fail(texts::Message("system.pipe", {lastError()}));

    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0)
        fail(texts::Message("system.fork", {lastError()}));
    if (pid_ == 0) {
        // Xvfb writes its display number to the descriptor it is given once
        // it accepts connections; its own chatter (fonts, xkb) goes nowhere.
        if (!lifetime::endWithParent(parent))
            ::_exit(127);
        ::fcntl(ready[1], F_SETFD, 0);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 "-noreset", "-auth", cookies.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    lifetime::adoptChild(pid_);
    ::close(ready[1]);

    std::string number;
    for (;;) {
        pollfd wait{ready[0], POLLIN, 0};
        if (::poll(&wait, 1, 30000) <= 0)
            break;
        char c = 0;
        if (::read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(ready[0]);
    if (number.empty()) {
        const texts::Message why = whyNotStarted(pid_);
        stop();
        fail(why);
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    stop();
}

void VirtualDisplay::stop()
{
    if (pid_ <= 0)
        return;
    // On SIGTERM the server removes its lock file and socket and ends. One
    // that has not ended within five seconds is killed, and what it would
    // have removed is removed here.
    ::kill(pid_, SIGTERM);
    int status = 0;
    bool ended = false;
    for (int waited = 0; waited < 500 && !ended; ++waited) {
        ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
        if (!ended)
            ::usleep(10000);
    }
    if (!ended) {
        std::fprintf(stderr, "%s\n", texts::Message("display.killed", {name_}).english().c_str());
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        if (!name_.empty()) {
            const std::string number = name_.substr(1);
            ::unlink(("/tmp/.X" + number + "-lock").c_str());
            ::unlink(("/tmp/.X11-unix/X" + number).c_str());
        }
    }
    lifetime::forgetChild(pid_);
    pid_ = -1;
}

} // namespace harness
