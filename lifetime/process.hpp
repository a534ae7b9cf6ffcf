// A child process with its standard output and error kept for inspection.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "texts/texts.hpp"

namespace lifetime {

struct ExitStatus {
    bool timedOut = false;   // still running at the deadline, then killed
    bool exited = false;     // ended through exit(); code is valid
    int code = 0;
    int signal = 0;          // ended by this signal
    bool coreDumped = false;

    bool cleanExit() const { return exited && code == 0; }
    // How it ended, as a message ("exit status 1", "killed by signal 9
    // (Killed)"), and the same in English.
    texts::Message description() const;
    std::string describe() const { return description().english(); }
};

class Process {
public:
    // Environment changes: a value sets the variable, std::nullopt removes it.
    using Environment = std::map<std::string, std::optional<std::string>>;

    // The executable is looked up in PATH unless it names a path.
    Process(const std::string& executable, const std::vector<std::string>& arguments, const Environment& changes);
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running();

    // Waits for the process to end; past the timeout it is killed.
    ExitStatus waitForExit(std::chrono::milliseconds timeout);

    // A memory figure of the running process from /proc, such as "VmRSS"
    // (resident now) or "VmHWM" (resident at most), in KiB; -1 if unknown.
    long memoryKiB(const std::string& field) const;

    // What the process wrote so far.
    std::string standardOutput() const;
    std::string standardError() const;

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
    int out_ = -1;  // what it writes, kept in memory files
    int err_ = -1;
};

}  // namespace lifetime
