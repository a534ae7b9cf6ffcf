// The benchmark reads its options strictly: a value it cannot use is
// refused with exit status 2 and a message that names it, before any work.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "lifetime/process.hpp"

namespace {

using namespace std::chrono_literals;

// One command line that must be refused. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores and must be unique; the message is a piece of the expected
// error text.
struct BadCall {
    const char* name;
    std::vector<std::string> words;
    const char* message;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in place of its
// raw bytes.
void PrintTo(const BadCall& call, std::ostream* out)
{
    *out << call.name;
}

class BenchRefusal : public ::testing::TestWithParam<BadCall> {};

// Runs the real benchmark as a process of its own for each row, so the exit status and both output
// streams are what a user would get.
TEST_P(BenchRefusal, NamesTheValueWithStatusTwo)
{
    const BadCall& call = GetParam();
    lifetime::Process bench(LITCONE_BENCH, call.words, {});
    const lifetime::ExitStatus status = bench.waitForExit(30s);
    // The code counts only together with exited.
    EXPECT_TRUE(status.exited && status.code == 2) << "expected a refusal with status 2, got " << status.describe();
    // Only a part of the message is looked for, so the wording around it may change without
    // breaking the row.
    EXPECT_NE(bench.standardError().find(call.message), std::string::npos)
        << "expected the message to contain \"" << call.message << "\", got: " << bench.standardError();
    EXPECT_EQ(bench.standardOutput(), "") << "a refusal measures nothing";
}

// The rows cover malformed, too large and overflowing values, an option with its value missing,
// and unknown words both before another word and at the end. The size 4000x3000 breaks both
// limits, 3840 and 2160.
INSTANTIATE_TEST_SUITE_P(
    BadCalls, BenchRefusal,
    ::testing::Values(BadCall{"empty_size_list", {"--sizes", ","}, "not a window size WIDTHxHEIGHT in --sizes"},
                      BadCall{"size_with_junk", {"--sizes", "800x600junk"}, "\"800x600junk\""},
                      BadCall{"size_too_large", {"--sizes", "4000x3000"}, "up to 3840x2160"},
                      BadCall{"repetitions_not_a_number", {"--repetitions", "abc"}, "for --repetitions: \"abc\""},
                      BadCall{"presses_overflowing", {"--presses", "99999999999"}, "for --presses"},
                      BadCall{"unknown_part", {"--parts", "none"}, "not a part"},
                      BadCall{"bad_threads", {"--threads", "default,0"}, "not default or a thread count"},
                      BadCall{"bad_seconds", {"--held-seconds", "x"}, "--held-seconds"},
                      BadCall{"missing_value", {"--threads"}, "--threads needs a value"},
                      BadCall{"unknown_option", {"--fast", "1"}, "unknown option \"--fast\""},
                      BadCall{"unknown_option_last", {"--bogus"}, "unknown option \"--bogus\""},
                      BadCall{"unknown_word", {"fast"}, "unknown word \"fast\""},
                      BadCall{"unknown_word_last", {"bogus"}, "unknown word \"bogus\""},
                      BadCall{"json_onto_a_device", {"--json", "/dev/full"}, "cannot write /dev/full: it is a device"}),
    [](const auto& test) { return std::string(test.param.name); });

// What the benchmark prints that cannot be written (its usage, its tables,
// its notes on standard error) is exit status 1, never success.
struct LostOutput {
    const char* name;
    // Shell text, appended unquoted to the command so that the shell acts on it.
    const char* redirection;
    std::vector<std::string> words;
    const char* message;  // on standard error, if it can be written
};

void PrintTo(const LostOutput& row, std::ostream* out)
{
    *out << row.name;
}

class BenchLostOutput : public ::testing::TestWithParam<LostOutput> {};

TEST_P(BenchLostOutput, IsAnError)
{
    const LostOutput& row = GetParam();
    // After -c and its script, sh takes the next word as $0 and the rest as $@, so the benchmark
    // is $0 and the quotes keep each option one word. With exec the benchmark replaces the shell,
    // and the status seen is its own.
    std::vector<std::string> words{"-c", std::string("exec \"$0\" \"$@\" ") + row.redirection, LITCONE_BENCH};
    words.insert(words.end(), row.words.begin(), row.words.end());
    lifetime::Process bench("/bin/sh", words, {});
    // Two of the rows really measure something, so the limit is longer than for a refusal.
    const lifetime::ExitStatus status = bench.waitForExit(120s);
    EXPECT_TRUE(status.exited && status.code == 1) << "expected exit status 1, got " << status.describe() << ": "
                                                   << bench.standardError();
    EXPECT_NE(bench.standardError().find(row.message), std::string::npos)
        << "expected \"" << row.message << "\" in: " << bench.standardError();
}

// On Linux, each write to /dev/full fails with "No space left on device". One part with one
// repetition keeps the measuring short. The last row loses standard error itself, so there the
// exit status has to tell.
INSTANTIATE_TEST_SUITE_P(
    LostOutputs, BenchLostOutput,
    ::testing::Values(LostOutput{"help_to_a_full_device", ">/dev/full", {"--help"},
                                 "litcone-bench: cannot write the output: No space left on device"},
                      LostOutput{"tables_to_a_full_device", ">/dev/full", {"--parts", "model", "--repetitions", "1"},
                                 "litcone-bench: cannot write the output: No space left on device"},
                      LostOutput{"notes_to_a_full_device", "2>/dev/full", {"--parts", "model", "--repetitions", "1"},
                                 ""}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
