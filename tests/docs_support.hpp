// What the documents' checks share: where the sources are, the documents
// and their commands, read as the tools read them, and running the tools.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "lifetime/process.hpp"
#include "model/cone_model.hpp"
#include "picture/image.hpp"
#include "pose/pose.hpp"
#include "tools/capture.hpp"

namespace docs {

namespace fs = std::filesystem;

extern const fs::path kSource;
extern const std::vector<std::string> kDocuments;

std::string readFile(const fs::path& path);
std::vector<std::string> split(const std::string& text);

// A command of the documents: which tool, the file it makes under docs/ and
// the words for it, and the pose and variant that the words give.
struct Command {
    std::string tool;   // "snapshot" or "explain"
    std::string image;  // docs/NAME.png or .gif
    std::vector<std::string> words;
    pose::Pose pose;
    model::Variant variant;
    int every = 0;
    std::string kind;  // explain's: "picture", "sheet", "figure", "difference", "plot" or "vectors"
};

// Reads the words as the tools do (their own parsers, shared with them).
Command command(const std::string& tool, const std::vector<std::string>& words);

// Every `script/snapshot docs/...` and `script/explain ... --picture docs/...`
// in the documents, by the image it makes.
std::map<std::string, Command> pictureCommands();

// Runs one of the tools from the source tree's root, as the documents do.
lifetime::ExitStatus runTool(const Command& c, const std::vector<std::string>& words, std::string* output = nullptr);

model::Matrix turns(const Command& c);

// One panel of the explain tool's sheet, row or difference.
picture::Image panel(const picture::Image& sheet, const pose::Pose& pose, int column, int row);

// A GIF's frames are quantised to 256 colours where they have more: the
// model's picture, so quantised, is within this much of the truth in these
// smooth pictures (the picture tolerance and a little more).
constexpr int kQuantised = 6;

// The largest channel difference off the model's edges.
int worstDifference(const picture::Image& a, const model::Picture& b);

std::vector<std::string> firstPresses(const pose::Pose& pose, std::size_t count);

// The checks of the documents' prose, tried on a fixture of their own: the
// fixture's text with one change (`from`, which it must hold, made `to`),
// and the findings held to the expected ones, exactly one finding holding
// each expected part, in any order (`what` names the case).
std::string changedOnce(const std::string& text, const std::string& from, const std::string& to);
void expectFindings(const std::vector<std::string>& found, const std::vector<std::string>& expected,
                    const std::string& what);

}  // namespace docs
