// A tool run on a stack of 512 KiB, where a reader that recursed on each
// character of a value (a backtracking regular expression) ran out of it
// from 2,000 characters: a long value must be refused with a message.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "lifetime/process.hpp"

struct SmallStackRun {
    lifetime::ExitStatus status;
    std::string out, error;
};

inline SmallStackRun onASmallStack(const std::string& tool, const std::vector<std::string>& words)
{
    std::vector<std::string> shell{"-c", "ulimit -s 512; exec \"$0\" \"$@\"", tool};
    shell.insert(shell.end(), words.begin(), words.end());
    lifetime::Process process("sh", shell, {});
    const lifetime::ExitStatus status = process.waitForExit(std::chrono::seconds(60));
    return {status, process.standardOutput(), process.standardError()};
}
