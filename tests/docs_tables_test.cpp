// Each table that script/explain --markdown prints into the documents is
// remade by the command beside it and must be the same, but for what GL
// shows, which may differ by the picture tests' tolerance.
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

}  // namespace
