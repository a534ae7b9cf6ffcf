// Each image under docs/ is remade by the command written next to it
// (script/snapshot for litcone's pictures and the animation, script/explain
// for the variants, the sheet, the figures, the differences, the rows, the
// plot and the figure of the vectors, whose German twin NAME.de.png is made
// by the same command with --language de), and the fresh image and the
// committed one are each checked against the model's picture of the same
// pose within the picture tests' tolerance, so that a failure says which
// of them is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>

#include "check/picture_check.hpp"
#include "files/png.hpp"
#include "lifetime/lifetime.hpp"
#include "lifetime/process.hpp"
#include "model/cone_model.hpp"
#include "tools/capture.hpp"
#include "tools/figure.hpp"
#include "tools/gif.hpp"

#include "pose/pose.hpp"
#include "tests/docs_support.hpp"

namespace {

using namespace docs;
using namespace std::chrono_literals;

// Both pictures against the model, each with its own verdict, and a
// message that says which of the three is wrong: the committed picture alone
// is out of date, but when the fresh one differs too, the program, the
// tools or the model are at fault, and remaking the picture would only copy
// the fault into the docs.
void expectBoth(const picture::Image& fresh, const picture::Image& committed, const model::Picture& expected,
                const std::string& what, const std::string& name)
{
    const check::PictureCheck program = check::checkPicture(fresh, expected, name);
    const check::PictureCheck document = check::checkPicture(committed, expected, name + "-committed");
    if (!program.matches)
        ADD_FAILURE() << "the picture made now for " << what << " differs from the model's: the program, the "
                      << "tools or the model is wrong, not the docs (the picture tests and the variant tests say "
                      << "which; do not remake the picture until they pass); " << program.report;
    else if (!document.matches)
        ADD_FAILURE() << "the committed " << what << " differs from the model's, and the picture made now matches "
                      << "it: the committed picture is out of date, remake it with the command beside it; "
                      << document.report;
}

// Checks one image of the documents, remade at `fresh`.
void checkImage(const Command& c, const fs::path& committedPath, const fs::path& fresh, const std::string& image)
{
    const std::string name = "docs-" + committedPath.stem().string();
    const pose::Pose& pose = c.pose;
    const model::Variant& v = c.variant;
    if (committedPath.extension() == ".gif") {
        // Every frame, in both animations, is the model's picture of its
        // pose (a frame before the first press and after every so many,
        // the last after all of them), quantised where it has more than 256
        // colours; each is shown for the snapshot's tenth of a second.
        std::vector<int> freshTimes, committedTimes;
        const auto freshFrames = tools::readGif(fresh.string(), &freshTimes);
        const auto committedFrames = tools::readGif(committedPath.string(), &committedTimes);
        ASSERT_FALSE(freshFrames.empty() || committedFrames.empty());
        EXPECT_EQ(freshFrames.size(), committedFrames.size()) << "frames in the animation";
        std::vector<model::Picture> expected;
        std::vector<std::size_t> presses;
        for (std::size_t f = 0; f < freshFrames.size(); ++f) {
            presses.push_back(std::min(f * static_cast<std::size_t>(c.every), pose.keys.size()));
            expected.push_back(
                model::render(model::turnsAfter(firstPresses(pose, presses.back())), pose.width, pose.height));
        }
        for (const auto& [frames, times, which] : {std::tuple{&freshFrames, &freshTimes, "made now"},
                                                   std::tuple{&committedFrames, &committedTimes, "committed"}}) {
            for (std::size_t f = 0; f < std::min(frames->size(), expected.size()); ++f) {
                EXPECT_LE(worstDifference((*frames)[f], expected[f]), kQuantised)
                    << "the " << which << " animation's frame " << f << " differs from the model's picture after "
                    << presses[f] << " presses";
                EXPECT_EQ((*times)[f], 10)
                    << "the " << which << " animation's frame " << f << " is not shown for a tenth of a second";
            }
        }
        return;
    }
    const picture::Image made = files::readPng(fresh.string()), kept = files::readPng(committedPath.string());
    if (c.kind == "plot" || c.kind == "vectors") {
        // gnuplot and cairo draw the same bytes from the same numbers; the
        // numbers themselves are the claims' (the plot's) and the vectors
        // test's (the figure of the vectors).
        const check::PictureCheck same = check::checkIdentical(kept, made, "the " + c.kind + " made now", name);
        EXPECT_TRUE(same.matches) << "the committed " << image << " differs from the " << c.kind << " made now: "
                                  << "remake it with the command beside it; " << same.report;
    } else if (c.kind == "figure") {
        // The labels and arrows are drawn alike on both; under them is the
        // pose's picture, which the explain tool checked against the model.
        // The view from the left beside it is drawn from the model alone.
        const model::Picture edges = model::render(turns(c), pose.width, pose.height, v);
        const check::PictureCheck same = check::checkPicture(panel(kept, pose, 0, 0), panel(made, pose, 0, 0), edges,
                                                             "the figure made now", name + "-committed");
        EXPECT_TRUE(same.matches) << "the committed " << image << " differs from the figure made now: remake it "
                                  << "with the command beside it; " << same.report;
        const check::PictureCheck side = check::checkIdentical(panel(kept, pose, 1, 0), panel(made, pose, 1, 0),
                                                               "the side view made now", name + "-side");
        EXPECT_TRUE(side.matches) << "the committed " << image << "'s side view differs from the one made now: "
                                  << "remake it with the command beside it; " << side.report;
    } else if (c.kind == "sheet") {
        // GL's frame (or for a variant GL cannot draw, the model's), the
        // model's picture (or GL's in place of it) and the terms; the
        // difference panel, which amplifies the renderer's rounding, is left
        // out.
        model::Variant drawable = v;
        if (!model::glCanDraw(v)) {
            drawable.shading = v.shading == model::Shading::PerPixel ? model::Shading::Gouraud : v.shading;
            drawable.interpolation = model::Interpolation::Perspective;
        }
        const struct {
            int column, row;
            model::Term term;
            const model::Variant* variant;
            const char* panel;
        } panels[] = {{0, 0, model::Term::All, &v, "frame"},
                      {1, 0, model::Term::All, &drawable, "model"},
                      {0, 1, model::Term::EmissionAndAmbient, &v, "emission-and-ambient"},
                      {1, 1, model::Term::Diffuse, &v, "diffuse"},
                      {2, 1, model::Term::Specular, &v, "specular"}};
        for (const auto& p : panels)
            expectBoth(panel(made, pose, p.column, p.row), panel(kept, pose, p.column, p.row),
                       model::render(turns(c), pose.width, pose.height, *p.variant, p.term),
                       image + "'s " + p.panel + " panel", name + "-" + p.panel);
    } else if (c.kind == "difference") {
        // litcone's picture and the variant's; the difference panel, which
        // amplifies the renderer's rounding too, is left out, as on the sheet.
        expectBoth(panel(made, pose, 0, 0), panel(kept, pose, 0, 0), model::render(turns(c), pose.width, pose.height),
                   image + "'s panel of litcone's picture", name + "-litcone");
        expectBoth(panel(made, pose, 1, 0), panel(kept, pose, 1, 0),
                   model::render(turns(c), pose.width, pose.height, v), image + "'s panel of the variant",
                   name + "-variant");
    } else if (c.every > 0) {
        // A row: one panel every so many presses, and one after the last.
        std::vector<std::size_t> counts;
        for (std::size_t press = 0; press <= pose.keys.size(); press += static_cast<std::size_t>(c.every))
            counts.push_back(press);
        if (counts.back() != pose.keys.size())
            counts.push_back(pose.keys.size());
        for (std::size_t i = 0; i < counts.size(); ++i)
            expectBoth(panel(made, pose, static_cast<int>(i), 0), panel(kept, pose, static_cast<int>(i), 0),
                       model::render(model::turnsAfter(firstPresses(pose, counts[i])), pose.width, pose.height, v),
                       image + "'s panel after " + std::to_string(counts[i]) + " presses",
                       name + "-" + std::to_string(counts[i]));
    } else {
        expectBoth(made, kept, model::render(turns(c), pose.width, pose.height, v), image, name);
    }
}

// A German twin of a picture, NAME.de.png, which the German lesson shows
// where the English one shows NAME.png, is made by NAME.png's command with
// --language de.
const std::regex kGermanTwin("([A-Za-z0-9_-]+)\\.de\\.png");

TEST(Docs, EveryPictureIsRemadeByTheCommandBesideIt)
{
    auto commands = pictureCommands();
    for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
        const std::string image = "docs/" + entry.path().filename().string();
        std::smatch twin;
        if (!std::regex_match(image, twin, std::regex("docs/([A-Za-z0-9_-]+)\\.de\\.png"))
            || commands.count(image))
            continue;
        const auto english = commands.find("docs/" + twin[1].str() + ".png");
        if (english == commands.end())
            continue;
        Command german = english->second;
        std::replace(german.words.begin(), german.words.end(), english->first, image);
        german.words.insert(german.words.end(), {"--language", "de"});
        german.image = image;
        commands[image] = german;
    }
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
                          << "README.md, docs/lesson.md or docs/testing.md";
            continue;
        }
        const Command& c = found->second;
        const fs::path fresh = fs::path(lifetime::privateDirectory()) / ("fresh" + extension);
        std::vector<std::string> words = c.words;
        std::replace(words.begin(), words.end(), image, fresh.string());
        if (!runTool(c, words).cleanExit())
            continue;
        checkImage(c, entry.path(), fresh, image);
        fs::remove(fresh);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no pictures found under docs/";
}

}  // namespace

namespace {

// What a lesson shows, in order: its pictures, its commands and the tools'
// pasted output, which stay English in either language.
std::vector<std::string> shown(const std::string& lesson)
{
    const std::string text = readFile(kSource / lesson);
    const std::regex item("!\\[[^\\]]*\\]\\(([^)]+)\\)|`(script/[^`]*)`|(?:The output of|Die Ausgabe von) "
                          "(`script/explain [^`]*`:\\n\\n[\\s\\S]*?\\n<!-- end of output -->)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].matched   ? "picture " + (*it)[1].str()
                      : (*it)[2].matched ? "command " + (*it)[2].str()
                                         : "output " + (*it)[3].str());
    return out;
}

}  // namespace

TEST(Docs, TheGermanLessonHasTheEnglishOnesPicturesAndCommands)
{
    // The same files, not copies, and the same commands in the same order:
    // the pictures and tables checked for the English lesson are the German
    // one's too.
    // A German twin stands for its English picture where its command is the
    // English one's with --language de.
    const auto english = shown("docs/lesson.md"), german = shown("docs/lesson.de.md");
    const auto twinOf = [](std::string item) {
        if (!std::regex_search(item, kGermanTwin))
            return item;
        if (item.rfind("command ", 0) == 0) {
            const auto language = item.find(" --language de");
            if (language == std::string::npos)
                return item;
            item.erase(language, std::string(" --language de").size());
        }
        return std::regex_replace(item, kGermanTwin, "$1.png");
    };
    for (std::size_t i = 0; i < std::max(english.size(), german.size()); ++i) {
        const std::string e = i < english.size() ? english[i] : "(nothing)";
        const std::string g = i < german.size() ? twinOf(german[i]) : "(nothing)";
        if (e != g) {
            ADD_FAILURE() << "item " << i + 1 << " of what the lessons show: docs/lesson.md has\n  " << e.substr(0, 300)
                          << "\nwhere docs/lesson.de.md has\n  " << g.substr(0, 300);
            break;
        }
    }
    EXPECT_FALSE(english.empty()) << "the English lesson shows nothing";
}
