// The run: silent from start to close, status 0 when the window is closed,
// the whole command line left to GLUT, and GLUT's own word, a non-zero
// status and never a signal or a hang when it cannot start.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <ostream>

#include "harness/litcone.hpp"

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

    const lifetime::ExitStatus status = litcone.process().waitForExit(10s);
    EXPECT_TRUE(status.cleanExit()) << "closing the window: expected exit status 0, got " << status.describe();
    EXPECT_EQ(litcone.process().standardOutput(), "") << "on standard output";
    EXPECT_EQ(litcone.process().standardError(), "") << "on standard error";
}

// Every argument goes to glutInit, which takes the options it knows and
// ends the process with its own message on those it cannot honour. The
// program reads nothing itself, and its own place and size always hold.
enum class Outcome { Runs, Refused };

constexpr const char* kVirtualDisplay = "<the test's display>";

struct Start {
    const char* name;
    std::vector<std::string> arguments;  // kVirtualDisplay stands for the test's display name
    std::optional<std::string> display;  // DISPLAY: kVirtualDisplay, another value, or unset
    Outcome outcome;
    const char* message = "";            // what GLUT says when it refuses
    std::optional<std::string> xauthority = std::nullopt;  // XAUTHORITY instead of the harness's own
};

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

class Starts : public ::testing::TestWithParam<Start> {};

TEST_P(Starts, RunNormallyOrEndWithGlutsOwnMessage)
{
    const Start& start = GetParam();
    harness::VirtualDisplay display;
    const auto resolve = [&](const std::string& word) { return word == kVirtualDisplay ? display.name() : word; };
    harness::Launch launch;
    for (const std::string& word : start.arguments)
        launch.arguments.push_back(resolve(word));
    launch.environment["DISPLAY"] = start.display ? std::optional(resolve(*start.display)) : std::nullopt;

    if (start.outcome == Outcome::Refused) {
        lifetime::Process::Environment environment = harness::softwareRendering(display.name());
        environment["DISPLAY"] = launch.environment["DISPLAY"];
        if (start.xauthority)
            environment["XAUTHORITY"] = start.xauthority;
        lifetime::Process litcone(harness::litconeExecutable(), launch.arguments, environment);
        const lifetime::ExitStatus status = litcone.waitForExit(30s);
        EXPECT_TRUE(status.exited && status.code != 0)
            << "expected GLUT to end the process with a non-zero status, got " << status.describe();
        EXPECT_NE(litcone.standardError().find(start.message), std::string::npos)
            << "expected \"" << start.message << "\" on standard error, got: " << litcone.standardError();
        EXPECT_EQ(litcone.standardOutput(), "");
        return;
    }

    harness::Litcone litcone(display, launch);
    const harness::WindowGeometry geometry = litcone.geometry();
    EXPECT_EQ(geometry.x, 30);
    EXPECT_EQ(geometry.y, 30);
    EXPECT_EQ(geometry.width, 800);
    EXPECT_EQ(geometry.height, 600);
    litcone.press("Right");
    litcone.closeWindow();
    const lifetime::ExitStatus status = litcone.process().waitForExit(10s);
    EXPECT_TRUE(status.cleanExit()) << status.describe();
    EXPECT_EQ(litcone.process().standardOutput(), "");
    EXPECT_EQ(litcone.process().standardError(), "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Starts,
    ::testing::Values(
        Start{"plain", {}, kVirtualDisplay, Outcome::Runs},
        Start{"no_DISPLAY", {}, std::nullopt, Outcome::Refused, "failed to open display ''"},
        Start{"DISPLAY_that_does_not_exist", {}, ":4242", Outcome::Refused, "failed to open display ':4242'"},
        // The virtual display takes only clients with its cookie: another
        // user's program cannot connect and send it keys.
        Start{
            "without_the_display_cookie", {}, kVirtualDisplay, Outcome::Refused, "failed to open display", "/dev/null"},
        Start{"display_option", {"-display", kVirtualDisplay}, std::nullopt, Outcome::Runs},
        Start{"display_option_without_value",
              {"-display"},
              kVirtualDisplay,
              Outcome::Refused,
              "-display parameter must be followed by display name"},
        Start{"geometry_option", {"-geometry", "300x200+5+5"}, kVirtualDisplay, Outcome::Runs},
        Start{"unknown_options_and_stray_words", {"--verbose", "-x", "42", "stray"}, kVirtualDisplay, Outcome::Runs},
        Start{"sync_option", {"-sync"}, kVirtualDisplay, Outcome::Runs},
        Start{"iconic_option", {"-iconic"}, kVirtualDisplay, Outcome::Runs},
        Start{"gldebug_option", {"-gldebug"}, kVirtualDisplay, Outcome::Runs},
        // The virtual display, like any X server since 2014, offers no
        // indirect GL contexts.
        Start{"indirect_option",
              {"-indirect"},
              kVirtualDisplay,
              Outcome::Refused,
              "Unable to create OpenGL 1.0 context"}),
    [](const auto& test) { return std::string(test.param.name); });

// A window manager's close arriving while a burst of presses is still being
// handled ends the run just as cleanly.
TEST(Faults, ClosingInTheMiddleOfABurstEndsWithStatusZero)
{
    harness::VirtualDisplay display;
    harness::Litcone litcone(display);
    for (int i = 0; i < 300; ++i)
        litcone.pressWithoutFrame(i % 2 ? "Left" : "Up");
    litcone.closeWindow();
    for (int i = 0; i < 300; ++i)
        litcone.pressWithoutFrame("Down");
    const lifetime::ExitStatus status = litcone.process().waitForExit(20s);
    EXPECT_TRUE(status.cleanExit()) << "expected exit status 0, got " << status.describe();
}

// A program that cannot be started at all (a wrapper such as valgrind that
// is not installed) is named, not taken for a program without a window.
TEST(Faults, AProgramThatCannotBeStartedIsNamed)
{
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.wrapper = {"litcone-no-such-wrapper"};
    launch.patience = std::chrono::seconds(5);
    try {
        harness::Litcone litcone(display, launch);
        ADD_FAILURE() << "expected the start to fail";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("litcone-no-such-wrapper could not be started"), std::string::npos)
            << error.what();
    }
}

// When the X server goes away, Xlib ends the program at once with its own
// message: no hang, no crash, no core.
TEST(Faults, TheDisplayGoingAwayEndsTheProgramPromptly)
{
    harness::VirtualDisplay display;
    harness::Litcone litcone(display);
    litcone.press("Right");
    litcone.disconnect();
    const auto stopped = std::chrono::steady_clock::now();
    display.stop();
    const lifetime::ExitStatus status = litcone.process().waitForExit(10s);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - stopped);
    EXPECT_TRUE(status.exited && status.code != 0) << "expected a non-zero exit, got " << status.describe();
    EXPECT_FALSE(status.coreDumped);
    std::cout << "display gone: litcone ended with " << status.describe() << " " << took.count()
              << " ms after the server was stopped\n";
}

} // namespace
