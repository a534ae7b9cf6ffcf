// Each table that script/explain --markdown prints into the documents is
// remade by the command beside it and must be the same, but for what GL
// shows, which may differ by the picture tests' tolerance; and each block of
// a lesson's questions is what litcone-questions prints for its section now.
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
#include <set>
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
#include "questions/questions.hpp"

#include "tests/docs_support.hpp"

namespace {

using namespace docs;

// A table's cell that holds what GL shows: numbers within the tolerance of
// those committed.
bool closeEnough(const std::string& made, const std::string& kept)
{
    const std::regex rgb(R"(\((\d+), (\d+), (\d+)\))");
    std::smatch a, b;
    if (!std::regex_match(made, a, rgb) || !std::regex_match(kept, b, rgb))
        return made == kept;
    for (int i = 1; i <= 3; ++i)
        if (std::abs(std::stoi(a[i]) - std::stoi(b[i])) > check::kTolerance)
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
            // The column of what GL shows, in the table that has one.
            std::size_t shows = std::string::npos;
            for (std::size_t i = 0; i < std::max(made.size(), kept.size()); ++i) {
                const std::string now = i < made.size() ? made[i] : "(no line)";
                const std::string then = i < kept.size() ? kept[i] : "(no line)";
                const auto nowCells = cells(now), thenCells = cells(then);
                if (now.rfind("| vertex |", 0) == 0) {
                    auto at = std::find(nowCells.begin(), nowCells.end(), "litcone shows");
                    if (at == nowCells.end())
                        at = std::find(nowCells.begin(), nowCells.end(), "GL shows");
                    shows = at == nowCells.end() ? std::string::npos : static_cast<std::size_t>(at - nowCells.begin());
                }
                bool same = now == then;
                if (!same && shows != std::string::npos && nowCells.size() == thenCells.size()) {
                    same = true;
                    for (std::size_t k = 0; k < nowCells.size(); ++k)
                        same =
                            same && (k == shows ? closeEnough(nowCells[k], thenCells[k]) : nowCells[k] == thenCells[k]);
                }
                EXPECT_TRUE(same) << "line " << i + 1 << " of the output: the command prints\n  " << now << "\nwhere "
                                  << document << " has\n  " << then
                                  << "\n(if the program or the tool changed on purpose, paste the new output)";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no script/explain output found in the documents";
}

// A block of a lesson's questions, from its marker to its end, and where it starts.
struct QuestionsBlock {
    std::string section, text;
    int line = 0;
};

std::vector<QuestionsBlock> questionsBlocks(const std::string& text)
{
    const std::regex block("<!-- questions ([A-Za-z0-9_-]+) -->\n([\\s\\S]*?)<!-- end of questions -->");
    std::vector<QuestionsBlock> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), block); it != std::sregex_iterator(); ++it)
        out.push_back({(*it)[1].str(), (*it)[2].str(),
                       1 + static_cast<int>(std::count(text.begin(), text.begin() + it->position(), '\n'))});
    return out;
}

// What is wrong with a lesson's questions: a block that is not what litcone-questions prints for its section now,
// in the lesson's language (the first line that differs, or the tool's refusal), and a section of `required` that
// has no block.
std::vector<std::string> questionsFaults(const std::string& name, const std::string& text, const std::string& lang,
                                         const std::vector<std::string>& required)
{
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (const QuestionsBlock& b : questionsBlocks(text)) {
        seen.insert(b.section);
        lifetime::Process tool(LITCONE_QUESTIONS, {"--section", b.section, "--language", lang}, {});
        const lifetime::ExitStatus status = tool.waitForExit(std::chrono::seconds(60));
        const std::string where = name + ":" + std::to_string(b.line) + ": the questions of " + b.section;
        if (!status.cleanExit()) {
            faults.push_back(where + ": litcone-questions " + status.describe() + ": " + tool.standardError());
            continue;
        }
        const auto made = lines(tool.standardOutput()), kept = lines(b.text);
        for (std::size_t i = 0; i < std::max(made.size(), kept.size()); ++i) {
            const std::string now = i < made.size() ? made[i] : "(no line)";
            const std::string then = i < kept.size() ? kept[i] : "(no line)";
            if (now != then) {
                faults.push_back(where + ", line " + std::to_string(i + 1) + ": the tool prints\n  " + now + "\nwhere "
                                 + name + " has\n  " + then + "\n(fill the block anew: script/refresh does)");
                break;
            }
        }
    }
    for (const std::string& section : required)
        if (!seen.count(section))
            faults.push_back(name + " has no block of the questions of " + section + " (<!-- questions " + section
                             + " --> and <!-- end of questions --> at the end of its section)");
    return faults;
}

std::string listed(const std::vector<std::string>& faults)
{
    std::string out;
    for (const std::string& f : faults)
        out += "\n" + f;
    return out.empty() ? " nothing" : out;
}

}  // namespace

// The check on a fixture of its own: a block the tool printed now passes in either language; a block changed by
// hand, one of a section without questions, one of the other language and a section left without its block fail.
TEST(Docs, AQuestionsBlockIsWhatTheToolPrintsNow)
{
    const auto printed = [](const std::string& section, const std::string& lang) {
        lifetime::Process tool(LITCONE_QUESTIONS, {"--section", section, "--language", lang}, {});
        EXPECT_TRUE(tool.waitForExit(std::chrono::seconds(60)).cleanExit()) << tool.standardError();
        return tool.standardOutput();
    };
    const std::string fresh = printed("try-this-first", "en");
    const std::string lesson = "## Try this first\n\n<!-- questions try-this-first -->\n" + fresh
                               + "<!-- end of questions -->\n\n## Normals\n";
    const std::string german = "## Zuerst ausprobieren {#try-this-first}\n\n<!-- questions try-this-first -->\n"
                               + printed("try-this-first", "de") + "<!-- end of questions -->\n";
    EXPECT_EQ(listed(questionsFaults("fixture.md", lesson, "en", {"try-this-first"})), listed({}));
    EXPECT_EQ(listed(questionsFaults("fixture.de.md", german, "de", {"try-this-first"})), listed({}));
    const std::size_t number = fresh.find("0.687");
    ASSERT_NE(number, std::string::npos) << fresh;
    const struct {
        std::string name, text, lang;
        std::vector<std::string> required;
        std::string expected;
    } cases[] = {
        {"fixture.md",
         docs::changedOnce(lesson, "0.687", "0.688"),
         "en",
         {},
         "fixture.md:3: the questions of try-this-first, line "},
        {"fixture.md",
         lesson + "<!-- questions glossary -->\n<!-- end of questions -->\n",
         "en",
         {},
         "fixture.md:26: the questions of glossary: litcone-questions exit status 2: litcone-questions: no questions "
         "end the section \"glossary\""},
        {"fixture.de.md", lesson, "de", {}, "the tool prints\n  <summary>Nach 15 Tastendrücken"},
        {"fixture.md",
         lesson,
         "en",
         {"try-this-first", "normals"},
         "fixture.md has no block of the questions of normals"},
    };
    for (const auto& c : cases) {
        const auto faults = questionsFaults(c.name, c.text, c.lang, c.required);
        EXPECT_TRUE(faults.size() == 1 && faults.front().find(c.expected) != std::string::npos)
            << "expected one fault with \"" << c.expected << "\", found" << listed(faults);
    }
}

// In the lessons, each block is what the tool prints now; once a lesson has any, every section that has
// questions has its block.
TEST(Docs, EveryQuestionsBlockOfTheLessonsIsWhatTheToolPrints)
{
    for (const auto& [name, lang] :
         {std::pair<std::string, std::string>{"docs/lesson.md", "en"}, {"docs/lesson.de.md", "de"}}) {
        const std::string text = readFile(kSource / name);
        const bool any = !questionsBlocks(text).empty();
        const auto faults = questionsFaults(name, text, lang, any ? questions::sections() : std::vector<std::string>{});
        EXPECT_TRUE(faults.empty()) << listed(faults);
    }
}
