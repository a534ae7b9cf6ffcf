// The README's pictures stay true: each image under docs/ is remade by the
// script/snapshot command written next to it in the README; the fresh
// picture and the committed one must both match the model's picture of the
// same pose within the picture tests' tolerance.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "cone_model.hpp"
#include "keys.hpp"
#include "lifetime.hpp"
#include "picture_check.hpp"
#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kSource = LITCONE_SOURCE_DIR;

// Image path under the source tree -> the snapshot command's other words.
std::map<std::string, std::vector<std::string>> commandsInReadme()
{
    std::ifstream readme(kSource / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    const std::regex command("`script/snapshot (docs/[A-Za-z0-9_.-]+\\.png)([^`]*)`");
    std::map<std::string, std::vector<std::string>> commands;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), command); it != std::sregex_iterator(); ++it) {
        std::istringstream words((*it)[2].str());
        std::vector<std::string> rest;
        for (std::string word; words >> word;)
            rest.push_back(word);
        commands[(*it)[1].str()] = rest;
    }
    return commands;
}

model::Picture modelOf(const std::vector<std::string>& words)
{
    int width = 800, height = 600;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--size" && i + 1 < words.size())
            std::sscanf(words[++i].c_str(), "%dx%d", &width, &height);
        else
            keys.push_back(words[i]);
    }
    return model::render(model::turnsAfter(harness::expandKeyPresses(keys)), width, height);
}

TEST(Docs, EveryPictureIsRemadeByTheCommandBesideIt)
{
    const auto commands = commandsInReadme();
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
        if (entry.path().extension() != ".png")
            continue;
        const std::string image = "docs/" + entry.path().filename().string();
        SCOPED_TRACE(image);
        const auto command = commands.find(image);
        if (command == commands.end()) {
            ADD_FAILURE() << image << " has no `script/snapshot " << image << " ...` command in README.md";
            continue;
        }
        const fs::path fresh = fs::path(harness::privateDirectory()) / "fresh.png";
        std::vector<std::string> arguments{fresh.string()};
        arguments.insert(arguments.end(), command->second.begin(), command->second.end());
        harness::Process snapshot(LITCONE_SNAPSHOT, arguments, {});
        const harness::ExitStatus status = snapshot.waitForExit(120s);
        ASSERT_TRUE(status.cleanExit()) << "the snapshot failed: " << status.describe() << ": "
                                        << snapshot.standardError();

        // Each of the two is held against the model, so that a failure says
        // which of them is wrong: the program, or the committed picture.
        const std::string name = "docs-" + entry.path().stem().string();
        const model::Picture expected = modelOf(command->second);
        const model::PictureCheck program = model::checkPicture(harness::readPng(fresh.string()), expected, name);
        fs::remove(fresh);
        EXPECT_TRUE(program.matches) << "the program's picture for " << image
                                     << " differs from the model (a fault of the program, not of the docs); "
                                     << program.report;
        const model::PictureCheck committed =
            model::checkPicture(harness::readPng(entry.path().string()), expected, name + "-committed");
        EXPECT_TRUE(committed.matches) << "the committed " << image
                                       << " differs from the model: it is out of date, remake it with the command "
                                          "beside it; "
                                       << committed.report;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no pictures found under docs/";
}

} // namespace
