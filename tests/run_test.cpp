// The run: silent from start to close, status 0 when the window is closed,
// the whole command line left to GLUT, and GLUT's own word where there is
// no display.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "litcone.hpp"

namespace {

using namespace std::chrono_literals;

TEST(Run, IsSilentAndEndsWithStatusZeroWhenTheWindowIsClosed)
{
    harness::VirtualDisplay display;
    harness::Litcone litcone(display);
    litcone.pressAll({"3*Left", "2*Up", "F1", "a"});
    litcone.resize(640, 480);
    litcone.press("Right");
    litcone.closeWindow();

    const harness::ExitStatus status = litcone.process().waitForExit(10s);
    EXPECT_TRUE(status.cleanExit()) << "closing the window: expected exit status 0, got " << status.describe();
    EXPECT_EQ(litcone.process().standardOutput(), "") << "on standard output";
    EXPECT_EQ(litcone.process().standardError(), "") << "on standard error";
}

TEST(Run, WithoutADisplayGlutSaysSoAndTheProgramFails)
{
    harness::Process litcone(harness::litconeExecutable(), {}, {{"DISPLAY", std::nullopt}});
    const harness::ExitStatus status = litcone.waitForExit(20s);
    EXPECT_TRUE(status.exited && status.code != 0) << "expected a non-zero exit status, got " << status.describe();
    EXPECT_NE(litcone.standardError().find("failed to open display"), std::string::npos)
        << "expected GLUT's message on standard error, got: " << litcone.standardError();
    EXPECT_EQ(litcone.standardOutput(), "");
}

// Every argument goes to glutInit, which takes the options it knows. The
// program's own place and size still hold, and it reads nothing itself.
struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
    bool displayInArguments = false;  // DISPLAY unset, the display given by -display instead
};

void PrintTo(const CommandLine& line, std::ostream* out)
{
    *out << line.name;
}

class Arguments : public ::testing::TestWithParam<CommandLine> {};

TEST_P(Arguments, AreLeftToGlut)
{
    const CommandLine& line = GetParam();
    harness::VirtualDisplay display;
    std::vector<std::string> arguments = line.arguments;
    harness::Process::Environment environment;
    if (line.displayInArguments) {
        arguments.insert(arguments.begin(), {"-display", display.name()});
        environment["DISPLAY"] = std::nullopt;
    }
    harness::Litcone litcone(display, arguments, environment);

    const harness::WindowGeometry geometry = litcone.geometry();
    EXPECT_EQ(geometry.x, 30);
    EXPECT_EQ(geometry.y, 30);
    EXPECT_EQ(geometry.width, 800);
    EXPECT_EQ(geometry.height, 600);
    litcone.closeWindow();
    const harness::ExitStatus status = litcone.process().waitForExit(10s);
    EXPECT_TRUE(status.cleanExit()) << status.describe();
    EXPECT_EQ(litcone.process().standardOutput(), "");
    EXPECT_EQ(litcone.process().standardError(), "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Arguments,
    ::testing::Values(CommandLine{"none", {}}, CommandLine{"display_option", {}, true},
                      CommandLine{"geometry_option", {"-geometry", "300x200+5+5"}},
                      CommandLine{"stray_words", {"stray", "--verbose", "-x", "42"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
