// The README's and the lesson's pictures and tables stay true. Each image
// under docs/ is remade by the command written next to it (script/snapshot
// for litcone's pictures and the animation, script/explain for the term
// sheet and the model's variants), and the fresh image and the committed one
// must both match the model's picture of the same pose within the picture
// tests' tolerance, so that a failure says which of the two is wrong. Each
// table printed by script/explain --markdown is remade and must be the same,
// but for what litcone shows, which may differ by the tolerance.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "cone_model.hpp"
#include "gif.hpp"
#include "lifetime.hpp"
#include "picture_check.hpp"
#include "pose.hpp"
#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kSource = LITCONE_SOURCE_DIR;
const std::vector<std::string> kDocuments{"README.md", "docs/lesson.md"};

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

// A command of the documents: which tool, the file it makes under docs/ and
// the words for it, and the pose and variant that the words give.
struct Command {
    std::string tool;  // "snapshot" or "explain"
    std::string image; // docs/NAME.png or .gif
    std::vector<std::string> words;
    tools::Pose pose;
    model::Variant variant;
    int every = 0;
};

// Reads the words as the tools do (their own parsers, shared with them).
Command command(const std::string& tool, const std::vector<std::string>& words)
{
    Command c;
    c.tool = tool;
    c.words = words;
    std::vector<std::string> all{tool};
    all.insert(all.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (auto& word : all)
        argv.push_back(word.data());
    const int argc = static_cast<int>(argv.size());
    std::vector<std::string> keys;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (tools::readSize(argc, argv.data(), i, c.pose) || tools::readVariant(argc, argv.data(), i, c.variant))
            continue;
        if (tools::readOption(argc, argv.data(), i, "picture", value))
            c.image = value;
        else if (tools::readOption(argc, argv.data(), i, "every", value))
            c.every = std::stoi(value);
        else if (tool == "snapshot" && c.image.empty())
            c.image = argv[static_cast<std::size_t>(i)];
        else if (std::string(argv[static_cast<std::size_t>(i)]) != "--markdown")
            keys.push_back(argv[static_cast<std::size_t>(i)]);
    }
    tools::readKeys(keys, c.pose);
    return c;
}

// Every `script/snapshot docs/...` and `script/explain ... --picture docs/...`
// in the documents, by the image it makes.
std::map<std::string, Command> pictureCommands()
{
    std::map<std::string, Command> commands;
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

// Runs one of the tools from the source tree's root, as the documents do.
harness::ExitStatus runTool(const Command& c, const std::vector<std::string>& words, std::string* output = nullptr)
{
    harness::Process tool(c.tool == "snapshot" ? LITCONE_SNAPSHOT : LITCONE_EXPLAIN, words, {});
    const harness::ExitStatus status = tool.waitForExit(120s);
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

// Both pictures against the model, each with its own verdict.
void expectBoth(const harness::Image& fresh, const harness::Image& committed, const model::Picture& expected,
                const std::string& what, const std::string& name)
{
    const model::PictureCheck program = model::checkPicture(fresh, expected, name);
    EXPECT_TRUE(program.matches) << "the picture made now for " << what
                                 << " differs from the model (a fault of the program or the tools, not of the "
                                    "docs); "
                                 << program.report;
    const model::PictureCheck document = model::checkPicture(committed, expected, name + "-committed");
    EXPECT_TRUE(document.matches) << "the committed " << what
                                  << " differs from the model: it is out of date, remake it with the command beside "
                                     "it; "
                                  << document.report;
}

// One panel of the explain tool's sheet.
harness::Image panel(const harness::Image& sheet, const tools::Pose& pose, int column, int row)
{
    constexpr int gap = 8;
    harness::Image out(pose.width, pose.height);
    for (int y = 0; y < pose.height; ++y)
        for (int x = 0; x < pose.width; ++x)
            out.at(x, y) = sheet.at(gap + column * (pose.width + gap) + x, gap + row * (pose.height + gap) + y);
    return out;
}

// A GIF's frames have 256 colours each: the model's picture, quantised so,
// is within this much of the truth in these smooth pictures.
constexpr int kQuantised = 12;

int worstDifference(const harness::Image& a, const model::Picture& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (model::isEdge(b, x, y))
                continue;
            const harness::Rgb p = a.at(x, y), q = b.image.at(x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return worst;
}

TEST(Docs, EveryPictureIsRemadeByTheCommandBesideIt)
{
    const auto commands = pictureCommands();
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".png" && extension != ".gif")
            continue;
        const std::string image = "docs/" + entry.path().filename().string();
        SCOPED_TRACE(image);
        const auto found = commands.find(image);
        if (found == commands.end()) {
            ADD_FAILURE() << image << " has no `script/snapshot` or `script/explain` command beside it in "
                          << "README.md or docs/lesson.md";
            continue;
        }
        const Command& c = found->second;
        const fs::path fresh = fs::path(harness::privateDirectory()) / ("fresh" + extension);
        std::vector<std::string> words = c.words;
        std::replace(words.begin(), words.end(), image, fresh.string());
        if (runTool(c, words).cleanExit() == false)
            continue;
        const std::string name = "docs-" + entry.path().stem().string();
        const tools::Pose& pose = c.pose;

        if (extension == ".gif") {
            // The first frame and the last, in both animations.
            const auto freshFrames = tools::readGif(fresh.string());
            const auto committedFrames = tools::readGif(entry.path().string());
            ASSERT_FALSE(freshFrames.empty() || committedFrames.empty());
            EXPECT_EQ(freshFrames.size(), committedFrames.size()) << "frames in the animation";
            const model::Picture first = model::render(model::identity(), pose.width, pose.height);
            const model::Picture last = model::render(turns(c), pose.width, pose.height);
            for (const auto& [frames, which] : {std::pair{&freshFrames, "made now"}, {&committedFrames, "committed"}}) {
                EXPECT_LE(worstDifference(frames->front(), first), kQuantised)
                    << "the " << which << " animation's first frame differs from the model's first frame";
                EXPECT_LE(worstDifference(frames->back(), last), kQuantised)
                    << "the " << which << " animation's last frame differs from the model's picture after the keys";
            }
        } else if (c.tool == "snapshot") {
            expectBoth(harness::readPng(fresh.string()), harness::readPng(entry.path().string()),
                       model::render(turns(c), pose.width, pose.height), image, name);
        } else if (!tools::isProgramScene(c.variant)) {
            expectBoth(harness::readPng(fresh.string()), harness::readPng(entry.path().string()),
                       model::render(turns(c), pose.width, pose.height, c.variant), image, name);
        } else {
            // The sheet: litcone's frame and the model's pictures; the
            // difference panel, which amplifies the renderer's rounding, is
            // left out.
            const harness::Image made = harness::readPng(fresh.string()), kept = harness::readPng(entry.path().string());
            const struct {
                int column, row;
                model::Term term;
                const char* panel;
            } panels[] = {{0, 0, model::Term::All, "frame"},
                          {1, 0, model::Term::All, "model"},
                          {0, 1, model::Term::EmissionAndAmbient, "emission-and-ambient"},
                          {1, 1, model::Term::Diffuse, "diffuse"},
                          {2, 1, model::Term::Specular, "specular"}};
            for (const auto& p : panels)
                expectBoth(panel(made, pose, p.column, p.row), panel(kept, pose, p.column, p.row),
                           model::render(turns(c), pose.width, pose.height, {}, p.term),
                           image + "'s " + p.panel + " panel", name + "-" + p.panel);
        }
        fs::remove(fresh);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no pictures found under docs/";
}

// A table's cell that holds what litcone shows: numbers within the
// tolerance of those committed.
bool closeEnough(const std::string& made, const std::string& kept)
{
    const std::regex rgb(R"(\((\d+), (\d+), (\d+)\))");
    std::smatch a, b;
    if (!std::regex_match(made, a, rgb) || !std::regex_match(kept, b, rgb))
        return made == kept;
    for (int i = 1; i <= 3; ++i)
        if (std::abs(std::stoi(a[i]) - std::stoi(b[i])) > model::kTolerance)
            return false;
    return true;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '|')) {
        const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
        out.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return out;
}

TEST(Docs, EveryTableIsWhatTheCommandBesideItPrints)
{
    const std::regex block("The output of `script/explain ([^`]*)`:\n\n([\\s\\S]*?)\n<!-- end of output -->");
    int checked = 0;
    for (const std::string& document : kDocuments) {
        const std::string text = readFile(kSource / document);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), block); it != std::sregex_iterator(); ++it) {
            const std::string words = (*it)[1].str();
            SCOPED_TRACE(document + ": script/explain " + words);
            const Command c = command("explain", split(words));
            std::string printed;
            if (!runTool(c, c.words, &printed).cleanExit())
                continue;
            const auto made = lines(printed), kept = lines((*it)[2].str() + "\n");
            // The column of what litcone shows, in the table that has one.
            std::size_t shows = std::string::npos;
            for (std::size_t i = 0; i < std::max(made.size(), kept.size()); ++i) {
                const std::string now = i < made.size() ? made[i] : "(no line)";
                const std::string then = i < kept.size() ? kept[i] : "(no line)";
                const auto nowCells = cells(now), thenCells = cells(then);
                if (now.rfind("| vertex |", 0) == 0) {
                    const auto at = std::find(nowCells.begin(), nowCells.end(), "litcone shows");
                    shows = at == nowCells.end() ? std::string::npos : static_cast<std::size_t>(at - nowCells.begin());
                }
                bool same = now == then;
                if (!same && shows != std::string::npos && nowCells.size() == thenCells.size()) {
                    same = true;
                    for (std::size_t k = 0; k < nowCells.size(); ++k)
                        same = same && (k == shows ? closeEnough(nowCells[k], thenCells[k]) : nowCells[k] == thenCells[k]);
                }
                EXPECT_TRUE(same) << "line " << i + 1 << " of the output: the command prints\n  " << now
                                  << "\nwhere " << document << " has\n  " << then
                                  << "\n(if the program or the tool changed on purpose, paste the new output)";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no script/explain output found in the documents";
}

} // namespace
