// The explain tool: its refusals name what is wrong, exit with status 2
// and leave no file behind; it prints the pose's vertices term by term, as
// text or Markdown, with the tables of the variant; a failed write is an
// error; and its pictures have the sizes of what they show. (What it says
// of each vertex is checked against GL by the picture tests, its tables and
// pictures in the documents by the docs test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <sstream>

#include <unistd.h>

#include "files/png.hpp"
#include "lifetime/lifetime.hpp"
#include "lifetime/process.hpp"
#include "picture/image.hpp"
#include "tests/small_stack.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One refusal the tool must give. The suite's generator at the end of its rows turns the name into
// the test's suffix, so it has to be unique among the rows and made of letters, digits and
// underscores, as GoogleTest demands.
struct BadCall {
    const char* name;
    std::vector<std::string> words;  // "@" stands for a path in an empty directory
    // Searched for as a part of standard error, so a row may give just the piece that matters,
    // such as "it is a directory". A longer text pins the wording more tightly, as the rows that
    // quote GL's rule do.
    const char* message;
};

// GoogleTest finds this overload through the argument's type and uses it to describe the
// parameter. Without it a failing row would be shown as the raw bytes of the struct, which tell
// the reader nothing.
void PrintTo(const BadCall& call, std::ostream* out)
{
    *out << call.name;
}

// Holds no state of its own: it ties the rows to the test body. The same class name has to stand
// in TEST_P and in the instantiation below, or the rows and the body do not meet.
class ExplainRefusal : public ::testing::TestWithParam<BadCall> { };

// Runs the tool once for a row and asks four things of it: exit status 2, the row's message on
// standard error, nothing on standard output, and an empty directory afterwards. The checks are
// EXPECTs, so one run reports whichever of them fail together.
TEST_P(ExplainRefusal, NamesTheFaultAndLeavesNoFile)
{
    const BadCall& call = GetParam();
    // The directory is not emptied first, so whatever already lies in it counts against the row at
    // the end. Creating it again when it exists is no error, which lets the rows share the name.
    const fs::path directory = fs::path(lifetime::privateDirectory()) / "refusal";
    fs::create_directories(directory);
    std::vector<std::string> arguments;
    for (const std::string& word : call.words)
        arguments.push_back(word == "@"          ? (directory / "sheet.png").string()
                            : word == "@.jpg"    ? (directory / "sheet.jpg").string()
                            : word == "@dir.png" ? (directory / "made.png").string()
                                                 : word);
    // Puts a directory where the picture should go, so that the tool meets a target with a valid
    // PNG name that still cannot be written as a file. It has to exist before the tool starts.
    if (std::find(call.words.begin(), call.words.end(), "@dir.png") != call.words.end())
        fs::create_directory(directory / "made.png");

    lifetime::Process explain(LITCONE_EXPLAIN, arguments, {});
    const lifetime::ExitStatus status = explain.waitForExit(60s);
    // The exit code means something just for a process that ended by itself, so that is asked
    // first. A tool killed by a signal fails here, and describe() says how it ended.
    EXPECT_TRUE(status.exited && status.code == 2) << "expected a refusal with status 2, got " << status.describe();
    EXPECT_NE(explain.standardError().find(call.message), std::string::npos)
        << "expected the message to contain \"" << call.message << "\", got: " << explain.standardError();
    // This also fixes the order of work in the tool: the arguments have to be judged before the
    // first line of a table is printed.
    EXPECT_EQ(explain.standardOutput(), "") << "a refusal prints no explanation";
    // The directory made above must go before the emptiness check. For rows that made none, remove
    // finds nothing and returns false without an error. It would throw if the directory had been
    // filled in the meantime.
    fs::remove(directory / "made.png");
    EXPECT_TRUE(fs::is_empty(directory)) << "a file was left behind in " << directory;
}

// Several rows sit just past a limit. "40*Left" with --every 1 asks for 41 pictures, the starting
// pose and one after each press, where 40 fit. At 2 degrees a press, 20000 presses are 40000
// degrees, or 111.1 turns, hence "over 111". The numbers 9999999999 and -2147483649 do not fit in
// 32 bits and must still be called out of range, not unreadable. A changed limit or wording in the
// tool needs its row changed too.
INSTANTIATE_TEST_SUITE_P(
    BadCalls, ExplainRefusal,
    ::testing::Values(
        BadCall{"unknown_key", {"Left", "Lefty"}, "not an X key name: \"Lefty\""},
        BadCall{"unknown_option", {"--colour", "red"}, "unknown option: \"--colour\""},
        BadCall{"bad_size", {"--size", "800by600"}, "not a window size: \"800by600\""},
        BadCall{"missing_size", {"--size"}, "--size needs a value"},
        BadCall{"bad_shininess", {"--shininess", "shiny"}, "not a number for --shininess: \"shiny\""},
        BadCall{"shininess_out_of_range",
                {"--shininess", "200"},
                "out of range for --shininess: 200 (a number from 0 to 128): GL refuses any other shininess with "
                "GL_INVALID_VALUE and keeps the one it had"},
        BadCall{"unknown_front_face", {"--front-face", "left"}, "not a value for --front-face: \"left\" (use ccw, cw)"},
        BadCall{"unknown_color_control", {"--color-control", "apart"},
                "not a value for --color-control: \"apart\" (use single, separate)"},
        BadCall{"scene_ambient_out_of_range", {"--scene-ambient", "0.2,0.2,1.2"},
                "out of range for --scene-ambient: 1.2"},
        BadCall{"second_light_too_far", {"--second-light", "on", "--second-light-position", "0,101,0"},
                "out of range for --second-light-position: 101"},
        BadCall{"second_light_at_a_vertex", {"--second-light", "on", "--second-light-position", "0,0.5,0"},
                "the light is at one of the cone's vertices"},
        BadCall{"zero_scale", {"--scale", "1,0,1"}, "--scale needs factors other than 0"},
        BadCall{"scale_too_large", {"--scale", "1,20,1"}, "out of range for --scale: 20"},
        BadCall{"unknown_highlight",
                {"--highlight", "gouraud"},
                "not a value for --highlight: \"gouraud\" (use blinn, phong)"},
        BadCall{"second_light_colour_out_of_range",
                {"--second-light-color", "1,1.5,1"},
                "out of range for --second-light-color: 1.5"},
        BadCall{"too_few_segments", {"--segments=2"}, "out of range for --segments: 2"},
        BadCall{"bad_shading", {"--shading", "phong"}, "not a value for --shading: \"phong\""},
        BadCall{"bad_normals", {"--normals", "60"}, "not a value for --normals: \"60\""},
        BadCall{"bad_light_w", {"--light-w", "0.5"}, "not a value for --light-w: \"0.5\""},
        BadCall{"bad_attenuation", {"--attenuation", "1,0"}, "not three numbers for --attenuation: \"1,0\""},
        BadCall{"no_attenuation_at_all", {"--attenuation", "0,0,0"}, "--attenuation needs a factor above 0"},
        BadCall{"spot_cutoff_between", {"--spot-cutoff", "120"}, "out of range for --spot-cutoff: 120"},
        BadCall{"spot_without_direction", {"--spot-direction", "0,0,0"}, "--spot-direction needs a direction"},
        BadCall{"colour_out_of_range", {"--light-diffuse", "1,2,1"}, "out of range for --light-diffuse: 2"},
        BadCall{"picture_in_a_missing_directory",
                {"--picture", "/nonexistent-directory/sheet.png"},
                "cannot write /nonexistent-directory/sheet.png"},
        BadCall{"picture_over_a_directory", {"--sheet", "@dir.png"}, "it is a directory"},
        BadCall{"picture_without_a_path", {"--picture"}, "--picture needs a value"},
        BadCall{"picture_with_an_empty_name", {"--picture", ""}, "--picture needs a file name, not an empty one"},
        BadCall{"picture_named_like_an_option", {"--figure", "--quiet"}, "looks like an option"},
        BadCall{"picture_not_a_png", {"--picture", "@.jpg"}, "only PNG pictures are written"},
        BadCall{"two_pictures",
                {"--picture", "@", "--sheet", "@"},
                "give one of --picture, --sheet, --figure, --difference, --plot and --vectors"},
        BadCall{"facing_with_a_picture", {"--facing", "--picture", "@"}, "--facing shortens the tables of one pose"},
        BadCall{"difference_and_figure", {"--difference", "@", "--figure", "@"}, "give one of --picture"},
        BadCall{"difference_not_png", {"--difference", "@.jpg", "--scale", "1,2,1"}, "only PNG pictures are written"},
        BadCall{"difference_with_every",
                {"--difference", "@", "--every", "2", "4*Right"},
                "--every makes a row of pictures: give it with --picture"},
        BadCall{"every_without_picture", {"--every", "5", "10*Right"}, "--every makes a row of pictures"},
        BadCall{"track_with_picture", {"--track", "--plot", "@"}, "--track prints a table"},
        BadCall{
            "negative_shininess", {"--shininess", "-1"}, "out of range for --shininess: -1 (a number from 0 to 128)"},
        BadCall{"fractional_segments", {"--segments", "10.5"}, "not a whole number for --segments: 10.5"},
        BadCall{"negative_segments", {"--segments", "-3"}, "out of range for --segments: -3"},
        BadCall{"a_million_segments", {"--segments", "1000000"}, "out of range for --segments: 1000000"},
        BadCall{"endless_digits", {"--segments", "99999999999999999999"}, "out of range for --segments"},
        BadCall{"negative_every", {"--picture", "@", "--every", "-1"}, "out of range for --every: -1"},
        BadCall{"attenuation_too_large", {"--attenuation", "1,0,1000000"}, "out of range for --attenuation: 1000000"},
        BadCall{"too_many_decimals", {"--spot-exponent", "1.0000001"}, "too many decimals for --spot-exponent"},
        BadCall{"size_too_large", {"--size", "100000x100000"}, "window size too large: \"100000x100000\""},
        BadCall{"directional_light_from_the_origin",
                {"--light-w", "0", "--light-position", "0,0,0"},
                "--light-position needs a point other than 0,0,0, which a directional light could not point from"},
        BadCall{"second_light_position_without_the_light",
                {"--second-light-position", "1,1,1"},
                "--second-light-position changes the second light, which is off: give --second-light on too"},
        BadCall{"second_light_colour_with_the_light_off",
                {"--second-light", "off", "--second-light-color", "1,1,1", "--picture", "@"},
                "--second-light-color changes the second light, which is off"},
        // Every value GL refuses, with GL's rule (tests/gl_rules_test.cpp asks
        // GL itself).
        BadCall{"negative_attenuation",
                {"--attenuation", "1,-1,0"},
                "out of range for --attenuation: -1 (a number from 0 to 100): GL refuses a negative attenuation factor "
                "with GL_INVALID_VALUE and keeps the one it had"},
        BadCall{"negative_spot_exponent",
                {"--spot-exponent", "-0.5"},
                "(a number from 0 to 128): GL refuses any other exponent with GL_INVALID_VALUE"},
        BadCall{"spot_cutoff_above_90",
                {"--spot-cutoff", "90.5"},
                "(a number from 0 to 90, or 180): GL refuses any other cutoff with GL_INVALID_VALUE"},
        BadCall{"ten_digit_segments", {"--segments", "9999999999"},
                "out of range for --segments: 9999999999 (a whole number from 3 to 360)"},
        BadCall{"ten_digit_every",
                {"--picture", "@", "--every", "-2147483649"},
                "out of range for --every: -2147483649"},
        // Too many presses is too many, not a bad count.
        BadCall{"a_million_presses", {"1000000*Right"},
                "too many presses at \"1000000*Right\": more than 20000 in all (over 111 full turns)"},
        BadCall{"light_too_far", {"--light-position", "0,1000,0"}, "out of range for --light-position: 1000"},
        BadCall{"light_at_the_apex", {"--light-position", "0,0.5,0"}, "the light is at one of the cone's vertices"},
        BadCall{"light_at_a_rim_vertex_in_a_picture",
                {"--picture", "@", "--light-position", "1,0,0"},
                "the light is at one of the cone's vertices"},
        // Nearer to a scaled vertex than GL's single precision tells apart:
        // GL's picture would differ from the model's.
        BadCall{"light_within_single_precision_of_a_scaled_vertex",
                {"--picture", "@", "--scale", "3,1,1", "--light-position", "3.000001,0,0", "10*Down"},
                "the light is nearer to one of the cone's vertices (rim 0) than GL's single precision tells apart "
                "(0.000183 here)"},
        BadCall{"markdown_with_track", {"--markdown", "--track"}, "--markdown formats the tables of one pose"},
        BadCall{"markdown_with_picture", {"--markdown", "--picture", "@"}, "--markdown formats the tables of one pose"},
        BadCall{"plot_without_presses", {"--plot", "@"}, "--plot draws the specular factors over key presses"},
        // Refused before any work: the row would be wider than a picture
        // can be, or hold more than fits in memory.
        BadCall{"row_too_wide",
                {"--picture", "@", "--every", "1", "40*Left"},
                "a row of 41 pictures of 800x600 is too large: at most 40 fit"},
        BadCall{"row_too_large",
                {"--picture", "@", "--size", "4000x4000", "--every", "1", "8*Left"},
                "a row of 9 pictures of 4000x4000 is too large: at most 3 fit"},
        BadCall{"row_without_bound",
                {"--picture", "@", "--size", "4000x4000", "--every", "1", "200*Left"},
                "a row of 201 pictures"}),
    [](const auto& test) { return std::string(test.param.name); });

// Values at the edge of each range, which must be taken: a narrowed range
// fails its row. Each runs without GL (a track of the model, or a picture
// that only the model draws).
struct EdgeCall {
    // Becomes the test's suffix, under the same rules as the names of the refusals.
    const char* name;
    std::vector<std::string> words;  // "@" stands for a path in an empty directory
    // Such a row must press exactly "3*Right" and make no picture, because its output is compared
    // with that of "--track 3*Right". It suits values that equal litcone's own once read, such as
    // a shininess of 20 written with leading zeros.
    bool sameAsLitcone = false;      // the track is litcone's own
};

// Needed beside the overload for the refusals, since GoogleTest picks the printer by the
// parameter's own type.
void PrintTo(const EdgeCall& call, std::ostream* out)
{
    *out << call.name;
}

// Separate from the refusals' fixture because a fixture has one parameter type, and these rows
// carry a flag in place of a message.
class ExplainEdge : public ::testing::TestWithParam<EdgeCall> { };

// Runs the tool with the words and returns what it printed. A bad exit is recorded as a failure
// but the output is returned all the same: the fatal ASSERT macros cannot be used in a function
// that returns a value. For a row that makes a picture the result is not a track, and the caller
// does not use it.
std::string trackOf(const std::vector<std::string>& words)
{
    lifetime::Process explain(LITCONE_EXPLAIN, words, {});
    const lifetime::ExitStatus status = explain.waitForExit(120s);
    EXPECT_TRUE(status.cleanExit()) << "expected the call to be taken, got " << status.describe() << ": "
                                    << explain.standardError();
    return explain.standardOutput();
}

// A value at the edge of its range has to be accepted. For a row without a picture the clean exit
// checked in trackOf is the main proof, and for a row with one the file has to be readable as
// well.
TEST_P(ExplainEdge, IsTaken)
{
    const EdgeCall& call = GetParam();
    const fs::path directory = fs::path(lifetime::privateDirectory()) / "edge";
    fs::create_directories(directory);
    std::vector<std::string> words;
    const bool picture = std::find(call.words.begin(), call.words.end(), "@") != call.words.end();
    // The tool refuses --track together with an option that makes a picture, as the refusal
    // "track_with_picture" shows, so it is added just for rows without one.
    if (!picture)
        words.push_back("--track");
    for (const std::string& word : call.words)
        words.push_back(word == "@" ? (directory / "edge.png").string() : word);
    // This has to come before the picture is read, because the run is what writes edge.png.
    const std::string track = trackOf(words);
    // Reading the file back shows that a PNG was really written and can be decoded, which a clean
    // exit alone would not prove.
    if (picture) {
        EXPECT_GT(files::readPng((directory / "edge.png").string()).width(), 0) << "expected a picture";
    }
    // The outputs are compared as whole strings, so the line that names the pose counts too: a
    // value that reads as litcone's own must not be announced there as a variant. "--spot-cutoff
    // 180" passes because it means no spot.
    if (call.sameAsLitcone) {
        EXPECT_EQ(track, trackOf({"--track", "3*Right"})) << "expected litcone's own track";
    }
    // Clears edge.png away so that the next picture row cannot pass on a file left by an earlier
    // one.
    fs::remove_all(directory);
}

// These rows stand on the allowed side of the limits that the refusals cross. "39*Left" with
// --every 1 makes 39 + 1 = 40 pictures, the most that fit at 800x600. "19999*Right" and "Left"
// make 20000 presses, the most allowed. A light at 0,0.501,0 is taken where 0,0.5,0, the apex
// itself, is refused. If a limit is moved, its rows in both tables have to move together.
INSTANTIATE_TEST_SUITE_P(
    Edges, ExplainEdge,
    ::testing::Values(
        EdgeCall{"shininess_0", {"--shininess", "0"}}, EdgeCall{"shininess_128", {"--shininess=128"}},
        EdgeCall{"shininess_not_whole", {"--shininess", "12.5"}}, EdgeCall{"segments_3", {"--segments", "3"}},
        EdgeCall{"segments_360", {"--segments", "360"}}, EdgeCall{"attenuation_0_0_100", {"--attenuation", "0,0,100"}},
        EdgeCall{"attenuation_100_100_100", {"--attenuation", "100,100,100"}},
        EdgeCall{"spot_cutoff_0", {"--spot-cutoff", "0"}}, EdgeCall{"spot_cutoff_90", {"--spot-cutoff", "90"}},
        EdgeCall{"spot_cutoff_180_is_no_spot", {"--spot-cutoff", "180", "3*Right"}, true},
        EdgeCall{"spot_exponent_0", {"--spot-exponent", "0", "--spot-cutoff", "45"}},
        EdgeCall{"spot_exponent_128", {"--spot-exponent", "128", "--spot-cutoff", "45"}},
        EdgeCall{"spot_direction_at_the_limits", {"--spot-direction", "-100,100,-100", "--spot-cutoff", "45"}},
        EdgeCall{"colours_black_and_white",
                 {"--material-diffuse", "0,0,0", "--light-diffuse", "1,1,1", "--material-specular", "1,1,1",
                  "--light-ambient", "0,0,0"}},
        EdgeCall{"six_decimals", {"--spot-exponent", "1.000001", "--spot-cutoff", "45"}},
        EdgeCall{"smallest_window", {"--size", "1x1"}}, EdgeCall{"widest_window", {"--size", "4000x1"}},
        EdgeCall{"tallest_window", {"--size", "1x4000"}},
        EdgeCall{"every_9999",
                 {"--shading", "per-pixel", "--size", "40x30", "--every", "9999", "--picture", "@", "3*Left"}},
        EdgeCall{"widest_row", {"--shading", "per-pixel", "--every", "1", "--picture", "@", "39*Left"}},
        EdgeCall{"plot_after_one_press", {"--size", "320x160", "--plot", "@", "Right"}},
        EdgeCall{"light_at_the_limits", {"--light-position", "-100,100,-100"}},
        EdgeCall{"light_next_to_a_vertex", {"--light-position", "0,0.501,0"}},
        EdgeCall{"scene_ambient_white", {"--scene-ambient", "1,1,1"}},
        EdgeCall{"second_light_black", {"--second-light", "on", "--second-light-color", "0,0,0"}},
        EdgeCall{"second_light_position_before_the_light",
                 {"--second-light-position", "1,1,1", "--second-light", "on"}},
        EdgeCall{"positional_light_at_the_origin", {"--light-position", "0,0,0"}},
        // Leading zeros are not significant, in whole numbers and decimals.
        EdgeCall{"zeros_before_the_shininess", {"--shininess", "00000000000000000020", "3*Right"}, true},
        EdgeCall{"zeros_before_the_segments", {"--segments", "0000000000000020"}},
        EdgeCall{"zeros_before_the_presses", {"0000000000000003*Right"}},
        EdgeCall{"the_most_presses", {"--size", "40x30", "19999*Right", "Left"}},
        EdgeCall{"scale_at_the_limits", {"--scale", "-10,0.000001,10"}},
        EdgeCall{"scale_mirrored_two_sided", {"--scale", "-1,1,1", "--two-sided", "on", "--normalize", "rescale"}},
        EdgeCall{"second_light_above_the_apex", {"--second-light", "on", "--second-light-position", "0,0.6,0"}},
        EdgeCall{"difference_of_a_variant_gl_cannot_draw",
                 {"--size", "80x60", "--difference", "@", "--highlight", "phong", "3*Right"}},
        EdgeCall{"difference_of_litcone_itself", {"--size", "80x60", "--difference", "@"}},
        EdgeCall{"light_moved_in_a_figure", {"--light-position", "0.3,0.6,1.2", "--figure", "@", "10*Down"}},
        EdgeCall{"light_moved_in_a_sheet", {"--light-position", "0.3,0.6,1.2", "--sheet", "@", "10*Down"}},
        EdgeCall{"light_moved_in_a_plot",
                 {"--light-position", "0.3,0.6,1.2", "--plot", "@", "--size", "320x160", "20*Right"}},
        EdgeCall{"light_moved_directional", {"--light-position", "0,1,0", "--light-w", "0", "5*Right"}}),
    [](const auto& test) { return std::string(test.param.name); });

// As --help says: the arrow keys turn the cone, and any other key is taken
// and changes nothing. The tables after other keys and three presses of
// Right are those after the three presses, but for the line naming the pose.
TEST(Explain, OtherKeysChangeNothing)
{
    // Returns the output from its first newline on, which drops the line that names the keys and
    // keeps the tables. The two calls below have different keys, so that line would differ even
    // when the tables agree.
    const auto tablesAfter = [](std::vector<std::string> keys) {
        lifetime::Process explain(LITCONE_EXPLAIN, keys, {});
        const lifetime::ExitStatus status = explain.waitForExit(60s);
        EXPECT_TRUE(status.cleanExit()) << status.describe() << ": " << explain.standardError();
        const std::string out = explain.standardOutput();
        // Without a newline, find returns npos, which is larger than the output's size, and substr
        // would throw. The smaller of the two makes the result an empty string instead.
        return out.substr(std::min(out.size(), out.find('\n')));
    };
    // "2*Return" is among the keys so that a repeat count on a key that does not turn the cone is
    // covered too.
    EXPECT_EQ(tablesAfter({"F1", "a", "2*Return", "3*Right", "space"}), tablesAfter({"3*Right"}))
        << "keys other than the arrows changed the tables";
}

// Prints the same pose twice, first as plain text and then as Markdown, and expects the same
// vertices and numbers in both. The cell borders alone tell the two forms apart.
TEST(Explain, PrintsEveryVertexTermByTermAsTextAndMarkdown)
{
    for (const bool markdown : {false, true}) {
        std::vector<std::string> arguments{"20*Right"};
        if (markdown)
            arguments.push_back("--markdown");
        // A fresh process for each form, so that nothing carries over from the first to the
        // second.
        lifetime::Process explain(LITCONE_EXPLAIN, arguments, {});
        const lifetime::ExitStatus status = explain.waitForExit(60s);
        // Fatal, unlike the checks after it: if the tool failed, searching its output would add
        // one misleading failure for each text looked for.
        ASSERT_TRUE(status.cleanExit()) << status.describe() << ": " << explain.standardError();
        const std::string text = explain.standardOutput();
        // A sample of rows and one number stands for the table; the complete output is printed
        // when one of them is absent.
        for (const char* row : {"apex", "rim 0", "rim 4", "rim 10", "litcone shows", "0.522"})
            EXPECT_NE(text.find(row), std::string::npos) << "expected \"" << row << "\" in:\n" << text;
        // One comparison covers both directions. With --markdown the bordered cell must be found,
        // so true is compared with true; without it the cell must not be found, so false is
        // compared with false.
        EXPECT_EQ(text.find("| rim 4 |") != std::string::npos, markdown) << text;
    }
}

// The tables that only a variant has, in the table that the tool prints.
struct Tables {
    // Used as the test's suffix, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> words;
    // These are looked for as parts of the raw text, so runs of spaces count: "(0.000, 0.500,
    // 0.000)    0.500" matches with exactly four spaces before the last number.
    std::vector<const char*> expected;   // lines that must be there
    // They guard against text from another variant leaking in. The row "flat", for instance, must
    // not have the column "litcone shows", because there the column is "GL shows".
    std::vector<const char*> absent;     // and lines that must not
    // Compared with complete lines after squeezing, so a change of column width does not break
    // them but an extra or lost column does. The empty default lets a row leave this field out.
    std::vector<const char*> rows = {};  // whole lines that must be there, with runs of spaces as one
};

// The lines of a text, each with its runs of spaces made one.
std::vector<std::string> squeezedLines(const std::string& text)
{
    // Empty lines are kept as empty strings, so the result has as many entries as the text has
    // lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string squeezed;
        // A space is kept just when the line already has a character and the last one is not a
        // space. That drops leading spaces and shortens runs: "  3   apex " becomes "3 apex "
        // here, and the loop below removes the last space. Tabs are left as they are.
        for (const char c : line)
            if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' '))
                squeezed += c;
        // The test for an empty string must come first, since back() on an empty string is
        // undefined.
        while (!squeezed.empty() && squeezed.back() == ' ')
            squeezed.pop_back();
        lines.push_back(squeezed);
    }
    return lines;
}

// Prints the name alone; the row's lists of expected text would otherwise crowd the failure
// message.
void PrintTo(const Tables& t, std::ostream* out)
{
    *out << t.name;
}

// The rows for this fixture are in the instantiation named Variants.
class ExplainTables : public ::testing::TestWithParam<Tables> { };

// Checks one variant's output in three ways: parts that must occur, parts that must not, and
// complete lines once the spaces are evened out. The first two search the raw text, so that text
// which relies on its exact spacing can still be asked for.
TEST_P(ExplainTables, PrintTheVariantsOwnNumbers)
{
    const Tables& t = GetParam();
    lifetime::Process explain(LITCONE_EXPLAIN, t.words, {});
    const lifetime::ExitStatus status = explain.waitForExit(60s);
    // Stops here on a bad exit. An empty output would satisfy the check for absent text and fail
    // the others without telling why.
    ASSERT_TRUE(status.cleanExit()) << status.describe() << ": " << explain.standardError();
    const std::string text = explain.standardOutput();
    for (const char* line : t.expected)
        EXPECT_NE(text.find(line), std::string::npos) << "expected \"" << line << "\" in:\n" << text;
    for (const char* line : t.absent)
        EXPECT_EQ(text.find(line), std::string::npos) << "did not expect \"" << line << "\" in:\n" << text;
    // Squeezed once for the row and used for the whole lines alone; the searches above work on the
    // unchanged text.
    const std::vector<std::string> lines = squeezedLines(text);
    // The entries of lines are std::string, so the comparison in find goes by characters and not
    // by the address of the literal.
    for (const char* row : t.rows)
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end())
            << "expected the line \"" << row << "\" in:\n"
            << text;
}

// For flat shading GL takes a triangle's colour from its last vertex, so triangle 3 (apex, rim 3,
// rim 4) has rim 4's and triangle 4 has rim 5's. The light at (0, 1, 1.5) turned by 40 degrees has
// y = 0.766 - 0.964 = -0.198 and z = 0.643 + 1.149 = 1.792. "e-0" would betray a number such as
// 1e-06 in exponent form, and "12.3457" is 12.345678 cut to six digits. In the track, the sixth
// value after press 15 belongs to rim 4, as the apex comes first.
INSTANTIATE_TEST_SUITE_P(
    Variants, ExplainTables,
    ::testing::Values(
        Tables{"litcone",
               {"20*Right"},
               {"rim 4 ", "litcone shows", "0.522", "halfway vector H is L + (0, 0, 1)"},
               {"Flat shading", "Lit at every pixel", "attenuation"}},
        Tables{"markdown", {"--markdown", "20*Right"}, {"| rim 4 |"}, {}},
        Tables{"flat",
               {"--shading", "flat"},
               {"Flat shading", "GL shows"},
               {"litcone shows"},
               {"3 apex, rim 3, rim 4 (162, 136, 87), rim 4's", "4 apex, rim 4, rim 5 (143, 118, 78), rim 5's"}},
        // Triangles 1 to 3 show their backs in the first frame: lit at their
        // centres with the normal reversed.
        Tables{"per_pixel_two_sided",
               {"--shading", "per-pixel", "--two-sided", "on"},
               {"Lit at every pixel"},
               {},
               {"1 530.2, 241.8 (-0.286, -0.874, -0.394) 0.177 -0.168 0.000 (122, 96, 69) (150, 124, 80)",
                "4 hidden by the depth test (-0.463, 0.874, 0.150) 0.963 0.685 0.001 (255, 255, 149) (127, 102, 72)"}},
        Tables{"per_pixel",
               {"--shading", "per-pixel", "15*Right"},
               {"Lit at every pixel", "0.963", "GL 1.x cannot draw this variant"},
               {"GL shows"}},
        Tables{"two_sided", {"--two-sided", "on"}, {"normal reversed", "0.535"}, {}},
        Tables{"attenuation_and_spot",
               {"--attenuation", "1,0.5,0", "--spot-cutoff", "30", "--spot-direction", "0,-1,0.4", "--spot-exponent",
                "5", "15*Right"},
               {"attenuation", "spot", "0.802", "0.861"},
               {}},
        Tables{"local_viewer", {"--viewer", "local"}, {"The viewer is local", "the cone's centre"}, {}},
        Tables{"local_viewer_true_eye",
               {"--viewer", "local", "--step-back", "modelview"},
               {"the camera at the origin", "(-0.800, 0.400, -1.700)"},
               {}},
        Tables{"directional", {"--light-w", "0"}, {"The light is directional", "out of view"}, {}},
        // The notions that add columns: the second light's factors and terms,
        // Phong's R·V, and the normals' length under a scale.
        Tables{"second_light",
               {"--second-light", "on"},
               {"The second light (GL_LIGHT1, light 1 in the tables) is at (0.600, 0.600, 0.400)", "light 1: n·L",
                "light 1: specular factor", "light 1: diffuse"},
               {}},
        Tables{"phong", {"--highlight", "phong"}, {"R·V", "GL 1.x cannot draw this variant"}, {"|n|"}},
        // A uniform scale of 2 halves the normals; GL_RESCALE_NORMAL makes
        // them unit length again.
        Tables{"scaled",
               {"--scale", "2,2,2"},
               {"|n|", "GL uses them at that length", "(0.000, 0.500, 0.000)    0.500"},
               {"R·V"}},
        Tables{"scaled_rescaled",
               {"--scale", "2,2,2", "--normalize", "rescale"},
               {"makes them unit length only for a uniform scale", "(0.000, 1.000, 0.000)    1.000"},
               {}},
        // --facing: the vertices that face the light, one line for the rest;
        // with attenuation the rest differ in their ambient term, and all
        // are listed.
        Tables{"facing",
               {"--facing", "10*Down"},
               {"The other 9 vertices face away from the light (n·L <= 0) and are not the nearest to H: each is the "
                "floor of emission and ambient light, (77, 51, 51)."},
               {}},
        Tables{
            "facing_with_attenuation", {"--facing", "--attenuation", "1,0.5,0", "10*Down"}, {"rim 9 "}, {"The other"}},
        Tables{"separate_specular", {"--color-control", "separate"}, {"GL_SEPARATE_SPECULAR_COLOR"}, {"|n|"}},
        // The light moved in front of the cone, seen from 40 degrees above:
        // (0, 1, 1.5) turned 40 degrees about x.
        Tables{"light_moved",
               {"--light-position", "0,1,1.5", "20*Down"},
               {"the variant --light-position 0,1,1.5", "(0.000, -0.198, 1.792)", "out of view"},
               {}},
        // Values printed so that they read back, in the pose's line and in
        // what litcone-variant is given, which draws them (GL shows).
        Tables{"values_printed_as_read",
               {"--track", "--light-position", "1,0.5,0.000001", "--shininess", "12.345678"},
               {"; the variant --shininess 12.345678 --light-position 1,0.5,0.000001."},
               {"e-0", "12.3457"}},
        Tables{"shininess_just_off_litcones",
               {"--shininess", "20.000001"},
               {"; the variant --shininess 20.000001.", "GL shows"},
               {"the variant ."}},
        Tables{"small_values_reach_gl",
               {"--light-position", "1,0.5,0.000001", "--attenuation", "1,0.00001,0", "--material-diffuse",
                "0.00005,1,1", "--spot-exponent", "0.00001"},
               {"the variant --light-position 1,0.5,0.000001 --attenuation 1,0.00001,0 --spot-exponent 0.00001 "
                "--material-diffuse 0.00005,1,1.",
                "GL shows"},
               {"e-0"}},
        Tables{"track",
               {"--track", "20*Right"},
               {"# press apex rim_0", "15 0.0000 0.0000 0.0000 0.0000 0.0000 0.6866"},
               {}}),
    [](const auto& test) { return std::string(test.param.name); });

// A value of any length is refused with its message, also on a small stack.
TEST(Explain, RefusesEndlessValuesWithAMessage)
{
    // Far longer than a sensible argument, yet all digits, so it is a well-formed number and has
    // to be refused for its size or its place, not for its length.
    const std::string endless(40000, '2');
    // Each message stops after "2222" because the tool prints just the start of such a value. The
    // rows cover whole numbers, decimals, sizes, triples, press counts and named choices, which
    // are refused with different messages.
    const struct {
        std::vector<std::string> words;
        const char* message;
    } rows[] = {
        {{"--shininess", endless}, "out of range for --shininess: 2222"},
        {{"--shininess", "0." + endless}, "too many decimals for --shininess"},
        {{"--segments", endless}, "out of range for --segments: 2222"},
        {{"--segments", endless + "x"}, "not a number for --segments: \"2222"},
        {{"--size", endless + "x600"}, "window size too large: \"2222"},
        {{"--size", "800x" + endless + "y"}, "not a window size: \"800x2222"},
        {{"--light-position", "1,1," + endless}, "out of range for --light-position: 2222"},
        {{"--scale", endless}, "not three numbers for --scale: \"2222"},
        {{"--picture", "-", "--every", endless}, "out of range for --every: 2222"},
        {{endless + "*Right"}, "too many presses at \"2222"},
        {{"--shading", endless}, "not a value for --shading: \"2222"},
        {{"--vectors", "-", "--vertex", endless}, "no vertex \"2222"},
        {{"--vectors", "-", "--language", endless}, "not a value for --language: \"2222"},
    };
    for (const auto& row : rows) {
        // A reader that called itself once per character would run out of stack here and die by a
        // signal, which the check of the exit status then reports.
        const SmallStackRun run = onASmallStack(LITCONE_EXPLAIN, row.words);
        EXPECT_TRUE(run.status.exited && run.status.code == 2)
            << row.message << ": expected a refusal with status 2, got " << run.status.describe();
        // Cuts what is shown to 400 bytes, so that a tool which failed to shorten the value does
        // not flood the test's log.
        EXPECT_NE(run.error.find(row.message), std::string::npos)
            << "expected \"" << row.message << "\", got: " << run.error.substr(0, 400);
        // The values are 40000 to 40006 characters long, depending on what is added to the digits:
        // "*Right" adds six, "0." adds two. Looking for "(400" alone therefore fits the whole
        // range.
        EXPECT_NE(run.error.find("… (400"), std::string::npos) << "the value was not shortened";
        EXPECT_EQ(run.out, "");
    }
}

// The device /dev/full refuses each write with "no space left", so the failure can be had without
// filling a disk. The shell is there for the redirection, and exec puts the tool in its place, so
// the status that arrives is the tool's own.
TEST(Explain, AFailedWriteIsAnError)
{
    // Standard output on a full device: the tool must not report success.
    lifetime::Process explain(
        "/bin/sh",
        {"-c", std::string("exec \"") + LITCONE_EXPLAIN + "\" --shading per-pixel --segments 360 >/dev/full"}, {});
    const lifetime::ExitStatus status = explain.waitForExit(60s);
    // Status 1 tells a failed write apart from status 2, which the tool gives when it refuses its
    // arguments.
    EXPECT_TRUE(status.exited && status.code == 1) << "expected exit status 1, got " << status.describe();
    EXPECT_NE(explain.standardError().find("cannot write the output"), std::string::npos) << explain.standardError();
}

// Makes one picture of each kind and compares its size with that of the panels and gaps it should
// hold. The sizes are written as sums, so that the layout can be read from them. At the end the
// pixels of one panel are looked at as well.
TEST(Explain, EachPictureHasTheSizeOfWhatItShows)
{
    const fs::path directory = fs::path(lifetime::privateDirectory()) / "pictures";
    fs::create_directories(directory);
    // Used both in a case's words and when its picture is read back, so the name in a case's first
    // field has to be the one given to path() in its words.
    const auto path = [&](const char* name) { return (directory / name).string(); };
    // With panels of 200x150 and gaps of 8, a sheet of three by two is 3 * 200 + 4 * 8 = 632 wide
    // and 2 * 150 + 3 * 8 = 324 high, since there is a gap at both ends too. "5*Right" with
    // --every 2 shows the poses after 0, 2, 4 and 5 presses, hence four pictures and 440 pixels. A
    // height of -1 means that the exact height is not fixed.
    const struct {
        const char* file;
        std::vector<std::string> words;
        int width, height;
    } cases[] = {
        {"sheet.png", {"--size", "200x150", "--sheet", path("sheet.png"), "Right"}, 3 * 200 + 4 * 8, 2 * 150 + 3 * 8},
        {"variant-sheet.png",
         {"--size", "200x150", "--shading", "per-pixel", "--sheet", path("variant-sheet.png")},
         3 * 200 + 4 * 8,
         2 * 150 + 3 * 8},
        {"flat.png", {"--size", "200x150", "--shading", "flat", "--picture", path("flat.png")}, 200, 150},
        // One side as litcone's own: the window is still resized.
        {"wide.png", {"--size", "800x300", "--picture", path("wide.png")}, 800, 300},
        {"tall.png", {"--size", "300x600", "--picture", path("tall.png")}, 300, 600},
        // The pose and its side view.
        {"figure.png", {"--size", "200x150", "--figure", path("figure.png"), "5*Down"}, 2 * 200 + 3 * 8, 150 + 2 * 8},
        {"difference.png",
         {"--size", "200x150", "--two-sided", "on", "--difference", path("difference.png")},
         3 * 200 + 4 * 8,
         150 + 2 * 8},
        {"row.png", {"--size", "100x75", "--every", "2", "--picture", path("row.png"), "5*Right"}, 4 * 100 + 5 * 8, -1},
        {"plot.png", {"--size", "320x160", "--plot", path("plot.png"), "30*Right"}, 320, 160},
        // Peaks of 0.18 and 0.22 only: still plotted.
        {"plot-80.png",
         {"--size", "320x160", "--shininess", "80", "--plot", path("plot-80.png"), "180*Right"},
         320,
         160},
        {"screen-linear-sheet.png",
         {"--size", "200x150", "--interpolation", "screen-linear", "--sheet", path("screen-linear-sheet.png"),
          "15*Right"},
         3 * 200 + 4 * 8,
         2 * 150 + 3 * 8},
    };
    for (const auto& c : cases) {
        lifetime::Process explain(LITCONE_EXPLAIN, c.words, {});
        const lifetime::ExitStatus status = explain.waitForExit(60s);
        // Ends the whole test, so later cases are not run after a failure. The panel check below
        // relies on this: it reads the file written by the last case.
        ASSERT_TRUE(status.cleanExit()) << c.file << ": " << status.describe() << ": " << explain.standardError();
        const picture::Image picture = files::readPng(path(c.file));
        EXPECT_EQ(picture.width(), c.width) << c.file;
        // The row's height depends on its captions, so it just has to exceed the 75 pixels of the
        // pictures themselves.
        if (c.height > 0)
            EXPECT_EQ(picture.height(), c.height) << c.file;
        else
            EXPECT_GT(picture.height(), 75) << c.file << ": a row has its captions below the pictures";
    }
    // A variant that GL cannot draw: the sheet's third panel shows where it
    // differs from what GL draws in its place, which it does.
    const picture::Image sheet = files::readPng(path("screen-linear-sheet.png"));
    // Counts the pixels that are not black. The comparison yields a bool, which adds 1 for such a
    // pixel and 0 for another.
    int differing = 0;
    // The bounds cover the third panel of the upper row without its gaps: y from 8 to 157, and x
    // from 2 * 208 + 8 = 424 to 623. Taking in the gap would count its colour as a difference.
    for (int y = 8; y < 8 + 150; ++y)
        for (int x = 2 * (200 + 8) + 8; x < 3 * (200 + 8); ++x)
            differing += sheet.at(x, y) != picture::Rgb{0, 0, 0};
    EXPECT_GT(differing, 0) << "expected the screen-linear sheet's difference panel to show the difference, "
                               "it is black";
}

// Output that cannot be written: a write that fails (a full device, past a
// file size limit) is exit status 1 with a message that says why, never
// success and never a death by SIGXFSZ without a word; a path the tool may
// not write is refused in one line naming it, exit status 2, before any
// work. Nothing is left beside the output either way.
struct LostWrite {
    // Serves as the test's suffix, so it follows the same naming rules as in the other tables.
    const char* name;
    // Run by bash before it gives way to the tool, so a limit or redirection set here is inherited
    // by the tool. A row that needs neither gives "true", which does nothing.
    const char* shell;               // bash, before the tool: a limit, a redirection ($OUT: a path beside the output)
    std::vector<std::string> words;  // "@" stands for the output's path
    // 1 for a write that failed, 2 for a path refused beforehand. The value 2 also switches on the
    // check that the message is a single line.
    int status;
    // Holds the system's own reason where there is one, such as "No space left on device", so that
    // a message without it fails the row.
    const char* message;
    // Takes away the write permission before the run; the test has to give it back before it can
    // clean up.
    bool unwritableDirectory = false;  // the output's directory may not be written (by another user, as root)
};

// Names the row in GoogleTest's messages in place of its bytes, like the overloads above.
void PrintTo(const LostWrite& write, std::ostream* out)
{
    *out << write.name;
}

// Its rows come last in the instantiation named LostWrites.
class ExplainLostWrite : public ::testing::TestWithParam<LostWrite> { };

// Starts the tool through bash under the row's limit or redirection, then checks the status, the
// reason in the message and that no partial file stays behind. The directory is made anew for each
// row and removed at the end.
TEST_P(ExplainLostWrite, IsAnErrorThatSaysWhy)
{
    const LostWrite& row = GetParam();
    // The process id in the name keeps tests that run at the same time apart. Leftovers under the
    // same name are removed first, since they would fail the emptiness check.
    const fs::path directory = fs::temp_directory_path() / ("litcone-explain-test-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    const std::string output = (directory / "out.png").string();
    // After the script, bash takes the next word as $0 and the rest as "$@", so the tool's path
    // and its arguments arrive without being read as shell code, spaces included. The exec makes
    // the tool's exit status the one that is waited for.
    std::vector<std::string> words{"-c", std::string(row.shell) + "; exec \"$0\" \"$@\"", LITCONE_EXPLAIN};
    // These follow the tool's path in the list and so become "$@"; adding them before it would
    // shift $0.
    for (const std::string& word : row.words)
        words.push_back(word == "@" ? output : word);
    if (row.unwritableDirectory) {
        // Mode 0555 lets anyone read and enter the directory but not create a file in it. For
        // root, setpriv is started instead of bash, so its options and the path of bash have to
        // stand in front of "-c".
        fs::permissions(directory, fs::perms(0555));
        // Root may write any directory: the tool runs as a user who owns nothing.
        if (::geteuid() == 0)
            words.insert(words.begin(), {"--reuid=65499", "--regid=65499", "--clear-groups", "/bin/bash"});
    }
    // bash's ulimit -f counts KiB.
    lifetime::Process explain(row.unwritableDirectory && ::geteuid() == 0 ? "setpriv" : "/bin/bash", words,
                             {{"OUT", (directory / "out").string()}});
    const lifetime::ExitStatus status = explain.waitForExit(60s);
    const std::string said = explain.standardError();
    // A death by SIGXFSZ would leave exited false and be caught here, even if some text had been
    // written before it.
    EXPECT_TRUE(status.exited && status.code == row.status)
        << "expected exit status " << row.status << ", got " << status.describe() << ": " << said;
    EXPECT_NE(said.find(row.message), std::string::npos) << "expected \"" << row.message << "\" in: " << said;
    // Counting newlines shows that the refusal is one finished line: a usage text after it would
    // raise the count, and a missing newline at the end would make it 0.
    if (row.status == 2) {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "expected one line, without the usage: " << said;
    }
    // Removing an entry needs write permission on the directory that holds it, so this must come
    // before the removals below.
    fs::permissions(directory, fs::perms(0755));
    // The file that the shell itself opened for the row redirected to $OUT. It is expected to be
    // there, so it goes before the check; the other rows have none, and remove accepts that.
    fs::remove(directory / "out");
    // Looks for what the tool left: a part of out.png or a temporary file beside it would still be
    // here.
    EXPECT_TRUE(fs::is_empty(directory)) << "left behind in " << directory;
    fs::remove_all(directory);
}

// The limits tie in with the messages: "ulimit -f 4" is 4 * 1024 = 4096 bytes, the number that the
// tool must name. In the rows with "exec >/dev/full" the shell redirects its own output, which the
// tool then inherits. For "--picture -" the message names "-" as the target, not "the output". The
// one refusal with status 2 is the path that may not be written.
INSTANTIATE_TEST_SUITE_P(
    LostWrites, ExplainLostWrite,
    ::testing::Values(
        LostWrite{"help_to_a_full_device", "exec >/dev/full", {"--help"}, 1,
                  "litcone-explain: cannot write the output: No space left on device"},
        LostWrite{"tables_to_a_full_device", "exec >/dev/full", {"--size", "80x60", "--shading", "per-pixel"}, 1,
                  "litcone-explain: cannot write the output: No space left on device"},
        LostWrite{"markdown_tables_of_gl_to_a_full_device", "exec >/dev/full", {"--markdown", "--size", "80x60"}, 1,
                  "litcone-explain: cannot write the output: No space left on device"},
        LostWrite{"track_to_a_full_device", "exec >/dev/full", {"--track", "--size", "80x60", "5*Right"}, 1,
                  "litcone-explain: cannot write the output: No space left on device"},
        LostWrite{"picture_to_a_full_device", "exec >/dev/full",
                  {"--picture", "-", "--size", "80x60", "--shading", "per-pixel"}, 1,
                  "litcone-explain: cannot write -: No space left on device"},
        // The model's own pictures and tables are written before any child
        // is started: SIGXFSZ would end the tool there.
        LostWrite{"models_picture_past_a_file_size_limit", "ulimit -f 4", {"--picture", "@", "--shading", "per-pixel"},
                  1, "out.png: File too large (past the file size limit, ulimit -f, of 4096 bytes)"},
        LostWrite{"models_tables_past_a_file_size_limit", "ulimit -f 1; exec >\"$OUT\"",
                  {"--shading", "per-pixel"}, 1, "litcone-explain: cannot write the output: File too large"},
        // Xvfb cannot start under so small a limit: it is named, not a
        // missing package.
        LostWrite{"gls_picture_under_a_file_size_limit", "ulimit -f 4", {"--picture", "@", "--size", "80x60"}, 1,
                  "under a file size limit (ulimit -f) of 4096 bytes"},
        LostWrite{"picture_where_it_may_not_be_written", "true", {"--sheet", "@"}, 2, "out.png: Permission denied",
                  true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
