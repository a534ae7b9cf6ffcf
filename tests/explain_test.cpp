// The explain tool: its refusals name what is wrong, exit with status 2
// and leave no file behind; it prints the pose's vertices term by term,
// as text or Markdown; and its picture is the six-panel sheet. (What it
// says of each vertex is checked against GL by the picture tests, its
// tables and pictures in the README by the docs test.)
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>

#include "image.hpp"
#include "lifetime.hpp"
#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct BadCall {
    const char* name;
    std::vector<std::string> words;  // "@" stands for a path in an empty directory
    const char* message;
};

void PrintTo(const BadCall& call, std::ostream* out)
{
    *out << call.name;
}

class ExplainRefusal : public ::testing::TestWithParam<BadCall> {};

TEST_P(ExplainRefusal, NamesTheFaultAndLeavesNoFile)
{
    const BadCall& call = GetParam();
    const fs::path directory = fs::path(harness::privateDirectory()) / "refusal";
    fs::create_directories(directory);
    std::vector<std::string> arguments;
    for (const std::string& word : call.words)
        arguments.push_back(word == "@" ? (directory / "sheet.png").string() : word == "@dir" ? directory.string() : word);

    harness::Process explain(LITCONE_EXPLAIN, arguments, {});
    const harness::ExitStatus status = explain.waitForExit(60s);
    EXPECT_TRUE(status.exited && status.code == 2) << "expected a refusal with status 2, got " << status.describe();
    EXPECT_NE(explain.standardError().find(call.message), std::string::npos)
        << "expected the message to contain \"" << call.message << "\", got: " << explain.standardError();
    EXPECT_EQ(explain.standardOutput(), "") << "a refusal prints no explanation";
    EXPECT_TRUE(fs::is_empty(directory)) << "a file was left behind in " << directory;
}

INSTANTIATE_TEST_SUITE_P(
    BadCalls, ExplainRefusal,
    ::testing::Values(
        BadCall{"unknown_key", {"Left", "Lefty"}, "not an X key name: \"Lefty\""},
        BadCall{"unknown_option", {"--colour", "red"}, "unknown option: \"--colour\""},
        BadCall{"bad_size", {"--size", "800by600"}, "not a window size: \"800by600\""},
        BadCall{"missing_size", {"--size"}, "--size needs a value"},
        BadCall{"bad_shininess", {"--shininess", "shiny"}, "not a number for --shininess: \"shiny\""},
        BadCall{"shininess_out_of_range", {"--shininess", "200"}, "out of range for --shininess: 200"},
        BadCall{"too_few_segments", {"--segments=2"}, "out of range for --segments: 2"},
        BadCall{"bad_shading", {"--shading", "phong"}, "not a kind of shading: \"phong\""},
        BadCall{"bad_normals", {"--normals", "60"}, "not a kind of normals: \"60\""},
        BadCall{"picture_in_a_missing_directory", {"--picture", "/nonexistent-directory/sheet.png"},
                "cannot write /nonexistent-directory/sheet.png"},
        BadCall{"picture_over_a_directory", {"--picture", "@dir"}, "it is a directory"},
        BadCall{"picture_without_a_path", {"--picture"}, "--picture needs a value"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Explain, PrintsEveryVertexTermByTermAsTextAndMarkdown)
{
    for (const bool markdown : {false, true}) {
        std::vector<std::string> arguments{"20*Right"};
        if (markdown)
            arguments.push_back("--markdown");
        harness::Process explain(LITCONE_EXPLAIN, arguments, {});
        const harness::ExitStatus status = explain.waitForExit(60s);
        ASSERT_TRUE(status.cleanExit()) << status.describe() << ": " << explain.standardError();
        const std::string text = explain.standardOutput();
        for (const char* row : {"apex", "rim 0", "rim 4", "rim 10", "litcone shows", "0.522"})
            EXPECT_NE(text.find(row), std::string::npos) << "expected \"" << row << "\" in:\n" << text;
        EXPECT_EQ(text.find("| rim 4 |") != std::string::npos, markdown) << text;
    }
}

TEST(Explain, ThePictureIsTheSixPanelSheetOrTheVariant)
{
    const fs::path directory = fs::path(harness::privateDirectory()) / "pictures";
    fs::create_directories(directory);
    const std::string sheet = (directory / "sheet.png").string(), flat = (directory / "flat.png").string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--size", "200x150", "--picture", sheet, "Right"},
          std::vector<std::string>{"--size", "200x150", "--shading", "flat", "--picture", flat}}) {
        harness::Process explain(LITCONE_EXPLAIN, arguments, {});
        const harness::ExitStatus status = explain.waitForExit(60s);
        ASSERT_TRUE(status.cleanExit()) << status.describe() << ": " << explain.standardError();
    }
    const harness::Image panels = harness::readPng(sheet), variant = harness::readPng(flat);
    EXPECT_EQ(panels.width(), 3 * 200 + 4 * 8);
    EXPECT_EQ(panels.height(), 2 * 150 + 3 * 8);
    EXPECT_EQ(variant.width(), 200);
    EXPECT_EQ(variant.height(), 150);
}

} // namespace
