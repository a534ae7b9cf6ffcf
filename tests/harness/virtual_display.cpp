#include "virtual_display.hpp"

#include "lifetime.hpp"
#include "litcone.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harness {

namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error("Xvfb: " + what);
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
{
    // A test that draws with GL in its own process (rather than in a program
    // it starts) keeps the renderer's cache private too.
    ::setenv("MESA_SHADER_CACHE_DIR", freshShaderCache().c_str(), 1);

    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));

    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0)
        fail(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        // Xvfb writes its display number to the descriptor it is given once
        // it accepts connections; its own chatter (fonts, xkb) goes nowhere.
        if (!endWithParent(parent))
            ::_exit(127);
        ::fcntl(ready[1], F_SETFD, 0);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    adoptChild(pid_);
    ::close(ready[1]);

    std::string number;
    for (;;) {
        pollfd wait{ready[0], POLLIN, 0};
        if (::poll(&wait, 1, 30000) <= 0)
            break;
        char c;
        if (::read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(ready[0]);
    if (number.empty()) {
        stop();
        fail("did not start (is the xvfb package installed?)");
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
    ::kill(pid_, SIGTERM);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    forgetChild(pid_);
    pid_ = -1;
}

} // namespace harness
