// One term for one notion in the German documents. The lessons' glossary
// (English and German side by side, the same pairs in both lessons) is the
// one home of the terms: each of its German terms must be used in the German
// lesson, outside the glossary, inflected as German inflects it; and the
// words that blur a notion or name it otherwise (a table of its own here,
// each with the term to use) must stand in neither German document, nor in
// the German words of the live page (the catalogue's rows and the option
// table's words, from which the page takes every word it shows).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "options/variant_options.hpp"
#include "tests/docs_support.hpp"
#include "texts/texts.hpp"

namespace {

using docs::expectFindings;

// A word the German documents do not use, and the term that names its
// notion. A word preceded by what `allowedBefore` matches is the term
// itself ("der halbe Öffnungswinkel"); a word that an earlier row has found
// is not found again.
struct Rejected {
    const char* pattern;
    const char* allowedBefore;
    const char* use;
};

const Rejected kRejected[] = {
    {"Randpunkt", "", "Randeckpunkt: a vertex of the rim, not a point of its boundary"},
    {"Rand\\s+[0-9]", "", "Randeckpunkt N"},
    {"Augenraum", "", "Augkoordinatensystem"},
    {"Augenkoordinaten", "", "Augkoordinaten"},
    {"Halbwegvektor", "", "Halbvektor"},
    {"Dämpfung", "", "Abschwächung"},
    {"Spot-Öffnungswinkel", "", "der halbe Öffnungswinkel (des Spotkegels)"},
    {"Öffnungswinkel", "[Hh]albe[nmrs]?\\s+$",
     "der halbe Öffnungswinkel: the cutoff is the half angle, the Öffnungswinkel the full one"},
    {"befestigt", "", "an die Kamera gebunden, an den Kegel gebunden"},
    {"Schritt\\s+zurück", "", "der Betrachtungsabstand"},
    {"\\b[Hh]eil(?:en|t|te|ten)\\b", "", "korrigieren, ausgleichen"},
    {"Hinweis", "", "der Hint (glHint)"},
    {"Drücke[n]?\\s+von", "", "der Tastendruck: 15-mal Right gedrückt, nach 15 Tastendrücken (Right)"},
    {"Machband|Mach-Band(?!-Effekt)", "", "das Machsche Band, der Mach-Band-Effekt"},
    {"\\bRunter\\b", "", "Nach unten (the turn button's words)"},
};

struct Term {
    std::string english, german;
    int line = 0;
};

struct Glossary {
    std::vector<Term> terms;
    std::size_t begin = std::string::npos, end = std::string::npos;  // the section in the text
};

int lineAt(const std::string& text, std::size_t at)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::string trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

std::vector<std::string> cells(const std::string& row)
{
    std::vector<std::string> out;
    std::istringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');)
        out.push_back(trimmed(cell));
    return out;
}

// The section "## Glossary" or "## Glossar" and the rows of its table, read
// by its headings: "English" or "Englisch", "German" or "Deutsch".
Glossary glossaryOf(const std::string& text, std::vector<std::string>& findings, const std::string& name)
{
    Glossary g;
    std::smatch heading;
    if (!std::regex_search(text, heading, std::regex("(^|\n)## Glossa(?:ry|r)\\b[^\n]*\n"))) {
        findings.push_back(name + " has no section \"## Glossary\" (\"## Glossar\" in German)");
        return g;
    }
    g.begin = static_cast<std::size_t>(heading.position() + heading.length());
    const std::size_t next = text.find("\n## ", g.begin), deeper = text.find("\n# ", g.begin);
    g.end = std::min({next, deeper, text.size()});
    int english = -1, german = -1;
    std::istringstream in(text.substr(g.begin, g.end - g.begin));
    int line = lineAt(text, g.begin);
    for (std::string row; std::getline(in, row); ++line) {
        if (row.rfind('|', 0) != 0)
            continue;
        const std::vector<std::string> c = cells(row);
        if (english < 0) {
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (c[i] == "English" || c[i] == "Englisch")
                    english = static_cast<int>(i);
                if (c[i] == "German" || c[i] == "Deutsch")
                    german = static_cast<int>(i);
            }
            if (english < 0 || german < 0) {
                findings.push_back(name + ":" + std::to_string(line) + ": the glossary's table has no columns "
                                   + "\"English\" and \"German\" (\"Englisch\" and \"Deutsch\"): " + row);
                return g;
            }
        } else if (row.find("---") == std::string::npos) {
            const auto at = [&](int i) { return static_cast<std::size_t>(i) < c.size() ? c[i] : std::string(); };
            g.terms.push_back({at(english), at(german), line});
        }
    }
    if (g.terms.empty())
        findings.push_back(name + ":" + std::to_string(lineAt(text, g.begin)) + ": the glossary has no terms");
    return g;
}

// German with its umlauts and ß written out in ASCII, so that a stem matches
// the forms that change its vowel (Tastendruck, Tastendrücke).
std::string folded(std::string s)
{
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}, {"ß", "ss"}})
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
            s.replace(at, std::string(from).size(), to);
    return s;
}

// A German term as a pattern that its inflected forms match: the article
// left out, each word cut to its stem (an ending -e, -en, -er, -es, -em, -n
// or -s taken off a word of more than four letters), any ending after it,
// and the first letter in either case, as at the start of a sentence.
std::regex termPattern(const std::string& term)
{
    std::string rest = std::regex_replace(folded(term), std::regex("^(?:der|die|das) "), "");
    std::istringstream words(rest);
    std::string pattern;
    for (std::string word; words >> word;) {
        std::smatch ending;
        if (word.size() > 4 && std::regex_search(word, ending, std::regex("(?:en|er|es|em|e|n|s)$")))
            word.resize(word.size() - static_cast<std::size_t>(ending.length()));
        std::string escaped = std::regex_replace(word, std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&");
        if (pattern.empty() && !escaped.empty() && std::isalpha(static_cast<unsigned char>(escaped[0])))
            escaped = std::string("[") + static_cast<char>(std::toupper(static_cast<unsigned char>(escaped[0])))
                      + static_cast<char>(std::tolower(static_cast<unsigned char>(escaped[0]))) + "]"
                      + escaped.substr(1);
        pattern += (pattern.empty() ? "" : "[^\\s]*\\s+") + escaped;
    }
    return std::regex(pattern);
}

struct Document {
    std::string name, text;
};

// The words of the table that a German document uses, with its line.
void rejectedWords(const Document& d, std::vector<std::string>& findings)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (const Rejected& r : kRejected) {
        const std::regex pattern(r.pattern), allowed(*r.allowedBefore ? r.allowedBefore : "$^");
        for (auto it = std::sregex_iterator(d.text.begin(), d.text.end(), pattern); it != std::sregex_iterator();
             ++it) {
            const auto at = static_cast<std::size_t>(it->position());
            const auto end = at + static_cast<std::size_t>(it->length());
            const std::size_t from = at > 40 ? at - 40 : 0;
            if (*r.allowedBefore && std::regex_search(d.text.substr(from, at - from), allowed))
                continue;
            if (std::any_of(found.begin(), found.end(), [&](const auto& f) { return at < f.second && f.first < end; }))
                continue;
            found.emplace_back(at, end);
            const std::size_t lineStart = d.text.rfind('\n', at) + 1, lineEnd = d.text.find('\n', at);
            findings.push_back(d.name + ":" + std::to_string(lineAt(d.text, at)) + ": \"" + it->str() + "\" in \""
                               + d.text.substr(lineStart, lineEnd - lineStart) + "\": write " + r.use);
        }
    }
}

// Everything wrong with the German documents' terms: the first document is
// the German lesson, which holds the glossary, and the English lesson holds
// the same pairs.
std::vector<std::string> termFindings(const Document& englishLesson, const std::vector<Document>& german)
{
    std::vector<std::string> findings;
    for (const Document& d : german)
        rejectedWords(d, findings);

    const Document& lesson = german.front();
    const Glossary de = glossaryOf(lesson.text, findings, lesson.name);
    const Glossary en = glossaryOf(englishLesson.text, findings, englishLesson.name);
    if (de.terms.empty())
        return findings;

    // Each German term is used outside the glossary.
    std::string used = lesson.text.substr(0, de.begin) + lesson.text.substr(de.end);
    used = folded(std::regex_replace(used, std::regex("<!--[\\s\\S]*?-->"), " "));
    for (const Term& t : de.terms)
        if (!std::regex_search(used, termPattern(t.german)))
            findings.push_back(lesson.name + ":" + std::to_string(t.line) + ": the glossary's \"" + t.german + "\" ("
                               + t.english + ") stands nowhere else in the German lesson: use it for its "
                               + "notion there, or take its row out");

    // One term for one notion, in each glossary, and the same pairs in both.
    for (const auto* g : {&de, &en}) {
        const std::string& name = g == &de ? lesson.name : englishLesson.name;
        std::map<std::string, std::string> germanOf, englishOf;
        for (const Term& t : g->terms) {
            if (germanOf.count(t.english))
                findings.push_back(name + ":" + std::to_string(t.line) + ": \"" + t.english + "\" has two German "
                                   + "terms, \"" + germanOf[t.english] + "\" and \"" + t.german + "\"");
            if (englishOf.count(t.german))
                findings.push_back(name + ":" + std::to_string(t.line) + ": \"" + t.german + "\" names two notions, \""
                                   + englishOf[t.german] + "\" and \"" + t.english + "\"");
            germanOf[t.english] = t.german;
            englishOf[t.german] = t.english;
        }
    }
    const auto pairs = [](const Glossary& g) {
        std::set<std::pair<std::string, std::string>> out;
        for (const Term& t : g.terms)
            out.insert({t.english, t.german});
        return out;
    };
    if (en.terms.empty())
        return findings;
    const auto dePairs = pairs(de), enPairs = pairs(en);
    for (const auto& [from, to, fromName, toName] : {std::tuple{&dePairs, &enPairs, lesson.name, englishLesson.name},
                                                     std::tuple{&enPairs, &dePairs, englishLesson.name, lesson.name}})
        for (const auto& [english, germanTerm] : *from)
            if (!to->count({english, germanTerm}))
                findings.push_back(fromName + "'s glossary pairs \"" + english + "\" with \"" + germanTerm + "\", and "
                                   + toName + "'s does not: the two lessons' glossaries hold the same pairs");
    return findings;
}

// A German lesson of its own, whose glossary's terms it uses inflected (the
// plural with its umlaut, the dative), and its English twin.
const std::string kGerman = "# Die Vorlage\n"
                            "\n"
                            "Nach 15 Tastendrücken leuchtet das Glanzlicht an Randeckpunkt 4 auf; die\n"
                            "Randeckpunkte 3 und 5 bleiben dunkel. Das Spotlicht hat einen halben\n"
                            "Öffnungswinkel von 30 Grad.\n"
                            "\n"
                            "## Glossar {#glossary}\n"
                            "\n"
                            "| Deutsch | Englisch | Bedeutung |\n"
                            "| --- | --- | --- |\n"
                            "| das Glanzlicht | highlight | der helle Fleck |\n"
                            "| der halbe Öffnungswinkel | spot cutoff | der Winkel zwischen Achse und Rand |\n"
                            "| der Randeckpunkt | rim vertex | ein Eckpunkt am Rand |\n"
                            "| der Tastendruck | key press | ein Druck auf eine Pfeiltaste |\n";

const std::string kEnglish = "# The fixture\n"
                             "\n"
                             "## Glossary\n"
                             "\n"
                             "| English | German | what it is |\n"
                             "| --- | --- | --- |\n"
                             "| highlight | das Glanzlicht | the bright spot |\n"
                             "| key press | der Tastendruck | one press of an arrow key |\n"
                             "| rim vertex | der Randeckpunkt | a vertex of the rim |\n"
                             "| spot cutoff | der halbe Öffnungswinkel | the half angle of the spot's cone |\n";

const std::string kReadme = "# Vorlage\n\nDas Glanzlicht sitzt an Randeckpunkt 4.\n";

struct Change {
    const char* document;  // "de", "en" or "readme"
    const char* from;
    const char* to;
    std::vector<std::string> expected;  // parts of the findings, each found once
};

std::string changed(const std::string& text, const Change& c)
{
    return docs::changedOnce(text, c.from, c.to);
}

std::vector<std::string> fixtureFindings(const Change& c)
{
    const std::string doc = c.document;
    return termFindings({"fixture.md", doc == "en" ? changed(kEnglish, c) : kEnglish},
                        {{"fixture.de.md", doc == "de" ? changed(kGerman, c) : kGerman},
                         {"README.de.md", doc == "readme" ? changed(kReadme, c) : kReadme}});
}

TEST(DocsTerms, FindsNothingInTheCleanFixture)
{
    expectFindings(termFindings({"fixture.md", kEnglish}, {{"fixture.de.md", kGerman}, {"README.de.md", kReadme}}), {},
                   "the clean fixture");
}

// Each rejected word, in either German document, named with its line and
// the term to use; where the word replaced the glossary's term, that term is
// unused too.
const Change kFaults[] = {
    {"de",
     "an Randeckpunkt 4",
     "an Randpunkt 4",
     {"fixture.de.md:3: \"Randpunkt\" in \"Nach 15 Tastendrücken leuchtet das Glanzlicht an Randpunkt 4 auf; die\": "
      "write Randeckpunkt: a vertex of the rim"}},
    {"readme",
     "an Randeckpunkt 4",
     "an Rand 4",
     {"README.de.md:3: \"Rand 4\" in \"Das Glanzlicht sitzt an Rand 4.\": write "
      "Randeckpunkt N"}},
    {"de",
     "einen halben\nÖffnungswinkel",
     "einen\nÖffnungswinkel",
     {"fixture.de.md:5: \"Öffnungswinkel\"",
      "the glossary's \"der halbe Öffnungswinkel\" (spot cutoff) stands nowhere"}},
    {"de",
     "einen halben\nÖffnungswinkel",
     "einen\nSpot-Öffnungswinkel",
     {"\"Spot-Öffnungswinkel\" in", "\"der halbe Öffnungswinkel\" (spot cutoff) stands nowhere"}},
    {"readme",
     "sitzt an",
     "ist im Augenraum an",
     {"\"Augenraum\" in \"Das Glanzlicht ist im Augenraum an Randeckpunkt 4.\": "
      "write Augkoordinatensystem"}},
    {"readme", "sitzt an", "ist in Augenkoordinaten an", {"write Augkoordinaten"}},
    {"readme", "Das Glanzlicht", "Der Halbwegvektor", {"write Halbvektor"}},
    {"readme", "Das Glanzlicht sitzt", "Die Dämpfung wirkt", {"write Abschwächung"}},
    {"readme",
     "sitzt an",
     "ist am Auge befestigt an",
     {"\"befestigt\" in \"Das Glanzlicht ist am Auge befestigt an Randeckpunkt 4.\": write an die Kamera gebunden"}},
    {"readme",
     "sitzt an Randeckpunkt 4.",
     "geht mit dem Schritt\nzurück.",
     {"\"Schritt\nzurück\" in \"Das Glanzlicht geht mit dem Schritt\": write der Betrachtungsabstand"}},
    {"readme",
     "sitzt an Randeckpunkt 4.",
     "heilt die Normalen.",
     {"\"heilt\" in \"Das Glanzlicht heilt die Normalen.\": write korrigieren"}},
    {"readme",
     "sitzt an",
     "folgt dem Hinweis an",
     {"\"Hinweis\" in \"Das Glanzlicht folgt dem Hinweis an Randeckpunkt 4.\": write der Hint (glHint)"}},
    {"readme",
     "sitzt an Randeckpunkt 4.",
     "wandert nach 15 Drücken von Right.",
     {"\"Drücken von\" in \"Das Glanzlicht wandert nach 15 Drücken von Right.\": write der Tastendruck: 15-mal Right"}},
    {"readme",
     "sitzt an Randeckpunkt 4.",
     "zeigt ein Machband.",
     {"\"Machband\" in \"Das Glanzlicht zeigt ein Machband.\": write das Machsche Band"}},
    {"readme",
     "sitzt an Randeckpunkt 4.",
     "zeigt ein Mach-Band.",
     {"\"Mach-Band\" in \"Das Glanzlicht zeigt ein Mach-Band.\": write das Machsche Band"}},
    // A glossary term used only in the glossary itself.
    {"de",
     "Nach 15 Tastendrücken leuchtet",
     "Nach 15-mal Right leuchtet",
     {"fixture.de.md:14: the glossary's \"der Tastendruck\" (key press) stands nowhere else"}},
    // The two glossaries apart, and one term for two notions.
    {"en",
     "| key press | der Tastendruck |",
     "| key press | das Drücken |",
     {"fixture.de.md's glossary pairs \"key press\" with \"der Tastendruck\", and fixture.md's does not",
      "fixture.md's glossary pairs \"key press\" with \"das Drücken\", and fixture.de.md's does not"}},
    {"en",
     "| rim vertex | der Randeckpunkt | a vertex of the rim |\n",
     "",
     {"fixture.de.md's glossary pairs \"rim vertex\" with \"der Randeckpunkt\", and fixture.md's does not"}},
    {"de",
     "| der Tastendruck | key press | ein Druck auf eine Pfeiltaste |\n",
     "| der Tastendruck | key press | ein Druck auf eine Pfeiltaste |\n| das Glanzlicht | specular spot | |\n",
     {"fixture.de.md:15: \"das Glanzlicht\" names two notions, \"highlight\" and \"specular spot\"",
      "fixture.de.md's glossary pairs \"specular spot\" with \"das Glanzlicht\", and fixture.md's does not"}},
    {"en", "## Glossary\n", "## Terms\n", {"fixture.md has no section \"## Glossary\""}},
    // A rejected word as the glossary's own term: found there too, unused
    // in the lesson, and apart from the English glossary's pair.
    {"de",
     "| der Randeckpunkt | rim vertex |",
     "| der Randpunkt | rim vertex |",
     {"fixture.de.md:13: \"Randpunkt\" in \"| der Randpunkt | rim vertex | ein Eckpunkt am Rand |\"",
      "fixture.de.md:13: the glossary's \"der Randpunkt\" (rim vertex) stands nowhere else",
      "fixture.de.md's glossary pairs \"rim vertex\" with \"der Randpunkt\"",
      "fixture.md's glossary pairs \"rim vertex\" with \"der Randeckpunkt\""}},
};

TEST(DocsTerms, FindsEachWrongTermWrittenIntoTheFixture)
{
    for (const Change& c : kFaults)
        expectFindings(fixtureFindings(c), c.expected,
                       std::string(c.document) + " \"" + c.from + "\" -> \"" + c.to + "\"");
}

// The terms themselves, inflected, and the words that only look like a
// rejected one.
const Change kAccepted[] = {
    {"de", "einen halben\nÖffnungswinkel", "halben Öffnungswinkel", {}},
    {"readme", "sitzt an Randeckpunkt 4.", "liegt innerhalb des halben Öffnungswinkels.", {}},
    {"readme", "sitzt an Randeckpunkt 4.", "ist ein halber Öffnungswinkel.", {}},
    {"readme", "sitzt an Randeckpunkt 4.", "zeigt den Mach-Band-Effekt, ein Machsches Band.", {}},
    {"readme", "sitzt an Randeckpunkt 4.", "sitzt an den Randeckpunkten, im Augkoordinatensystem.", {}},
    {"readme", "sitzt an Randeckpunkt 4.", "ist ein Punktlicht, kein Heiligenschein, am Rand des Kegels.", {}},
    {"de", "Nach 15 Tastendrücken", "Nach einem Tastendruck", {}},
    {"de", "das Glanzlicht an", "Glanzlichter an", {}},
};

// The German words of the page, each a document named by where it lives:
// every row of the catalogue (the page's own words, the vertices' names, the
// messages it shows), each notion's title and sentence, and each option's
// label, help, GL call, choices and GL's rule.
std::vector<Document> germanPageWords()
{
    std::vector<Document> words;
    for (const texts::Row& row : texts::catalogue())
        words.push_back({std::string("the catalogue's ") + row.name, row.text.de});
    for (const options::Notion& n : options::notions()) {
        words.push_back({std::string("the notion ") + n.id + "'s title", n.title.de});
        words.push_back({std::string("the notion ") + n.id + "'s sentence", n.sentence.de});
    }
    for (const options::VariantOption& o : options::variantOptionTable()) {
        const std::string name = "--" + o.name + "'s ";
        for (const auto& [part, text] : {std::pair{"label", o.label}, {"help", o.help}, {"GL call", o.call}})
            words.push_back({name + part, text.de});
        for (const options::Choice& c : o.choices)
            words.push_back({name + "choice " + c.token, c.word.de});
        if (o.glRule)
            words.push_back({name + "GL rule", o.glRule->words.de});
    }
    return words;
}

std::vector<std::string> pageWordFindings(const std::vector<Document>& words)
{
    std::vector<std::string> findings;
    for (const Document& d : words)
        rejectedWords(d, findings);
    return findings;
}

TEST(DocsTerms, FindsEachWrongTermInThePagesWords)
{
    const std::vector<std::pair<Document, std::string>> rows{
        {{"the catalogue's page.vertex", "Rand 4"},
         "the catalogue's page.vertex:1: \"Rand 4\" in \"Rand 4\": write Randeckpunkt N"},
        {{"the catalogue's page.down", "Runter ▼"}, "\"Runter\" in \"Runter ▼\": write Nach unten"},
        {{"--spot-cutoff's label", "Öffnungswinkel"}, "--spot-cutoff's label:1: \"Öffnungswinkel\""},
        {{"--step-back's label", "Schritt zurück in"}, "write der Betrachtungsabstand"},
        {{"--light-fixed-to's label", "Licht befestigt am"}, "write an die Kamera gebunden"},
    };
    for (const auto& [words, expected] : rows)
        expectFindings(pageWordFindings({words}), {expected}, words.name + ": " + words.text);
    expectFindings(pageWordFindings({{"--spot-cutoff's label", "Halber Öffnungswinkel"},
                                     {"the catalogue's page.down", "Nach unten ▼"},
                                     {"the catalogue's vertex.rim", "Randeckpunkt {1}"}}),
                   {}, "the page's own terms");
}

TEST(DocsTerms, TakesTheTermsInflected)
{
    for (const Change& c : kAccepted)
        expectFindings(fixtureFindings(c), {}, std::string(c.document) + " \"" + c.from + "\" -> \"" + c.to + "\"");
}

}  // namespace

TEST(Docs, TheGermanDocumentsKeepToTheGlossarysTerms)
{
    const auto read = [](const char* name) { return Document{name, docs::readFile(docs::kSource / name)}; };
    for (const std::string& finding :
         termFindings(read("docs/lesson.md"), {read("docs/lesson.de.md"), read("README.de.md")}))
        ADD_FAILURE() << finding;
}

TEST(Docs, ThePagesGermanWordsKeepToTheGlossarysTerms)
{
    const std::vector<Document> words = germanPageWords();
    EXPECT_GT(words.size(), 200u) << "the page's German words were not found";
    for (const std::string& finding : pageWordFindings(words))
        ADD_FAILURE() << finding;
}
