#include "tests/docs_claims/checker.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace claims {

namespace {

// A language's words for one conclusion: those that draw it wherever they
// stand, and those that only say it in a sentence whose claim proves it
// (the English "each" beside the German "jede", the English "so" beside the
// German "also"), which conclude nothing elsewhere.
struct Words {
    const char* asserting;
    const char* accepted;
};

struct Entry {
    const char* conclusion;
    Words english, german;
};

// The words by which a sentence concludes something from its numbers:
// comparisons, order in time, quantifiers and causes, with the German
// endings of the comparatives.
const Entry kLexicon[] = {
    {"weaker", {"weaker", "weakens?"}, {"schwächer(?:e[mnrs]?)?", ""}},
    {"stronger", {"stronger", ""}, {"stärker(?:e[mnrs]?)?", ""}},
    {"brighter", {"brighter|brightens|brighten", ""}, {"heller(?:e[mnrs]?)?|hellt", ""}},
    {"brightest", {"brightest", ""}, {"hellste[mnrs]?", ""}},
    {"darker", {"darker", ""}, {"dunkler(?:e[mnrs]?)?", ""}},
    {"dimmer", {"dimmer|dims|dim|fades|fade", ""}, {"matter(?:e[mnrs]?)?|verblasst|verblassen", ""}},
    {"earlier", {"earlier|sooner", ""}, {"früher(?:e[mnrs]?)?", ""}},
    {"later", {"later", ""}, {"später(?:e[mnrs]?)?", ""}},
    {"first", {"first", ""}, {"zuerst|erst", "erste[mnrs]?"}},
    {"then", {"then", ""}, {"dann", "danach|von da an"}},
    {"more", {"more", ""}, {"mehr", ""}},
    {"less", {"less|fewer", ""}, {"weniger", ""}},
    {"only", {"only", ""}, {"nur", ""}},
    {"every", {"every|all", "each|any"}, {"jede[mnrs]?|alle[mnrs]?", ""}},
    {"never", {"never", ""}, {"nie|niemals", ""}},
    {"always", {"always", ""}, {"immer", ""}},
    {"none", {"none", "no|nothing|neither"}, {"kein(?:e[mnrs]?|s)?|nichts", ""}},
    {"at-most", {"at most", ""}, {"höchstens", ""}},
    {"at-least", {"at least", ""}, {"mindestens", ""}},
    {"nearer", {"nearer|closer", ""}, {"näher(?:e[mnrs]?)?", ""}},
    {"nearest", {"nearest", ""}, {"am nächsten", ""}},
    {"farther", {"farther|further", ""}, {"weiter(?:e[mnrs]?)?", ""}},
    {"higher", {"higher", ""}, {"höher(?:e[mnrs]?)?", ""}},
    {"lower", {"lower", ""}, {"niedriger(?:e[mnrs]?)?|tiefer(?:e[mnrs]?)?", ""}},
    {"larger", {"larger", ""}, {"größer(?:e[mnrs]?)?", ""}},
    {"smaller", {"smaller", ""}, {"kleiner(?:e[mnrs]?)?", ""}},
    {"narrower", {"narrower|narrows|shrinks|shrink", ""}, {"enger(?:e[mnrs]?)?|schrumpft|schrumpfen", ""}},
    {"wider", {"wider", ""}, {"breiter(?:e[mnrs]?)?", ""}},
    {"most", {"most|highest", ""}, {"meiste[mnrs]?|höchste[mnrs]?", ""}},
    {"least", {"least", ""}, {"wenigste[mnrs]?", ""}},
    {"same",
     {"same", "as strong|as large"},
     {"gleich(?:e[mnrs]?)?|dieselbe[mn]?|derselbe|dasselbe|denselben|demselben", "so groß wie"}},
    // What the picture does, as the student sees it: the highlight moves on
    // the screen or stays (on the surface, or where it is), keeps its size,
    // flattens into a band or goes out. A negated motion ("does not move",
    // "wandert nicht") is the longer phrase and wins over its verb.
    {"moves",
     {"moves|travels|glides|glide|gliding|slides|wanders|jumps|jumped|carried", ""},
     {"bewegt sich|sich bewegt|wandert|wandern|gleitet|gleiten|springt|gesprungen|getragen", ""}},
    {"stays",
     {"stays|stay|staying|does not move|do not move|cannot move|does not wander|do not wander|instead of wandering|"
      "does not slide|do not slide|in place",
      ""},
     {"bewegt sich nicht|wandert nicht|nicht wandern|statt zu wandern|gleitet nicht|bleibt stehen|an Ort und Stelle",
      "bleibt|bleiben"}},
    {"keeps-size",
     {"keeps its size|keeps their size|keep their size|the same size", ""},
     {"behält seine Größe|behält ihre Größe|behält aber seine Größe|behält es seine Größe|behält er seine Größe|"
      "behalten ihre Größe|dieselbe Größe",
      ""}},
    {"band", {"band|bands", ""}, {"Band|Bands", ""}},
    {"gone-out",
     {"gone out|goes out|go out|put out|put it out|puts out", ""},
     {"erloschen|erlischt|erlöschen|löschen|löscht|gelöscht", ""}},
    {"because", {"because", ""}, {"weil|denn", ""}},
    {"therefore", {"so that|which is why", "so"}, {"also|deshalb|daher|darum|sodass|weshalb", ""}},
};

// Phrases that name something rather than conclude anything: a technique
// (lighting every pixel), a picture (the first frame), an ordinal (the
// first light), an instruction (five times more), a heading.
const char* const kTerms[] = {
    "lighting every pixel", "Lighting every pixel", "lit at every pixel", "Lit at every pixel", "every pixel explained",
    "first frame", "first light", "first table", "first vertex", "the same pixel", "the same pose", "at all",
    "five times more", "a frame every", "or more", "Try this first", "## More", "The highlight does not wander",
    "Mach band", "Predict, then check",
    // The German lesson's: its title, a heading, a technique, "at the next
    // one" (of the rim vertices) and "no longer share".
    "jedes Pixel erklärt", "jedes Pixel beleuchten", "Jedes Pixel zu beleuchten", "(nur im Modell)",
    "Zuerst ausprobieren", "am nächsten auf", "ein Bild alle", "oder mehr", "vor allem", "nicht mehr teilen",
    "Das Glanzlicht wandert nicht", "Machsches Band", "Machsche Band", "Erst vorhersagen, dann prüfen"};

const Entry* entryOf(const std::string& conclusion)
{
    for (const Entry& e : kLexicon)
        if (conclusion == e.conclusion)
            return &e;
    return nullptr;
}

// How a document writes its numbers. English: 0.321, -0.116, 5,100, 20th,
// 45-degree, rim vertex 4's, 35.8/255 (one number: the levels of 8 bits),
// 60.5°, 800x600 (two numbers). German: 0,321, −0,116 (the minus sign, or a
// hyphen), 5100 and 13 678 (a narrow no-break space), 20., 1,414-mal,
// 35,8/255; a tuple with decimals separates them with semicolons, (0,1; 0; 0).
struct Language {
    bool german;
    std::regex number;
    std::regex after;  // what may follow a number, looked at from its end
};

// The minus sign, U+2212, in UTF-8, which German typography writes.
constexpr const char* kMinus = "\xE2\x88\x92";

const Language& languageOf(const std::string& document)
{
    static const Language english{
        false, std::regex("-?[0-9]+(?:,[0-9]{3})*(?:\\.[0-9]+)?"),
        std::regex("(?:th|st|nd|rd|-[a-z]+|/255)?(?=[ ,;:)\\]/^']|×|²|°|x[0-9]|\\.(?![0-9A-Za-z])|$)")};
    static const Language german{
        true, std::regex(std::string("(?:-|") + kMinus + ")?[0-9]+(?:\xE2\x80\xAF[0-9]{3})*(?:,[0-9]+)?"),
        std::regex("(?:-[A-Za-zäöüß]+|/255)?(?=[ ;:)\\]/^]|×|²|°|x[0-9]|,(?![0-9])|\\.(?![0-9A-Za-z])|$)")};
    return document.find(".de.") != std::string::npos ? german : english;
}

const char* wordsOf(const Entry& e, const Language& language, bool accepted)
{
    const Words& w = language.german ? e.german : e.english;
    return accepted ? w.accepted : w.asserting;
}

std::regex wordPattern(const std::string& alternatives)
{
    return std::regex("\\b(?:" + alternatives + ")\\b", std::regex::icase);
}

// A number as a sentence writes it: the text, its value and its decimals.
struct Written {
    std::string text;
    double value = 0;
    int decimals = 0;
};

// Whether a number may start here: after a space, a bracket, a slash, a
// power, an equals or a times sign, or the x of a size (400x300).
bool numberMayStartAt(const std::string& text, std::size_t at)
{
    if (at == 0)
        return true;
    const char before = text[at - 1];
    if (std::string(" ([/^=").find(before) != std::string::npos)
        return true;
    if (at >= 2 && text.compare(at - 2, 2, "×") == 0)
        return true;
    return before == 'x' && at >= 2 && std::isdigit(static_cast<unsigned char>(text[at - 2]));
}

Written valueOf(std::string text, const Language& language)
{
    Written w;
    w.text = text;
    if (language.german) {
        text = std::regex_replace(text, std::regex("\xE2\x80\xAF"), "");
        if (text.compare(0, 3, kMinus) == 0)
            text.replace(0, 3, "-");
        std::replace(text.begin(), text.end(), ',', '.');
    } else {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    }
    const std::size_t point = text.find('.');
    w.value = std::stod(text);
    w.decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return w;
}

// The numbers in a text whose code spans are blanked out.
std::vector<std::pair<std::size_t, Written>> numbersIn(const std::string& text, const Language& language)
{
    std::vector<std::pair<std::size_t, Written>> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t sign = text[i] == '-' ? 1 : text.compare(i, 3, kMinus) == 0 ? 3 : 0;
        const bool starts =
            std::isdigit(static_cast<unsigned char>(text[i]))
            || (sign && i + sign < text.size() && std::isdigit(static_cast<unsigned char>(text[i + sign])));
        std::smatch number, after;
        const auto from = text.begin() + static_cast<std::ptrdiff_t>(i);
        if (starts && numberMayStartAt(text, i)
            && std::regex_search(from, text.end(), number, language.number, std::regex_constants::match_continuous)
            && std::regex_search(from + number.length(), text.end(), after, language.after,
                                 std::regex_constants::match_continuous)) {
            out.emplace_back(i, valueOf(number.str(), language));
            i += static_cast<std::size_t>(number.length() + after.length());
        } else {
            ++i;
        }
    }
    return out;
}

// A conclusion word of a text whose code spans and terms are blanked out.
struct Said {
    std::size_t at = 0, length = 0;
    std::string word;
    const Entry* entry = nullptr;
};

// Each entry's asserting words, as patterns, in the lexicon's order.
const std::vector<std::regex>& assertingPatterns(const Language& language)
{
    static const auto make = [](bool german) {
        std::vector<std::regex> out;
        for (const Entry& e : kLexicon)
            out.push_back(wordPattern(german ? e.german.asserting : e.english.asserting));
        return out;
    };
    static const std::vector<std::regex> english = make(false), german = make(true);
    return language.german ? german : english;
}

std::vector<Said> conclusionsIn(const std::string& text, const Language& language)
{
    std::vector<Said> all;
    for (std::size_t i = 0; i < std::size(kLexicon); ++i) {
        const Entry& e = kLexicon[i];
        const std::regex& pattern = assertingPatterns(language)[i];
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            all.push_back(
                {static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->length()), it->str(), &e});
    }
    // "at most" is one word, not "most" as well.
    std::sort(all.begin(), all.end(),
              [](const Said& a, const Said& b) { return a.at != b.at ? a.at < b.at : a.length > b.length; });
    std::vector<Said> words;
    for (const Said& s : all)
        if (words.empty() || s.at >= words.back().at + words.back().length)
            words.push_back(s);
    return words;
}

bool says(const std::string& text, const Entry& e, const Language& language)
{
    std::string any = wordsOf(e, language, false);
    if (*wordsOf(e, language, true))
        any += std::string("|") + wordsOf(e, language, true);
    return std::regex_search(text, wordPattern(any));
}

std::string blankedCode(std::string text)
{
    for (std::size_t at = text.find('`'); at != std::string::npos;) {
        const std::size_t end = text.find('`', at + 1);
        if (end == std::string::npos)
            break;
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end) + 1,
                  ' ');
        at = text.find('`', end + 1);
    }
    return text;
}

std::string blankedTerms(std::string text)
{
    for (const char* term : kTerms)
        for (std::size_t at = text.find(term); at != std::string::npos; at = text.find(term, at + 1))
            std::fill(text.begin() + static_cast<std::ptrdiff_t>(at),
                      text.begin() + static_cast<std::ptrdiff_t>(at + std::string(term).size()), ' ');
    return text;
}

// The prose as the reader reads it: one space between words, no link
// targets, heading anchors, bold marks, list bullets or comments.
std::string cleaned(const std::string& raw)
{
    std::string text = std::regex_replace(raw, std::regex("<!--[\\s\\S]*?-->"), " ");
    text = std::regex_replace(text, std::regex("\\]\\([^)]*\\)"), "]");
    text = std::regex_replace(text, std::regex("\\{#[^}]*\\}"), "");
    text = std::regex_replace(text, std::regex("\\*\\*"), "");
    text = std::regex_replace(text, std::regex("^\\s*-\\s+"), "");
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    const std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A paragraph, list item or heading of prose: its lines, and the first one's
// number.
struct Block {
    int line = 0;
    std::string text;
};

// Markdown takes a line that begins with a comment for HTML, and shows the
// text after it apart from its paragraph: a marker that begins a line (or
// a list item) stands alone on it.
bool markerBeginsText(const std::string& line)
{
    static const std::regex pattern("^\\s*(?:[-*] )?<!--\\s*(?:claim|fact)\\b[^>]*?-->\\s*\\S");
    return std::regex_search(line, pattern);
}

// A claim's marker alone, the whole of a block so far: the table or the
// picture that follows is what it cites.
bool markerOnly(const std::string& text)
{
    static const std::regex pattern("^\\s*<!--\\s*(?:claim|fact)\\b[^>]*?-->\\s*$");
    return std::regex_match(text, pattern);
}

// A lesson's questions, from <!-- questions ANCHOR --> to <!-- end of questions -->: generated by
// litcone-questions, whose numbers are the model's answers (tests/questions_test.cpp holds them to it).
bool beginsQuestions(const std::string& line)
{
    static const std::regex pattern("^<!--\\s*questions\\s+[^ >]+\\s*-->\\s*$");
    return std::regex_match(line, pattern);
}

bool endsQuestions(const std::string& line)
{
    return line.rfind("<!-- end of questions -->", 0) == 0;
}

// The lines that are not the reader's prose: code, the tools' pasted
// output and the questions' blocks, between the lines that open and close
// them. A questions block that another opens before its end, or that the
// document leaves open, goes to the unclosed.
class Skipped {
public:
    explicit Skipped(std::vector<Block>& unclosed) : unclosed_(unclosed) { }

    // Whether the line at the number is one of them (or opens or closes one).
    bool skips(int number, const std::string& line)
    {
        if (!fenced_ && beginsQuestions(line)) {
            if (inQuestions_)
                unclosed_.push_back(questions_);
            questions_ = Block{number, line};
            inQuestions_ = true;
            return true;
        }
        if (inQuestions_) {
            if (endsQuestions(line))
                inQuestions_ = false;
            return true;
        }
        if (line.rfind("```", 0) == 0) {
            fenced_ = !fenced_;
            return true;
        }
        if (fenced_)
            return true;
        if (line.rfind("The output of `script/explain", 0) == 0
            || line.rfind("Die Ausgabe von `script/explain", 0) == 0)
            output_ = true;
        else if (line.rfind("<!-- end of output -->", 0) == 0)
            output_ = false;
        else
            return output_;
        return true;
    }

    // At the document's end: a questions block still open is unclosed.
    void end()
    {
        if (inQuestions_)
            unclosed_.push_back(questions_);
        inQuestions_ = false;
    }

private:
    std::vector<Block>& unclosed_;
    bool fenced_ = false, output_ = false, inQuestions_ = false;
    Block questions_;  // the questions block last opened, and where it began
};

bool tableSeparator(const std::string& line)
{
    static const std::regex pattern("^\\|[\\s:|-]*$");
    return std::regex_match(line, pattern);
}

std::vector<Block> proseBlocks(const std::string& markdown, std::vector<Block>& misplaced, std::vector<Block>& unclosed)
{
    std::vector<Block> blocks;
    Block current;
    const auto close = [&] {
        if (!current.text.empty())
            blocks.push_back(current);
        current = {};
    };
    std::istringstream in(markdown);
    Skipped skipped(unclosed);
    bool claimedTable = false;  // the rows of a table that a marker alone before it cites, read as its sentence
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const bool row = line.rfind('|', 0) == 0;
        if (claimedTable && row) {
            if (!tableSeparator(line))
                current.text += '\n' + std::regex_replace(line, std::regex("\\|"), " ");
            continue;
        }
        if (claimedTable) {
            close();
            claimedTable = false;
        }
        if (skipped.skips(number, line)) {
            close();
            continue;
        }
        if ((row || line.rfind("![", 0) == 0) && markerOnly(current.text)) {
            // A picture's marker cites its alternative text, which spansOf
            // reads with the pictures.
            if (row) {
                claimedTable = true;
                current.text += '\n' + std::regex_replace(line, std::regex("\\|"), " ");
            } else {
                current = {};
            }
            continue;
        }
        bool prose = line.find_first_not_of(' ') != std::string::npos;
        if (row || line.rfind("    ", 0) == 0 || line.rfind("![", 0) == 0)
            prose = false;
        const bool heading = line.rfind('#', 0) == 0;
        if (!prose || heading || line.rfind("- ", 0) == 0 || line.rfind("* ", 0) == 0)
            close();
        if (!prose)
            continue;
        if (markerBeginsText(line))
            misplaced.push_back({number, line});
        if (current.text.empty())
            current.line = number;
        else
            current.text += '\n';
        current.text += line;
        if (heading)
            close();
    }
    close();
    skipped.end();
    return blocks;
}

// A stretch of prose: cited by a claim or a fact, or by nothing.
struct Span {
    std::string document;
    int line = 0;
    std::string kind;  // "claim", "fact", "misplaced" (a marker that begins a line's text), "unclosed" (a questions
                       // block with no end) or empty
    std::string name;
    std::vector<std::string> arguments;
    std::string text;  // cleaned
};

// Where a sentence ends: at its first full stop (or ! or ?) that a space
// or the end follows, outside code (so not in 1.x or 0.5).
std::size_t sentenceEnd(const std::string& text)
{
    const std::string plain = blankedCode(text);
    for (std::size_t i = 0; i < plain.size(); ++i)
        if ((plain[i] == '.' || plain[i] == '!' || plain[i] == '?') && (i + 1 == plain.size() || plain[i + 1] == ' '))
            return i + 1;
    return text.size();
}

// Each picture's alternative text is a sentence of its own, cited by a
// marker just before the picture in its table cell, or alone on the line
// before a picture that stands on its own line (a marker that begins the
// picture's line would make Markdown take the line for HTML).
void altTexts(const Document& document, std::vector<Span>& spans)
{
    static const std::regex picture("!\\[([^\\]]*)\\]\\(");
    static const std::regex before("<!--\\s*(claim|fact)\\b([^>]*?)-->\\s*$");
    std::istringstream in(document.text);
    std::vector<Block> unclosed;  // proseBlocks reports them
    Skipped skipped(unclosed);
    std::string previous;
    int number = 0;
    for (std::string line; std::getline(in, line); previous = line) {
        ++number;
        if (skipped.skips(number, line))
            continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), picture); it != std::sregex_iterator(); ++it) {
            const auto at = static_cast<std::size_t>(it->position());
            std::string lead = line.substr(0, at);
            const std::size_t cell = lead.rfind('|');
            if (cell != std::string::npos)
                lead.erase(0, cell + 1);
            else if (at == 0)
                lead = markerOnly(previous) ? previous : "";
            else if (line.find_first_not_of(" \t") == line.find("<!--"))
                continue;  // a marker that begins the line: proseBlocks finds it misplaced
            Span span{document.name, number, "", "", {}, cleaned((*it)[1].str())};
            std::smatch marker;
            if (std::regex_search(lead, marker, before)) {
                span.kind = marker[1].str();
                std::istringstream words(marker[2].str());
                for (std::string word; words >> word;)
                    (span.name.empty() ? span.name : span.arguments.emplace_back()) = word;
            }
            spans.push_back(span);
        }
    }
}

std::vector<Span> spansOf(const Document& document)
{
    static const std::regex marker("<!--\\s*(claim|fact)\\b([^>]*?)-->");
    std::vector<Span> spans;
    std::vector<Block> misplaced, unclosed;
    for (const Block& block : proseBlocks(document.text, misplaced, unclosed)) {
        const auto lineAt = [&](std::ptrdiff_t at) {
            return block.line + static_cast<int>(std::count(block.text.begin(), block.text.begin() + at, '\n'));
        };
        std::ptrdiff_t from = 0;
        Span open{document.name, block.line, "", "", {}, ""};
        const auto closeAt = [&](std::ptrdiff_t end) {
            open.text =
                cleaned(block.text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(end - from)));
            if (open.kind == "fact") {
                // A fact proves no word of its neighbours: the rest of the
                // paragraph after its sentence is cited by nothing.
                const std::size_t stop = sentenceEnd(open.text);
                std::string rest = open.text.substr(stop);
                open.text.resize(stop);
                spans.push_back(open);
                open = {document.name, open.line, "", "", {}, cleaned(rest)};
            }
            if (!open.text.empty() || !open.kind.empty())
                spans.push_back(open);
        };
        for (auto it = std::sregex_iterator(block.text.begin(), block.text.end(), marker); it != std::sregex_iterator();
             ++it) {
            closeAt(it->position());
            open = {document.name, lineAt(it->position()), (*it)[1].str(), "", {}, ""};
            std::istringstream words((*it)[2].str());
            for (std::string word; words >> word;)
                (open.name.empty() ? open.name : open.arguments.emplace_back()) = word;
            from = it->position() + it->length();
        }
        closeAt(static_cast<std::ptrdiff_t>(block.text.size()));
    }
    for (const Block& line : misplaced)
        spans.push_back({document.name, line.line, "misplaced", "", {}, line.text});
    for (const Block& line : unclosed)
        spans.push_back({document.name, line.line, "unclosed", "", {}, line.text});
    altTexts(document, spans);
    return spans;
}

std::string quoted(const std::string& text)
{
    return "\"" + (text.size() > 400 ? text.substr(0, 400) + " ..." : text) + "\"";
}

std::string joined(const std::vector<double>& values)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? ", " : "") << values[i];
    return out.str();
}

std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : ", ") + w;
    return out.empty() ? "nothing" : out;
}

std::string counted(std::size_t n, const std::string& thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// What the lexicon's words look like to a writer: "zuerst, erst or erste".
std::string spelled(const char* alternatives)
{
    std::string text =
        std::regex_replace(std::string(alternatives), std::regex("\\(\\?:[^)]*\\)\\??|\\[[^\\]]*\\]\\??|\\?"), "");
    return std::regex_replace(text, std::regex("\\|"), ", ");
}

class Checker {
public:
    Checker(const std::vector<Claim>& claims, const std::vector<Fact>& facts) : claims_(claims), facts_(facts)
    {
        for (std::size_t i = 0; i < claims.size(); ++i)
            claimIndex_[claims[i].name] = i;
        for (std::size_t i = 0; i < facts.size(); ++i)
            factIndex_[facts[i].name] = i;
        proofs_.resize(claims.size());
        cited_.resize(claims.size());
        factCited_.resize(facts.size());
    }

    void check(const Span& span)
    {
        if (span.kind.empty())
            uncited(span);
        else if (span.kind == "misplaced")
            add(span, "the line " + quoted(span.text)
                          + " begins with a marker, and Markdown takes it for HTML and "
                            "shows the rest apart from its paragraph: put the marker alone on a line before it, or at "
                            "the end of the line before");
        else if (span.kind == "unclosed")
            add(span, "the questions block " + quoted(span.text)
                          + " has no line <!-- end of questions --> before the next block or the end: the prose "
                            "after it is left unchecked until one closes it");
        else if (span.kind == "fact")
            fact(span);
        else
            claim(span);
    }

    void finish(const std::filesystem::path& tests)
    {
        for (std::size_t i = 0; i < claims_.size(); ++i)
            if (!cited_[i])
                add({}, "the claim \"" + claims_[i].name
                            + "\" is cited by no sentence: cite it before its sentence "
                              "(<!-- claim "
                            + claims_[i].name + " -->), or remove it");
        for (std::size_t i = 0; i < facts_.size(); ++i) {
            const Fact& f = facts_[i];
            if (!factCited_[i])
                add({}, "the fact \"" + f.name + "\" is cited by no sentence");
            std::ifstream in(tests / f.file, std::ios::binary);
            std::stringstream test;
            test << in.rdbuf();
            if (test.str().find(f.test) == std::string::npos)
                add({}, "the fact \"" + f.name + "\" names tests/" + f.file + "'s " + f.test
                            + " as its proof, which is not there");
        }
    }

    // A translation's claims are its twin's, in the same order: the first
    // place where they part.
    void compareWithTwin(const Document& document, const std::vector<Span>& own, const std::vector<Span>& twin)
    {
        std::size_t i = 0;
        while (i < own.size() && i < twin.size() && own[i].name == twin[i].name)
            ++i;
        if (i == own.size() && i == twin.size())
            return;
        const std::string there =
            i < twin.size() ? "the claim \"" + twin[i].name + "\" of " + quoted(twin[i].text) : "no claim (it ends)";
        if (i < own.size())
            add(own[i], "the sentence " + quoted(own[i].text) + " cites the claim \"" + own[i].name + "\" where "
                            + document.twin + ", which it translates, cites " + there
                            + ": a translation cites its twin's claims in the same order");
        else
            add({document.name, 0, "", "", {}, ""},
                document.name + " ends where " + document.twin + ", which it translates, cites " + there);
    }

    std::vector<Finding> findings;

private:
    void add(const Span& span, const std::string& message) { findings.push_back({span.document, span.line, message}); }

    // A sentence outside every claim and fact: what it writes or says stands
    // in no claim.
    void uncited(const Span& span)
    {
        const Language& language = languageOf(span.document);
        for (std::string rest = span.text; !rest.empty();) {
            const std::size_t end = sentenceEnd(rest);
            const std::string sentence = cleaned(rest.substr(0, end));
            rest = cleaned(rest.substr(end));
            const std::string plain = blankedCode(sentence);
            std::string numbers, words;
            for (const auto& written : numbersIn(plain, language))
                numbers += (numbers.empty() ? "" : ", ") + written.second.text;
            for (const Said& s : conclusionsIn(blankedTerms(plain), language))
                words += (words.empty() ? "\"" : ", \"") + s.word + "\"";
            if (numbers.empty() && words.empty())
                continue;
            add(span, "the sentence " + quoted(sentence) + (numbers.empty() ? "" : " writes " + numbers)
                          + (numbers.empty() || words.empty() ? "" : " and") + (words.empty() ? "" : " says " + words)
                          + ", which stands in no claim: cite a claim that computes it before the sentence "
                            "(<!-- claim NAME -->), or reword it");
        }
    }

    void fact(const Span& span)
    {
        const auto found = factIndex_.find(span.name);
        if (found == factIndex_.end()) {
            add(span, "the sentence " + quoted(span.text) + " cites the fact \"" + span.name
                          + "\", which is not in the table of facts");
            return;
        }
        factCited_[found->second] = true;
        const Fact& f = facts_[found->second];
        if (!span.arguments.empty())
            add(span, "the fact \"" + span.name + "\" takes no numbers in its marker");
        for (const auto& [at, number] : numbersIn(blankedCode(span.text), languageOf(span.document)))
            add(span, "the sentence " + quoted(span.text) + " of the fact \"" + span.name + "\" writes the number "
                          + number.text + ", which no fact proves: cite a claim for it");
        for (const std::string& c : f.conclusions)
            if (!entryOf(c))
                add(span, "the fact \"" + f.name + "\" proves \"" + c + "\", which the lexicon has no words for");
        conclusions(span, "fact", f.conclusions);
    }

    // The conclusion words of a claim's or fact's sentence are the ones it
    // proves, and it says each of those.
    void conclusions(const Span& span, const std::string& kind, const std::vector<std::string>& proven)
    {
        const std::string who = kind + " \"" + span.name + "\": ";
        const Language& language = languageOf(span.document);
        const std::string said = blankedTerms(blankedCode(span.text));
        for (const Said& s : conclusionsIn(said, language))
            if (std::find(proven.begin(), proven.end(), s.entry->conclusion) == proven.end())
                add(span, who + "the sentence " + quoted(span.text) + " says \"" + s.word + "\", which the " + kind
                              + " does not prove (it proves " + joined(proven) + ")");
        for (const std::string& c : proven) {
            const Entry* e = entryOf(c);
            if (e && *wordsOf(*e, language, false) && !says(said, *e, language))
                add(span, who + "the " + kind + " proves \"" + c + "\", which the sentence " + quoted(span.text)
                              + " does not say (" + (language.german ? "in German: " : "in English: ")
                              + spelled(wordsOf(*e, language, false))
                              + (*wordsOf(*e, language, true) ? ", or " + spelled(wordsOf(*e, language, true)) : "")
                              + ")");
        }
    }

    const Proof& proofOf(std::size_t index, const Span& span)
    {
        if (!proofs_[index]) {
            Proof proof;
            try {
                claims_[index].compute(proof);
            } catch (const std::exception& e) {
                proof.expects(false, std::string("that its computation runs (it threw: ") + e.what() + ")");
            }
            for (const std::string& c : proof.conclusions())
                if (!entryOf(c))
                    add(span, "the claim \"" + claims_[index].name + "\" proves \"" + c
                                  + "\", which the lexicon has no words for");
            if (proof.byItsNumbers() && proof.values().empty())
                add(span,
                    "the claim \"" + claims_[index].name + "\" proves a conclusion by its numbers, and gives none");
            for (const std::string& that : proof.disagreements())
                add(span, "the claim \"" + claims_[index].name + "\" says " + that
                              + ", and the model disagrees: " + quoted(span.text));
            proofs_[index] = proof;
        }
        return *proofs_[index];
    }

    void claim(const Span& span)
    {
        const auto found = claimIndex_.find(span.name);
        if (found == claimIndex_.end()) {
            add(span,
                "the sentence " + quoted(span.text) + " cites the claim \"" + span.name + "\", which does not exist");
            return;
        }
        cited_[found->second] = true;
        const Proof& proof = proofOf(found->second, span);
        const std::string who = "claim \"" + span.name + "\": ";
        const Language& language = languageOf(span.document);
        const std::string plain = blankedCode(span.text);

        // The numbers the sentence writes, and those of the claim it writes.
        std::vector<double> expected;
        std::vector<std::size_t> which;
        for (const std::string& a : span.arguments) {
            const bool index = !a.empty() && std::all_of(a.begin(), a.end(), [](char c) { return std::isdigit(c); });
            if (!index || std::stoul(a) < 1 || std::stoul(a) > proof.values().size()) {
                add(span, who + "the marker names \"" + a + "\", which is not one of the claim's numbers, 1 to "
                              + std::to_string(proof.values().size()));
                return;
            }
            which.push_back(std::stoul(a) - 1);
        }
        if (which.empty())
            expected = proof.values();
        for (const std::size_t i : which)
            expected.push_back(proof.values()[i]);
        const auto written = numbersIn(plain, language);
        if (written.size() != expected.size()) {
            std::vector<double> seen;
            for (const auto& w : written)
                seen.push_back(w.second.value);
            add(span, who + "the sentence " + quoted(span.text) + " writes " + counted(written.size(), "number") + " ("
                          + joined(seen) + ") where the claim gives " + std::to_string(expected.size()) + " ("
                          + joined(expected) + ")");
        } else {
            for (std::size_t n = 0; n < written.size(); ++n) {
                const Written& w = written[n].second;
                if (std::abs(w.value - expected[n]) > 0.5 * std::pow(10.0, -w.decimals) + 1e-9) {
                    std::ostringstream message;
                    message << who << "the sentence " << quoted(span.text) << " says " << w.text
                            << " where the model gives " << expected[n] << " (number " << n + 1 << " of the sentence)";
                    add(span, message.str());
                }
            }
        }

        conclusions(span, "claim", proof.conclusions());
    }

    const std::vector<Claim>& claims_;
    const std::vector<Fact>& facts_;
    std::map<std::string, std::size_t> claimIndex_, factIndex_;
    std::vector<std::optional<Proof>> proofs_;
    std::vector<bool> cited_, factCited_;
};

}  // namespace

std::vector<Finding> check(const std::vector<Document>& documents, const std::vector<Claim>& claims,
                           const std::vector<Fact>& facts, const std::filesystem::path& tests)
{
    Checker checker(claims, facts);
    std::map<std::string, std::vector<Span>> cited;  // each document's claim sentences, in order
    for (const Document& document : documents)
        for (const Span& span : spansOf(document)) {
            checker.check(span);
            if (span.kind == "claim")
                cited[document.name].push_back(span);
        }
    checker.finish(tests);
    for (const Document& document : documents)
        if (!document.twin.empty())
            checker.compareWithTwin(document, cited[document.name], cited[document.twin]);
    return checker.findings;
}

std::string describe(const Finding& finding)
{
    if (finding.document.empty())
        return finding.message;
    return finding.document + ":" + std::to_string(finding.line) + ": " + finding.message;
}

}  // namespace claims
