// Memory checking: litcone's start, key, resize and close paths under
// Valgrind's memcheck.
//
// Valgrind rather than sanitizers: it checks the very binary that users run,
// without a second build, and it sees reads of uninitialised memory (a
// light or material array not filled before GL reads it), which
// AddressSanitizer does not. What the platform's libraries (Mesa, GLX,
// freeglut, Xlib, the dynamic loader) report is suppressed in
// memcheck.supp, each entry as narrowly as it can be and with a comment.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

#include "litcone.hpp"

namespace {

using namespace std::chrono_literals;

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

long figure(const std::string& log, const std::string& pattern)
{
    std::smatch match;
    if (!std::regex_search(log, match, std::regex(pattern)))
        return -1;
    std::string digits = match[1].str();
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return std::stol(digits);
}

TEST(Memcheck, StartKeysResizesAndCloseAreClean)
{
    const std::string log = LITCONE_MEMCHECK_LOG;
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.wrapper = {"valgrind",
                      "--tool=memcheck",
                      "--leak-check=full",
                      "--show-leak-kinds=definite,indirect,possible",
                      "--errors-for-leak-kinds=definite,indirect,possible",
                      "--track-origins=yes",
                      "--num-callers=40",
                      "--keep-debuginfo=yes",
                      "--error-exitcode=99",
                      "--suppressions=" LITCONE_MEMCHECK_SUPPRESSIONS,
                      "--gen-suppressions=all",
                      "--log-file=" + log};
    launch.patience = 300s;
    {
        harness::Litcone litcone(display, launch);
        litcone.pressAll({"3*Right", "2*Up", "Left", "Down", "F1", "Home", "a"});
        litcone.resize(400, 300);
        litcone.pressAll({"2*Right"});
        litcone.resize(800, 600);
        litcone.press("Up");
        litcone.closeWindow();
        const harness::ExitStatus status = litcone.process().waitForExit(300s);
        EXPECT_TRUE(status.cleanExit()) << "under memcheck: " << status.describe() << "; see " << log;
    }

    const std::string report = readFile(log);
    ASSERT_NE(report.find("ERROR SUMMARY"), std::string::npos) << "no memcheck summary in " << log;
    EXPECT_EQ(figure(report, R"(ERROR SUMMARY: ([\d,]+) errors)"), 0) << "memcheck found errors; see " << log;
    EXPECT_EQ(figure(report, R"(definitely lost: ([\d,]+) bytes)"), 0) << "see " << log;
    EXPECT_EQ(figure(report, R"(indirectly lost: ([\d,]+) bytes)"), 0) << "see " << log;
    std::cout << "memcheck: errors " << figure(report, R"(ERROR SUMMARY: ([\d,]+) errors)") << ", suppressed "
              << figure(report, R"(suppressed: ([\d,]+) from)") << " (library reports); log: " << log << "\n";
}

} // namespace
