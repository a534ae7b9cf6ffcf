// Memory checking: litcone's start, key, resize and close paths under
// Valgrind's memcheck, in each of the conditions that machines really give
// the renderer: an empty shader cache and a warm one, and one, two or eight
// rendering threads (llvmpipe starts one per core unless told otherwise).
//
// Valgrind rather than sanitizers: it checks the very binary that users run,
// without a second build, and it sees uninitialised memory that the program
// hands to GL, which AddressSanitizer does not, wherever GL's code branches
// on it: a material array that drawScene leaves half filled fails it on
// every frame. It does not see every such fault: a light colour of the main
// routine left unfilled passed all five conditions in a trial, because GL
// only stores that colour and computes with it, and the picture tests caught
// it. What the platform's libraries (Mesa, GLX,
// freeglut, Xlib, the dynamic loader) report is suppressed in
// memcheck.supp, each entry as narrowly as it can be and with a comment.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "harness/litcone.hpp"
#include "lifetime/lifetime.hpp"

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

struct Condition {
    const char* name;
    bool warmCache;                   // the cache filled by one run before
    const char* renderThreads;        // LP_NUM_THREADS, or nullptr for one per core
};

void PrintTo(const Condition& condition, std::ostream* out)
{
    *out << condition.name;
}

class Memcheck : public ::testing::TestWithParam<Condition> {};

TEST_P(Memcheck, StartKeysResizesAndCloseAreClean)
{
    const Condition& condition = GetParam();
    std::filesystem::create_directories(LITCONE_MEMCHECK_LOG_DIR);
    const std::string log = std::string(LITCONE_MEMCHECK_LOG_DIR) + "/" + condition.name + "-"
                            + std::to_string(::getpid()) + ".log";
    harness::VirtualDisplay display;

    harness::Launch launch;
    launch.shaderCache = harness::freshShaderCache();
    if (condition.renderThreads)
        launch.environment["LP_NUM_THREADS"] = condition.renderThreads;
    if (condition.warmCache) {
        harness::Litcone filler(display, launch);
        filler.closeWindow();
        ASSERT_TRUE(filler.process().waitForExit(30s).cleanExit()) << "the run that fills the cache failed";
    }

    // Valgrind reads options from ~/.valgrindrc and VALGRIND_OPTS: neither
    // may change the verdict. --vgdb=no: no gdbserver pipes in /tmp.
    launch.environment["HOME"] = lifetime::privateDirectory();
    launch.environment["VALGRIND_OPTS"] = std::nullopt;
    launch.wrapper = {"valgrind",
                      "--tool=memcheck",
                      "--vgdb=no",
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
        const lifetime::ExitStatus status = litcone.process().waitForExit(300s);
        EXPECT_TRUE(status.cleanExit()) << condition.name << ": under memcheck, expected exit status 0, got "
                                        << status.describe() << "; the log is " << log;
    }

    const std::string report = readFile(log);
    ASSERT_NE(report.find("ERROR SUMMARY"), std::string::npos) << "no memcheck summary in " << log;
    const long errors = figure(report, R"(ERROR SUMMARY: ([\d,]+) errors)");
    EXPECT_EQ(errors, 0) << condition.name << ": memcheck found " << errors
                         << " errors (each with a suppression it would take) in " << log;
    for (const char* kind : {"definitely", "indirectly", "possibly"}) {
        const long lost = figure(report, std::string(kind) + R"( lost: ([\d,]+) bytes)");
        EXPECT_EQ(lost, 0) << condition.name << ": expected 0 bytes " << kind << " lost, found " << lost << "; see "
                           << log;
    }
    std::cout << "memcheck, " << condition.name << ": errors " << errors << ", suppressed "
              << figure(report, R"(suppressed: ([\d,]+) from)") << " library reports\n";
    if (!HasFailure())
        std::filesystem::remove(log);
}

INSTANTIATE_TEST_SUITE_P(Conditions, Memcheck,
                         ::testing::Values(Condition{"empty_shader_cache", false, nullptr},
                                           Condition{"warm_shader_cache", true, nullptr},
                                           Condition{"one_render_thread", false, "1"},
                                           Condition{"two_render_threads", false, "2"},
                                           Condition{"eight_render_threads", false, "8"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
