// The texts: numbers written as each language writes them and read back as
// the same value; messages made from a name and arguments in either
// language; every row with its English and its German, naming the same
// arguments, the German with the terms of the German lessons; every name
// the sources use has its row, and every row but the page's is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "options/variant_options.hpp"
#include "texts/texts.hpp"

namespace {

namespace fs = std::filesystem;
using texts::Language;

// The narrow no-break space that groups German digits.
const std::string kNarrow = "\u202F";

TEST(Texts, NumbersAsEachLanguageWritesThem)
{
    const struct {
        double value;
        const char* english;
        std::string german;
    } rows[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {0.5, "0.5", "0,5"},
        {-2.0, "-2", "-2"},
        {0.000001, "0.000001", "0,000001"},
        {0.0000001, "0.0000001", "0,0000001"},
        {12.345678, "12.345678", "12,345678"},
        {20.000001, "20.000001", "20,000001"},
        {0.1 + 0.2, "0.30000000000000004", "0,30000000000000004"},
        {5100.0, "5100", "5100"},
        {20000.0, "20000", "20" + kNarrow + "000"},
        {-1234567.25, "-1234567.25", "-1" + kNarrow + "234" + kNarrow + "567,25"},
        {HUGE_VAL, "infinity", "unendlich"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(texts::number(row.value), row.english) << "the English of " << row.value;
        EXPECT_EQ(texts::number(row.value, Language::German), row.german) << "the German of " << row.value;
    }
}

// Printed and read back, a number is the same double: the fewest decimals
// that do that, and never an exponent that no tool reads.
TEST(Texts, NumbersReadBackAsTheSameValue)
{
    std::vector<double> values{1e-6, 1e-5, 5e-5, 0.1, 1.0 / 3.0, 2.0 / 3.0, 100.0, -99.999999, 127.999999, 1e15};
    double x = 0.123456789;
    for (int i = 0; i < 200; ++i) {
        x = std::fmod(x * 7919.0 + 0.318309886, 256.0) - 128.0;
        values.push_back(x);
        values.push_back(std::round(x * 1e6) / 1e6);
    }
    for (const double value : values) {
        const std::string text = texts::number(value);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << value << " printed with an exponent: " << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << value << " printed as " << text;
        const std::string fewer = text.find('.') == std::string::npos ? "" : text.substr(0, text.size() - 1);
        if (!fewer.empty() && fewer.back() != '.') {
            EXPECT_NE(std::strtod(fewer.c_str(), nullptr), value)
                << value << " printed with more decimals than it needs";
        }
    }
}

TEST(Texts, MessagesInEitherLanguage)
{
    const texts::Message range("number.whole-range", {3, 20000});
    const texts::Message message("number.out-of-range", {"--segments", "2", range});
    EXPECT_EQ(message.english(), "out of range for --segments: 2 (a whole number from 3 to 20000)");
    EXPECT_EQ(message.in(Language::German),
              "außerhalb des Bereichs für --segments: 2 (eine ganze Zahl von 3 bis 20" + kNarrow + "000)");
    // A text in both languages as an argument: the option table's GL rule.
    const texts::Text rule{"GL refuses it", "GL lehnt ihn ab"};
    const texts::Message ruled("number.refused-by-gl", {"--shininess", "129", range, rule});
    EXPECT_NE(ruled.in(Language::German).find(": GL lehnt ihn ab"), std::string::npos) << ruled.in(Language::German);
    // The words a user gave stay as given, quoted as each language quotes.
    const texts::Message key("keys.not-x-name", {"Lefty"});
    EXPECT_EQ(key.english(), "not an X key name: \"Lefty\" (try Left, Right, Up, Down, F1, a)");
    EXPECT_EQ(key.in(Language::German), "kein X-Tastenname: „Lefty“ (etwa Left, Right, Up, Down, F1, a)");
}

// Words that run past a line are shown by their start and their length,
// in the language; up to 200 characters (a long path) they are shown whole.
TEST(Texts, LongWordsShownByTheirStartAndLength)
{
    const struct {
        std::string words;
        std::string english;
        std::string german;
    } rows[] = {
        {std::string(200, '7'), std::string(200, '7'), std::string(200, '7')},
        {std::string(40000, '2'), std::string(64, '2') + "… (40000 characters)",
         std::string(64, '2') + "… (40" + kNarrow + "000 Zeichen)"},
        // Cut between characters, not inside one.
        {std::string(63, 'a') + std::string(300, 'a').replace(0, 1, "ä"), std::string(63, 'a') + "ä… (363 characters)",
         std::string(63, 'a') + "ä… (363 Zeichen)"},
    };
    for (const auto& row : rows) {
        const texts::Message message("option.unknown", {row.words});
        EXPECT_EQ(message.english(), "unknown option: \"" + row.english + "\"");
        EXPECT_EQ(message.in(Language::German), "unbekannte Option: „" + row.german + "“");
    }
}

TEST(Texts, ARefusalCarriesItsMessage)
{
    try {
        throw texts::Refusal(texts::Message("keys.not-a-count", {"x*Down"}));
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "not a press count in \"x*Down\": use N*KEY with N from 1");
        EXPECT_EQ(texts::messageIn(error, Language::German),
                  "keine Anzahl von Tastendrücken in „x*Down“: N*TASTE mit N ab 1");
    }
    try {
        throw texts::NoAnswer(texts::Message("model.light-at-a-vertex"));
    } catch (const std::domain_error& error) {
        EXPECT_EQ(texts::messageIn(error, Language::German).rfind("das Licht steht an einem der Eckpunkte", 0), 0u)
            << texts::messageIn(error, Language::German);
    }
    // An error that carries no message says what() in every language.
    EXPECT_EQ(texts::messageIn(std::runtime_error("disk full"), Language::German), "disk full");
}

TEST(Texts, WhatCannotBeMadeIsTheProgramsFault)
{
    EXPECT_THROW(texts::Message("no.such-text"), std::logic_error);
    EXPECT_THROW(texts::Message("option.unknown").english(), std::logic_error) << "{1} without an argument";
}

TEST(Texts, LanguagesByTheirCodes)
{
    EXPECT_EQ(texts::languageOf("en"), Language::English);
    EXPECT_EQ(texts::languageOf("de"), Language::German);
    for (const char* code : {"", "EN", "De", "fr", "de-AT", "deutsch", " de"}) {
        try {
            texts::languageOf(code);
            ADD_FAILURE() << "took \"" << code << "\" for a language";
        } catch (const texts::Refusal& refusal) {
            EXPECT_EQ(refusal.message().english(),
                      "not a language of this page: \"" + std::string(code) + "\" (en or de)");
        }
    }
}

// The {n} a text names, in order of their numbers.
std::set<int> placeholders(const std::string& text)
{
    std::set<int> found;
    static const std::regex placeholder("\\{([0-9]+)\\}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(std::stoi((*it)[1]));
    return found;
}

// Every text in both languages: the catalogue's rows, and the option
// table's words.
std::vector<std::pair<std::string, texts::Text>> everyText()
{
    std::vector<std::pair<std::string, texts::Text>> all;
    for (const texts::Row& row : texts::catalogue())
        all.emplace_back(row.name, row.text);
    for (const options::Notion& n : options::notions()) {
        all.emplace_back(std::string("notion ") + n.id + " title", n.title);
        all.emplace_back(std::string("notion ") + n.id + " sentence", n.sentence);
    }
    for (const options::VariantOption& o : options::variantOptionTable()) {
        for (const auto& [part, text] : {std::pair{"label", o.label}, {"help", o.help}, {"call", o.call}})
            all.emplace_back("--" + o.name + " " + part, text);
        for (const options::Choice& c : o.choices)
            all.emplace_back("--" + o.name + " " + c.token, c.word);
        if (o.glRule)
            all.emplace_back("--" + o.name + " GL rule", o.glRule->words);
    }
    return all;
}

TEST(Texts, EveryRowHasBothLanguagesWithTheSameArguments)
{
    std::set<std::string> names;
    for (const texts::Row& row : texts::catalogue())
        EXPECT_TRUE(names.insert(row.name).second) << "two rows named " << row.name;
    for (const auto& [name, text] : everyText()) {
        EXPECT_NE(std::string(text.en), "") << name << ": no English";
        EXPECT_NE(std::string(text.de), "") << name << ": no German";
        const std::set<int> english = placeholders(text.en);
        EXPECT_EQ(placeholders(text.de), english) << name << ": the German names other arguments than the English";
        int expected = 1;
        for (const int n : english)
            EXPECT_EQ(n, expected++) << name << ": the arguments are not {1}, {2}, ... in turn";
        // The words a user gave, quoted: „so“ in German.
        EXPECT_EQ(std::string(text.de).find("\"{"), std::string::npos) << name << ": English quotes in the German";
    }
}

// The German lessons' terms (one term for one notion): none of the words
// they replace is left in the German texts.
TEST(Texts, TheGermanUsesTheLessonsTerms)
{
    const struct {
        const char* pattern;
        const char* instead;
    } avoided[] = {
        {"Randpunkt", "Randeckpunkt"},
        {"Rand [0-9{]", "Randeckpunkt N"},
        {"Halbwegvektor", "der Halbvektor"},
        {"Augenraum|Augenkoordinaten", "Augkoordinaten"},
        {"Dämpfung|dämpft", "die Abschwächung"},
        {"Spot-Öffnungswinkel", "der halbe Öffnungswinkel"},
        {"am Auge befestigt|befestigt", "an die Kamera gebunden"},
        {"Schritt zurück", "der Betrachtungsabstand"},
        {"Drücken von", "15-mal Right gedrückt"},
        {"Hinweis", "der Hint (glHint)"},
        {"heilen", "korrigieren, ausgleichen"},
        {"Runter", "Nach unten"},
        {"Die Szene von litcone", "litcones Szene"},
        {"durch sie$", "durch ihre Länge"},
    };
    for (const auto& [name, text] : everyText()) {
        for (const auto& term : avoided)
            EXPECT_FALSE(std::regex_search(text.de, std::regex(term.pattern)))
                << name << ": \"" << text.de << "\" has /" << term.pattern << "/; the lessons say " << term.instead;
        // The spot's cutoff is the half angle: "Öffnungswinkel" alone is the
        // whole cone's.
        const std::string halves = std::regex_replace(text.de, std::regex("[Hh]albe[nr]? Öffnungswinkel"), "");
        EXPECT_EQ(halves.find("Öffnungswinkel"), std::string::npos)
            << name << ": \"" << text.de << "\" names the Öffnungswinkel, not the halber Öffnungswinkel";
    }
}

// The source files of a kind, but the catalogue itself, under the source
// tree's folders that hold the tools, the model, the page's module and the
// scripts.
std::string sources(const std::vector<std::string>& extensions)
{
    std::string all;
    for (const char* folder : {"texts", "options", "pose", "model", "harness", "tools", "variant", "web", "bench"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(LITCONE_SOURCE_DIR) / folder)) {
            const std::string extension = entry.path().extension().string();
            // The catalogue names every row; the other sources use them.
            if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()
                || entry.path().filename() == "catalogue.cpp")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            all += text.str();
        }
    return all;
}

TEST(Texts, EveryNameUsedHasItsRowAndEveryRowIsUsed)
{
    const std::string code = sources({".cpp", ".hpp"}), scripts = sources({".py"});
    std::set<std::string> named;
    static const std::regex use("Message\\(\\s*\"([a-z]+\\.[a-zA-Z.-]+)\"");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), use); it != std::sregex_iterator(); ++it)
        named.insert((*it)[1].str());
    EXPECT_GT(named.size(), 50u) << "the sources' messages were not found";
    for (const std::string& name : named)
        EXPECT_NO_THROW(texts::textNamed(name)) << "the sources use the text " << name << ", which has no row";
    // The page's words are the page's to use; every other row is used by
    // the tools, the model or the lesson's scripts.
    for (const texts::Row& row : texts::catalogue()) {
        const std::string name = row.name, quoted = "\"" + name + "\"";
        if (name.rfind("page.", 0) != 0) {
            EXPECT_TRUE(code.find(quoted) != std::string::npos || scripts.find(quoted) != std::string::npos)
                << "no source uses the text " << name;
        }
    }
}

}  // namespace
