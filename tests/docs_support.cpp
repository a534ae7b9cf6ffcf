/*
 * Turns the commands quoted in the documents into records that tests can run, and supplies the
 * helpers that compare what comes out. pictureCommands reads the documents, cuts each quoted
 * command into words and has command() parse them into an image, a kind, a variant and a pose. A
 * test then hands such a record to runTool, cuts the resulting sheet with panel and measures it
 * against the model's picture of the same pose. The remaining helpers edit fixture text and match
 * lists of findings.
 */
#include "tests/docs_support.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "options/variant_options.hpp"
#include "pose/pose.hpp"

namespace docs {

using namespace std::chrono_literals;

const fs::path kSource = LITCONE_SOURCE_DIR;
// Order matters when an image has a command in more than one document, because the last one read
// is kept.
const std::vector<std::string> kDocuments{"README.md", "docs/lesson.md", "docs/testing.md"};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> split(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

Command command(const std::string& tool, const std::vector<std::string>& words)
{
    Command c;
    c.tool = tool;
    c.words = words;
    // Laid out as main would receive it, with the tool's name at index 0, so parsing starts at 1.
    // The list must be complete before argv is filled, since argv points into its strings and
    // growing it would leave those pointers dangling.
    std::vector<std::string> all{tool};
    all.insert(all.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (auto& word : all)
        argv.push_back(word.data());
    const int argc = static_cast<int>(argv.size());
    std::vector<std::string> keys;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (pose::readSize(argc, argv.data(), i, c.pose) || options::readVariant(argc, argv.data(), i, c.variant))
            continue;
        if (options::readOption(argc, argv.data(), i, "picture", value)) {
            c.image = value;
            c.kind = "picture";
        } else if (options::readOption(argc, argv.data(), i, "sheet", value)) {
            c.image = value;
            c.kind = "sheet";
        } else if (options::readOption(argc, argv.data(), i, "figure", value)) {
            c.image = value;
            c.kind = "figure";
        } else if (options::readOption(argc, argv.data(), i, "difference", value)) {
            c.image = value;
            c.kind = "difference";
        } else if (options::readOption(argc, argv.data(), i, "plot", value)) {
            c.image = value;
            c.kind = "plot";
        } else if (options::readOption(argc, argv.data(), i, "vectors", value)) {
            c.image = value;
            c.kind = "vectors";
        } else if (options::readOption(argc, argv.data(), i, "vertex", value)
                   || options::readOption(argc, argv.data(), i, "language", value)) {
            // These options leave the record's other fields alone, but they have to be recognised
            // here or they would end up among the keys.
            continue;
        } else if (options::readOption(argc, argv.data(), i, "every", value))
            c.every = std::stoi(value);
        else if (tool == "snapshot" && c.image.empty())
            c.image = argv[static_cast<std::size_t>(i)];
        else if (std::string(argv[static_cast<std::size_t>(i)]) != "--markdown"
                 && std::string(argv[static_cast<std::size_t>(i)]) != "--facing")
            keys.push_back(argv[static_cast<std::size_t>(i)]);
    }
    tools::readKeys(keys, c.pose);
    return c;
}

std::map<std::string, Command> pictureCommands()
{
    std::map<std::string, Command> commands;
    // Group 1 is the tool and group 2 its arguments. The arguments may run over a line break,
    // which split then drops as white space.
    const std::regex pattern("`script/(snapshot|explain) ([^`]*docs/[A-Za-z0-9_.-]+\\.(png|gif)[^`]*)`");
    for (const std::string& document : kDocuments) {
        const std::string text = readFile(kSource / document);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
            const Command c = command((*it)[1].str(), split((*it)[2].str()));
            commands[c.image] = c;
        }
    }
    return commands;
}

// A failed run is recorded without stopping the test, so the caller must look at the returned
// status before using the image. The output is filled in even after a failure, and a null pointer
// skips it.
lifetime::ExitStatus runTool(const Command& c, const std::vector<std::string>& words, std::string* output)
{
    lifetime::Process tool(c.tool == "snapshot" ? LITCONE_SNAPSHOT : LITCONE_EXPLAIN, words, {});
    const lifetime::ExitStatus status = tool.waitForExit(120s);
    EXPECT_TRUE(status.cleanExit()) << "script/" << c.tool << " failed: " << status.describe() << ": "
                                    << tool.standardError();
    if (output)
        *output = tool.standardOutput();
    return status;
}

model::Matrix turns(const Command& c)
{
    return model::turnsAfter(c.pose.keys);
}

// Panels are pose-sized with 8 pixels before and between them: at width 200, column 1 starts at 8
// + 1 * (200 + 8) = 216. The sheet must reach that far.
picture::Image panel(const picture::Image& sheet, const pose::Pose& pose, int column, int row)
{
    constexpr int gap = 8;
    picture::Image out(pose.width, pose.height);
    for (int y = 0; y < pose.height; ++y)
        for (int x = 0; x < pose.width; ++x)
            out.at(x, y) = sheet.at(gap + column * (pose.width + gap) + x, gap + row * (pose.height + gap) + y);
    return out;
}

// The largest gap in any one channel, not a sum: (10, 20, 30) against (12, 20, 25) gives 5. Pixels
// the model marks as edges don't count, and b must be at least as large as a.
int worstDifference(const picture::Image& a, const model::Picture& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (model::isEdge(b, x, y))
                continue;
            const picture::Rgb p = a.at(x, y), q = b.image.at(x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return worst;
}

// The count must not exceed the number of keys; callers clamp it first.
std::vector<std::string> firstPresses(const pose::Pose& pose, std::size_t count)
{
    return {pose.keys.begin(), pose.keys.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Only the first occurrence changes. Text that is absent throws, so a test can't go on with an
// unaltered fixture.
std::string changedOnce(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::invalid_argument("the fixture has no \"" + from + "\"");
    return text.substr(0, at) + to + text.substr(at + from.size());
}

namespace {

std::string listed(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += "\n  " + line;
    return out.empty() ? " nothing" : out;
}

}  // namespace

// Each expected part uses up the first remaining finding that contains it, so a part listed twice
// needs two findings. Put a narrow part before a broader one that could take its finding.
void expectFindings(const std::vector<std::string>& found, const std::vector<std::string>& expected,
                    const std::string& what)
{
    std::vector<std::string> left = found;
    for (const std::string& part : expected) {
        const auto it = std::find_if(left.begin(), left.end(),
                                     [&](const std::string& f) { return f.find(part) != std::string::npos; });
        if (it == left.end()) {
            ADD_FAILURE() << what << ": expected a finding with \"" << part << "\", found" << listed(found);
            return;
        }
        left.erase(it);
    }
    EXPECT_TRUE(left.empty()) << what << ": found more than expected:" << listed(left);
}

}  // namespace docs
