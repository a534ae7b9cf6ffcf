// Every number and every conclusion in a sentence of the READMEs and the
// lessons, English and German, stands in a claim that recomputes it from the
// model, or in a fact that names its test (docs/testing.md's figures are
// measured, and the runs that measured them are named there instead).
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "options/variant_options.hpp"
#include "pose/pose.hpp"
#include "tests/docs_claims/checker.hpp"
#include "tests/docs_support.hpp"
#include "tools/capture.hpp"

namespace {

TEST(Docs, EveryNumberInTheProseIsTheModels)
{
    // The German README is a summary of its own; the German lesson
    // translates the English one.
    std::vector<claims::Document> documents;
    for (const auto& [name, twin] : {std::pair<const char*, const char*>{"README.md", ""},
                                     {"README.de.md", ""},
                                     {"docs/lesson.md", ""},
                                     {"docs/lesson.de.md", "docs/lesson.md"}})
        documents.push_back({name, docs::readFile(docs::kSource / name), twin});
    for (const claims::Finding& finding :
         claims::check(documents, claims::allClaims(), claims::allFacts(), docs::kSource / "tests"))
        ADD_FAILURE() << claims::describe(finding);
}

// An address of the live page as a lesson links to it, its parts decoded
// as the page reads them (URLSearchParams: "+" a space, %XX a byte).
std::map<std::string, std::string> addressParts(const std::string& address)
{
    std::map<std::string, std::string> parts;
    if (address.find('#') == std::string::npos)
        return parts;
    std::istringstream in(address.substr(address.find('#') + 1));
    for (std::string part; std::getline(in, part, '&');) {
        std::string value;
        const std::string raw = part.substr(part.find('=') + 1);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '+')
                value += ' ';
            else if (raw[i] == '%' && i + 2 < raw.size()) {
                value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                value += raw[i];
            }
        }
        parts[part.substr(0, part.find('='))] = value;
    }
    return parts;
}

std::vector<std::string> linksToThePage(const std::string& lesson)
{
    const std::string text = docs::readFile(docs::kSource / lesson);
    static const std::regex link("\\]\\((web/index\\.html(?:#[^)]*)?)\\)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// Every link of the lessons to a state of the live page (a what-if of the
// common mistakes, the first steps to try) asks for presses, a size and
// options that the page takes, which the tools' own readers read, in the
// lesson's language; the German lesson's are the English ones in German.
TEST(Docs, EveryLinkToThePageIsAStateItTakes)
{
    const std::vector<std::string> english = linksToThePage("docs/lesson.md"),
                                   german = linksToThePage("docs/lesson.de.md");
    EXPECT_GE(english.size(), 10u) << "the English lesson's links to the live page";
    for (const auto& [lesson, links, language] :
         {std::tuple{"docs/lesson.md", english, "en"}, std::tuple{"docs/lesson.de.md", german, "de"}})
        for (const std::string& address : links) {
            SCOPED_TRACE(std::string(lesson) + ": " + address);
            const auto parts = addressParts(address);
            for (const auto& [name, value] : parts)
                EXPECT_TRUE(name == "keys" || name == "size" || name == "options" || name == "lang")
                    << "a part the page does not read: " << name;
            pose::Pose pose;
            if (parts.count("keys")) {
                EXPECT_NO_THROW(tools::readKeys(docs::split(parts.at("keys")), pose));
            }
            if (parts.count("size")) {
                EXPECT_NO_THROW(pose::sizeOf(parts.at("size")));
            }
            if (parts.count("options")) {
                EXPECT_NO_THROW(options::variantOf(docs::split(parts.at("options"))));
            }
            if (parts.count("lang") || std::string(language) == "de") {
                EXPECT_EQ(parts.count("lang") ? parts.at("lang") : "", language) << "the page's language";
            }
        }
    ASSERT_EQ(german.size(), english.size()) << "the lessons link to the page as often";
    for (std::size_t i = 0; i < english.size(); ++i) {
        auto e = addressParts(english[i]), g = addressParts(german[i]);
        e.erase("lang");
        g.erase("lang");
        EXPECT_EQ(g, e) << "link " << i + 1 << " to the page: " << english[i] << " in English, " << german[i]
                        << " in German";
    }
}

// Each of the common mistakes has its what-if: a link that opens the page
// in a state that shows it, or a command.
TEST(Docs, EachCommonMistakeShowsItself)
{
    for (const auto& [lesson, heading] : {std::pair{"docs/lesson.md", "## Common mistakes"},
                                          std::pair{"docs/lesson.de.md", "## Häufige Fehler"}}) {
        const std::string text = docs::readFile(docs::kSource / lesson);
        const std::size_t from = text.find(heading);
        ASSERT_NE(from, std::string::npos) << lesson << " has no section " << heading;
        const std::string section = text.substr(from, text.find("\n## ", from + 1) - from);
        int mistakes = 0;
        static const std::regex item("\n- ([\\s\\S]*?)(?=\n- |\n\n|$)");
        for (auto it = std::sregex_iterator(section.begin(), section.end(), item); it != std::sregex_iterator();
             ++it, ++mistakes) {
            const std::string mistake = (*it)[1].str();
            EXPECT_TRUE(mistake.find("](web/index.html#") != std::string::npos
                        || mistake.find("`script/") != std::string::npos)
                << lesson << ": a mistake without a link or a command that shows it: " << mistake.substr(0, 200);
        }
        EXPECT_EQ(mistakes, 8) << lesson << ": the common mistakes";
    }
}

}  // namespace
