// The snapshot tool's refusals: each names what is wrong, exits non-zero
// and leaves no file behind. (Its pictures are checked by the docs test.)
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>

#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct BadCall {
    const char* name;
    std::vector<std::string> words;  // after the output path; "@" stands for it
    const char* message;
};

void PrintTo(const BadCall& call, std::ostream* out)
{
    *out << call.name;
}

class Snapshot : public ::testing::TestWithParam<BadCall> {};

TEST_P(Snapshot, RefusesWithAClearMessageAndNoFile)
{
    const BadCall& call = GetParam();
    const fs::path directory = fs::temp_directory_path() / ("litcone-snapshot-test-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    const std::string output = (directory / "out.png").string();
    std::vector<std::string> arguments;
    for (const std::string& word : call.words)
        arguments.push_back(word == "@" ? output : word);

    harness::Process snapshot(LITCONE_SNAPSHOT, arguments, {});
    const harness::ExitStatus status = snapshot.waitForExit(60s);
    EXPECT_TRUE(status.exited && status.code != 0) << "expected a refusal, got " << status.describe();
    EXPECT_NE(snapshot.standardError().find(call.message), std::string::npos)
        << "expected the message to contain \"" << call.message << "\", got: " << snapshot.standardError();
    EXPECT_TRUE(fs::is_empty(directory)) << "a file was left behind in " << directory;
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(
    BadCalls, Snapshot,
    ::testing::Values(BadCall{"no_output", {}, "no output file given"},
                      BadCall{"unknown_key", {"@", "Left", "Lefty"}, "not an X key name: \"Lefty\""},
                      BadCall{"bad_count", {"@", "x*Down"}, "not a press count in \"x*Down\""},
                      BadCall{"zero_count", {"@", "0*Down"}, "not a press count in \"0*Down\""},
                      BadCall{"bad_size", {"@", "--size", "800by600"}, "not a window size: \"800by600\""},
                      BadCall{"zero_size", {"@", "--size", "0x600"}, "not a window size: \"0x600\""},
                      BadCall{"missing_size", {"@", "--size"}, "--size needs a value"},
                      BadCall{"missing_directory", {"/nonexistent-directory/out.png"},
                              "cannot write /nonexistent-directory/out.png"},
                      BadCall{"directory_as_output", {"/tmp"}, "cannot write /tmp: it is a directory"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
