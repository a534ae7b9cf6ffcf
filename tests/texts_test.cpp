// The texts: numbers written as each language writes them and read back as
// the same value; messages made from a name and arguments in either
// language; every row with its English and its German, naming the same
// arguments, the German with the terms of the German lessons; every name
// the sources use has its row, and every row but the page's is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <sys/stat.h>

#include "files/output_file.hpp"
#include "lifetime/lifetime.hpp"
#include "lifetime/process.hpp"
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
    // Words where every character counts (a path, what a program wrote)
    // are shown whole, however long.
    const std::string path = "/" + std::string(40000, 'a');
    const texts::Message whole("files.cannot-write", {texts::Argument::whole(path), "No space left on device"});
    EXPECT_EQ(whole.english(), "cannot write " + path + ": No space left on device");
    EXPECT_EQ(whole.in(Language::German), path + " lässt sich nicht schreiben: No space left on device");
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

// What the tools cannot do is a message too, in either language: a path
// that cannot be written (as the tools refuse it before any work), how a
// program they ran ended.
TEST(Texts, FailuresInEitherLanguage)
{
    const fs::path directory = fs::path(lifetime::privateDirectory()) / "failures";
    fs::create_directories(directory);
    const std::string fifo = (directory / "pipe.png").string(), missing = (directory / "missing").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const std::string deep = missing + "/" + std::string(300, 'd') + "/out.png";
    const struct {
        std::string path;
        std::string english;
        std::string german;
    } targets[] = {
        {"", "cannot write : the path is empty", " lässt sich nicht schreiben: Der Pfad ist leer"},
        {directory.string(), "cannot write " + directory.string() + ": it is a directory",
         directory.string() + " lässt sich nicht schreiben: Es ist ein Verzeichnis"},
        {fifo, "cannot write " + fifo + ": it is a FIFO (named pipe)",
         fifo + " lässt sich nicht schreiben: Es ist ein FIFO (eine benannte Pipe)"},
        {"/dev/null", "cannot write /dev/null: it is a device",
         "/dev/null lässt sich nicht schreiben: Es ist ein Gerät"},
        // A path past a line is named whole; the system's reason stays its own.
        {deep, "cannot write " + deep + ": No such file or directory",
         deep + " lässt sich nicht schreiben: No such file or directory"},
    };
    for (const auto& target : targets) {
        try {
            files::OutputFile file(target.path);
            ADD_FAILURE() << "took \"" << target.path << "\" to write";
        } catch (const texts::Refusal& refusal) {
            EXPECT_STREQ(refusal.what(), target.english.c_str());
            EXPECT_EQ(texts::messageIn(refusal, Language::German), target.german);
        }
    }
    const struct {
        const char* command;
        const char* english;
        const char* german;
    } endings[] = {
        {"exit 3", "exit status 3", "Exit-Status 3"},
        {"kill -KILL $$", "killed by signal 9 (Killed)", "beendet durch Signal 9 (Killed)"},
    };
    for (const auto& ending : endings) {
        lifetime::Process shell("/bin/sh", {"-c", ending.command}, {});
        const lifetime::ExitStatus status = shell.waitForExit(std::chrono::seconds(30));
        EXPECT_EQ(status.describe(), ending.english) << ending.command;
        EXPECT_EQ(status.description().in(Language::German), ending.german) << ending.command;
    }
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

// The source files of the given kinds, found rather than listed, so that a
// new folder is covered: every folder of the source tree but the tests, a
// build tree (a folder with a CMakeCache.txt), node_modules and .git. Each
// with its path from the source tree and its text.
std::vector<std::pair<std::string, std::string>> sourceFiles(const std::vector<std::string>& extensions)
{
    const fs::path top = LITCONE_SOURCE_DIR;
    std::vector<std::pair<std::string, std::string>> files;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (it->is_directory()) {
            const std::string name = path.filename().string();
            if ((it.depth() == 0 && name == "tests") || name == ".git" || name == "node_modules"
                || fs::exists(path / "CMakeCache.txt"))
                it.disable_recursion_pending();
            continue;
        }
        const std::string extension = path.extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
            continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        files.emplace_back(fs::relative(path, top).string(), text.str());
    }
    return files;
}

// All of them in one text, but the catalogue itself, which names every row.
std::string sources(const std::vector<std::string>& extensions)
{
    std::string all;
    for (const auto& [path, text] : sourceFiles(extensions))
        if (path != "texts/catalogue.cpp")
            all += text;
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

// A string literal of a source, with the line it starts on.
struct Literal {
    std::string text;  // as written, escapes and all
    int line = 0;
    bool logicError = false;  // in the message of a std::logic_error
    bool operator==(const Literal& other) const { return text == other.text && line == other.line; }
};

void PrintTo(const Literal& literal, std::ostream* out)
{
    *out << "\"" << literal.text << "\" (line " << literal.line << ")";
}

// A source split into its skeleton (the code with its comments blanked out
// and its literals emptied, every character in its place, so that parentheses
// and semicolons can be counted) and its string literals, by the offset of
// their opening quote.
struct Skeleton {
    std::string code;
    std::map<std::size_t, std::string> literals;
};

Skeleton skeletonOf(const std::string& source)
{
    Skeleton out{source, {}};
    std::string& code = out.code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            for (; i < code.size() && code[i] != '\n'; ++i)
                code[i] = ' ';
        } else if (code.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
            for (; i < end; ++i)
                code[i] = code[i] == '\n' ? '\n' : ' ';
            --i;
        } else if (code[i] == '"'
                   || (code[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1]))))) {
            // A quote after a digit or a letter separates digits (2'000).
            const char quote = code[i];
            const std::size_t open = i;
            for (++i; i < code.size() && code[i] != quote && code[i] != '\n'; ++i) {
                if (code[i] == '\\')
                    code[i++] = ' ';
                code[i] = ' ';
            }
            if (quote == '"')
                out.literals[open] = source.substr(open + 1, i - open - 1);
        }
    }
    return out;
}

// Where the statement or the call that starts at `from` ends: the first `;`
// (for a throw) or the `)` that closes the first `(` after it.
std::size_t endOf(const std::string& code, std::size_t from, bool statement)
{
    int depth = 0;
    for (std::size_t i = from; i < code.size(); ++i) {
        if (code[i] == '(' || code[i] == '{' || code[i] == '[') {
            ++depth;
        } else if (code[i] == ')' || code[i] == '}' || code[i] == ']') {
            if (--depth <= 0 && !statement)
                return i + 1;
            if (depth < 0)
                return i;
        } else if (code[i] == ';' && depth <= 0) {
            return i;
        }
    }
    return code.size();
}

// Whether a literal's words are more than the catalogue's conventions for
// what is not English: printf's conversions, a tool's name before its
// message ("litcone-explain: %s"), the command line's options (--vertex,
// -f), an environment variable's name (LITCONE_VARIANT) and single letters
// (the x of 640x480).
bool hasWords(const std::string& literal)
{
    static const std::regex variable("\\b[A-Z][A-Z0-9]*(_[A-Z0-9]+)+\\b");
    static const std::regex conversions("%[-+ #0]*[0-9*]*(\\.[0-9*]+)?(hh|h|ll|l|z|j|t|L)?[a-zA-Z%]");
    static const std::regex tool("^litcone(-[a-z]+)*:");
    static const std::regex escapes("\\\\.");
    static const std::regex option("(^|[^A-Za-z0-9])--?[a-z][a-z0-9-]*");
    static const std::regex word("[A-Za-z]{2,}");
    std::string text = std::regex_replace(literal, escapes, " ");
    text = std::regex_replace(text, conversions, " ");
    text = std::regex_replace(text, tool, " ");
    text = std::regex_replace(text, option, " ");
    text = std::regex_replace(text, variable, " ");
    return std::regex_search(text, word);
}

// The literals with words that a source passes to a message as they are,
// in English alone: those in a throw statement, in the arguments of a
// standard exception, of a helper named fail or refuse, and of fprintf,
// fputs, puts or perror to standard error; but for a row's name, the
// first argument of a Message.
std::vector<Literal> englishOnlyMessages(const std::string& source)
{
    const Skeleton skeleton = skeletonOf(source);
    const std::string& code = skeleton.code;
    static const std::regex starts(
        "\\bthrow\\b|\\bstd::(runtime_error|invalid_argument|logic_error|domain_error|out_of_range|range_error|"
        "overflow_error|length_error|system_error)\\s*(\\w+\\s*)?[({]|"
        "\\b(fail|refuse)\\s*\\(|\\b(fprintf|fputs|perror)\\s*\\(");
    std::set<std::size_t> seen;
    std::vector<Literal> found;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), starts); it != std::sregex_iterator(); ++it) {
        const std::size_t from = static_cast<std::size_t>(it->position());
        const std::string what = it->str();
        const std::size_t to = endOf(code, from, what == "throw");
        const std::string span = code.substr(from, to - from);
        // fprintf's stream is its first argument, fputs's its last.
        static const std::regex toStandardError(
            "^fprintf\\s*\\(\\s*(std::)?stderr\\b|^fputs[\\s\\S]*\\b(std::)?stderr\\s*\\)$");
        if ((what.rfind("fprintf", 0) == 0 || what.rfind("fputs", 0) == 0) && !std::regex_search(span, toStandardError))
            continue;
        for (auto literal = skeleton.literals.lower_bound(from);
             literal != skeleton.literals.end() && literal->first < to; ++literal) {
            const std::size_t before = code.find_last_not_of(" \t\n", literal->first - 1);
            const bool named =
                before != std::string::npos && before >= 7 && code.compare(before - 7, 8, "Message(") == 0;
            if (named || !hasWords(literal->second) || !seen.insert(literal->first).second)
                continue;
            const auto line =
                std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(literal->first), '\n');
            found.push_back(
                {literal->second, 1 + static_cast<int>(line), span.find("logic_error") != std::string::npos});
        }
    }
    return found;
}

// The lint's own cases: what it must find, and what it must leave.
TEST(TextsLint, FindsEveryMessageWrittenInEnglishAlone)
{
    const struct {
        const char* name;
        const char* code;
        std::vector<Literal> found;
    } rows[] = {
        {"a literal thrown", "throw std::runtime_error(\"disk full\");", {{"disk full", 1}}},
        {"a literal joined to words",
         "throw std::invalid_argument(\"cannot write \" + path + \": \" + why);",
         {{"cannot write ", 1}}},
        {"a thrown literal over lines, with a semicolon in it",
         "if (bad)\n    throw std::runtime_error(\n        std::string(\"disk; full\") + \"no room\");",
         {{"disk; full", 3}, {"no room", 3}}},
        {"an exception made before it is thrown", "const std::runtime_error error(\"no frame\");", {{"no frame", 1}}},
        {"a helper that throws",
         "    fail(\"no window appeared\");\n    refuse(\"it is empty\");",
         {{"no window appeared", 1}, {"it is empty", 2}}},
        {"an fprintf to standard error",
         "std::fprintf(stderr, \"Xvfb %s did not end\\n\", name);",
         {{"Xvfb %s did not end\\n", 1}}},
        {"an fputs to standard error",
         "std::fputs(\"usage: litcone-same-picture A B\\n\", stderr);",
         {{"usage: litcone-same-picture A B\\n", 1}}},
        {"a Message's words given as an argument",
         "throw texts::Failure(texts::Message(\"harness.failed\", {\"oops it\"}));",
         {{"oops it", 1}}},
        {"an internal error too (the allow-list keeps those)",
         "throw std::logic_error(\"no text named \" + name);",
         {{"no text named ", 1}}},
        {"a row's name", "throw texts::Refusal(texts::Message(\"keys.not-x-name\", {key}));", {}},
        {"a row's name after a line break", "throw texts::Failure(texts::Message(\n    \"gif.no-palette\"));", {}},
        {"the tool's name and a conversion", "std::fprintf(stderr, \"litcone-explain: %s\\n%s\", what, usage);", {}},
        {"conversions alone", "std::fprintf(stderr, \"%s: %s\\n\", tool, message);", {}},
        {"options and a size's x",
         "throw texts::Refusal(texts::Message(\"explain.vectors-only\", {v ? \"--vertex\" : \"--language\"}));\n"
         "fail(texts::Message(\"harness.not-resized\", {std::to_string(w) + \"x\" + std::to_string(h)}));",
         {}},
        {"standard output", "std::fprintf(stdout, \"vertex %d\\n\", i);\nstd::fputs(\"usage: x y\\n\", stdout);", {}},
        {"comments", "// throw std::runtime_error(\"disk full\");\n/* fail(\"no window\"); */", {}},
        {"a quote in a character literal", "const char q = '\"'; throw std::runtime_error(what);", {}},
        {"digit separators", "constexpr long kMost = 2'000'000'000; throw std::runtime_error(why);", {}},
        {"words outside any message", "const char* kName = \"DejaVu Sans\";", {}},
    };
    for (const auto& row : rows) {
        const std::vector<Literal> found = englishOnlyMessages(row.code);
        std::string seen;
        for (const Literal& literal : found)
            seen += " \"" + literal.text + "\" (line " + std::to_string(literal.line) + ")";
        EXPECT_EQ(found, row.found) << row.name << ": found" << (seen.empty() ? " nothing" : seen) << " in\n"
                                    << row.code;
    }
}

// Every message a user reads is made from a row of the catalogue, in both
// languages: no source throws or prints a message written in English alone.
// The internal errors that no input can cause stay English, each a
// logic_error, and are listed here.
TEST(TextsLint, NoMessageIsWrittenInEnglishAlone)
{
    const std::set<std::pair<std::string, std::string>> internal{
        {"bench/bench.cpp", "the model drew nothing"},
        {"bench/bench.cpp", "the track found no highlight"},
        {"files/output_file.cpp", "the file is already in place"},
        {"lifetime/lifetime.cpp", "too many child processes for the harness to keep track of"},
        {"measures/measures.cpp", "an empty region has no "},
        {"measures/measures.cpp", "the fan has no vertex \\\""},
        {"measures/measures.cpp", "the regions are of pictures of different sizes"},
        {"measures/measures.cpp", "the region shows none of the cone"},
        {"measures/measures.cpp", "no pixel of the region shows the cone"},
        {"texts/texts.cpp", "the text "},
        {"texts/texts.cpp", " has no argument {"},
        {"texts/texts.cpp", "two texts named "},
        {"texts/texts.cpp", "no text named "},
        {"tools/capture.cpp", "GL 1.x cannot draw this variant"},
        {"tools/explain/tables.hpp", "a line too long to print"},
        {"tools/figure.cpp", "no pictures for the row"},
        {"tools/gif.cpp", "the animation is finished"},
        {"tools/gif.cpp", "the animation's frames differ in size"},
        {"tools/gif.cpp", "no frames for the animation"},
    };
    std::set<std::pair<std::string, std::string>> left;
    std::size_t files = 0;
    for (const auto& [path, text] : sourceFiles({".cpp", ".hpp", ".cc", ".h"})) {
        ++files;
        const std::vector<std::string> lines = [&] {
            std::vector<std::string> out;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);)
                out.push_back(line);
            return out;
        }();
        for (const Literal& literal : englishOnlyMessages(text)) {
            const std::string& line = lines.at(static_cast<std::size_t>(literal.line - 1));
            if (internal.count({path, literal.text})) {
                left.insert({path, literal.text});
                EXPECT_TRUE(literal.logicError)
                    << path << ":" << literal.line << ": the internal error \"" << literal.text
                    << "\" is listed as one, but is not thrown as a std::logic_error";
                continue;
            }
            ADD_FAILURE() << path << ":" << literal.line << ": a message in English alone, \"" << literal.text
                          << "\":\n    " << line
                          << "\n  give it a row in texts/catalogue.cpp, with its German, and make it by name "
                             "(texts::Message), or if no input can cause it, throw it as a std::logic_error and "
                             "list it here";
        }
    }
    EXPECT_GT(files, 50u) << "the sources were not found under " << LITCONE_SOURCE_DIR;
    for (const auto& [path, literal] : internal)
        EXPECT_TRUE(left.count({path, literal})) << "the internal error \"" << literal << "\" listed for " << path
                                                 << " is no longer there: take it off the list";
}

}  // namespace
