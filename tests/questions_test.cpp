// The lesson's questions: every answer is a claim. The model computes each
// question's answer from its state, and the author's answer must be it; a
// question whose scene changed under it, or whose author's answer is
// changed, fails and names the question and both answers. Each question's
// section is in both lessons, its choices are distinct and the right one is
// among them, its English and German hold the same numbers, and what a
// student types or clicks is taken as the model's answer, or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "options/variant_options.hpp"
#include "questions/questions.hpp"

namespace {

namespace fs = std::filesystem;
using questions::Kind;
using questions::Question;
using texts::Language;

// Binary mode keeps the UTF-8 bytes as they are on disk. A file that cannot be opened gives an
// empty string and no error, so a caller that needs the file has to check what it got.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What is wrong with a question's answers: the author's against the model's, for its kind.
std::vector<std::string> faultsOf(const Question& q)
{
    std::vector<std::string> faults;
    // The answer is computed from the question's states and kept under its id. A changed copy of a
    // question therefore needs an id of its own before it comes here, or it could be judged by the
    // answer of the question it was copied from.
    const questions::Answer& a = questions::answerOf(q);
    const std::string who = std::string("the question \"") + q.id + "\" (" + q.section + "): ";
    switch (q.kind) {
    case Kind::Vertex:
    case Kind::Choice: {
        // This is tested apart from the comparison with the author's answer because it is a
        // different mistake: the scene gives something the question does not offer at all. Such a
        // question gets both faults when the author's answer is one of the choices.
        if (q.kind == Kind::Choice
            && std::none_of(q.choices.begin(), q.choices.end(), [&](const auto& c) { return a.word == c.token; }))
            faults.push_back(who + "the model's answer \"" + a.word + "\" is none of the choices");
        if (a.word != q.written)
            faults.push_back(who + "the author's answer is \"" + q.written + "\", the model's \"" + a.word + "\"");
        break;
    }
    case Kind::Number: {
        const int decimals = questions::decimalsOf(q);
        // One unit of the last decimal the answer is given to: with two decimals, as for 0.22, the
        // step is 0.01; with none, as for 87, it is 1.
        const double step = std::pow(10.0, -decimals);
        const double written = std::stod(q.written);
        // The model's number is first rounded to the answer's decimals and then compared. 0.47145
        // with step 0.01 becomes 0.47, which is 0.25 away from a written 0.22 and so a fault. Two
        // different values on this grid are at least a whole step apart, so the half step only
        // absorbs the floating-point error of dividing and multiplying, which an exact comparison
        // would trip over.
        if (std::abs(std::round(a.number / step) * step - written) > step / 2)
            faults.push_back(who + "the author's answer is " + q.written + ", the model's "
                             + questions::figure(a.number, decimals).in(Language::English) + " ("
                             + questions::figure(a.number, decimals + 3).in(Language::English) + ")");
        // The negated comparison also catches a tolerance that is not a number, since any
        // comparison with NaN is false. The upper bound grows with the step: 0.1 for an answer
        // with two decimals, 10 for a whole number.
        if (!(a.tolerance >= 0) || a.tolerance > 10 * step)
            faults.push_back(who + "the tolerance " + std::to_string(a.tolerance) + " is not a few of the answer's "
                             + "last decimal");
        break;
    }
    }
    // Asked only when nothing else is wrong, since a wrong answer would be refused as well and the
    // second message would only repeat the first. What is left to find here is an author's answer
    // that agrees with the model but that a student could not enter.
    if (faults.empty() && !questions::accepts(q, q.written))
        faults.push_back(who + "the model does not take the author's answer \"" + q.written + "\"");
    return faults;
}

// Every line starts with a line break, so that the list begins below the message it is appended
// to; an empty list adds nothing.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += "\n  " + line;
    return out;
}

TEST(Questions, EveryAnswerIsTheModels)
{
    // Ids must be unique because the model's answers are kept by id: of two questions with one id,
    // the second could be given the first one's answer. The insertion reports false in its second
    // member when the id is already there.
    std::set<std::string> ids;
    for (const Question& q : questions::table()) {
        EXPECT_TRUE(ids.insert(q.id).second) << "two questions are named " << q.id;
        const auto faults = faultsOf(q);
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
}

// A question with its author's answer changed, or its scene changed under it, fails and names both answers. Each
// case is a question of the table with one change, under an id of its own (the model's answers are kept by id).
TEST(Questions, AWrongAnswerOrAChangedSceneFails)
{
    // Works on a copy, so the table stays as it is for the other tests. The new id is set before
    // the change is applied, and no two cases may share one.
    const auto changed = [](const char* id, const char* as, auto change) {
        Question q = questions::questionNamed(id);
        q.id = as;
        change(q);
        return q;
    };
    // The expected text is only a part of a fault, so a case can name both answers without
    // repeating the whole message.
    const struct {
        Question question;
        std::string expected;
    } cases[] = {
        {changed("five-more-presses", "five-more-presses (rim 5)", [](Question& q) { q.written = "rim 5"; }),
         "the question \"five-more-presses (rim 5)\" (try-this-first): the author's answer is \"rim 5\", the "
         "model's \"rim 4\""},
        {changed("five-more-presses", "five-more-presses (59 presses)",
                 [](Question& q) { q.shows = measures::morePresses(q.shows, {"39*Right"}); }),
         "the author's answer is \"rim 4\", the model's \"rim 5\""},
        {changed("shininess-80-gouraud", "shininess-80-gouraud (narrower)",
                 [](Question& q) { q.written = "narrower"; }),
         "the author's answer is \"narrower\", the model's \"same-size-dimmer\""},
        {changed("shininess-80-gouraud", "shininess-80-gouraud (per pixel)",
                 [](Question& q) {
                     q.asked = measures::moreOptions(q.asked, {"--shading", "per-pixel"});
                     q.shows = measures::moreOptions(q.shows, {"--shading", "per-pixel"});
                 }),
         "the author's answer is \"same-size-dimmer\", the model's \"narrower\""},
        {changed("light-behind", "light-behind (in front)",
                 [](Question& q) {
                     // This is the place that the picture tests give for the light, left of the
                     // axis and nearer the viewer. Only the state that shows the answer is
                     // changed; the author's answer stays, so the model has to move away from it.
                     q.shows = measures::moreOptions(q.shows, {"--light-position", "-0.8,0.4,0.3"});
                 }),
         "the author's answer is \"5-and-6\", the model's \"4-and-5\""},
        {changed("light-behind", "light-behind (no choice)",
                 [](Question& q) {
                     // In OpenGL's lighting a light with w of 0 is a direction and no longer a
                     // point. The answer then matches no token, which exercises the fault for an
                     // answer outside the choices.
                     q.shows = measures::moreOptions(q.shows, {"--light-w", "0"});
                 }),
         "is none of the choices"},
        {changed("shininess-80-factor", "shininess-80-factor (0.23)", [](Question& q) { q.written = "0.23"; }),
         "the author's answer is 0.23, the model's 0.22"},
        {changed("shininess-80-factor", "shininess-80-factor (shininess 40)",
                 [](Question& q) {
                     // The message gives the model's number twice, to the answer's decimals and to
                     // three more: 0.47 and 0.47145. The second form shows how near a rounding
                     // border the value lies.
                     q.shows = measures::moreOptions(q.shows, {"--shininess", "40"});
                 }),
         "the author's answer is 0.22, the model's 0.47 (0.47145)"},
        {changed("worked-blue", "worked-blue (blue light)",
                 [](Question& q) {
                     // For an answer without decimals the longer form has three, hence 136 and
                     // 136.000 in the expected text.
                     q.asked = measures::moreOptions(q.asked, {"--light-diffuse", "1,1,1"});
                 }),
         "the author's answer is 87, the model's 136 (136.000)"},
    };
    for (const auto& c : cases) {
        // A case may raise several faults, and it passes if one of them holds the expected text.
        // With no fault at all the search finds nothing and the case fails, which is the point of
        // the test.
        const auto faults = faultsOf(c.question);
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.find(c.expected) != std::string::npos; }))
            << c.question.id << ": expected a fault with \"" << c.expected << "\", found" << joined(faults);
    }
}

// The states a question is asked in and shows its answer in are ones the page takes, and a vertex to click is in
// sight where the question is asked.
TEST(Questions, TheirStatesAreThePagesAndTheVertexToClickIsInSight)
{
    for (const Question& q : questions::table()) {
        // Both states are checked for every kind of question, before the part for vertex questions
        // below. The parsed results are dropped: what counts is that neither the key presses nor
        // the options are refused.
        for (const measures::Setting* s : {&q.asked, &q.shows}) {
            EXPECT_NO_THROW(questions::pressesOf(*s)) << q.id;
            EXPECT_NO_THROW(options::variantOf(s->options)) << q.id;
        }
        if (q.kind != Kind::Vertex)
            continue;
        // The state in which the question is asked is the one that matters, since that is the
        // picture a student clicks in. In the state that shows the answer the vertex may be
        // hidden.
        const model::Explanation e = measures::explained(q.asked);
        EXPECT_EQ(measures::screenOf(e, questions::answerOf(q).word).placement, model::Placement::Shown)
            << q.id << ": " << questions::answerOf(q).word << " is out of sight where the question is asked";
    }
}

TEST(Questions, ChoicesAreDistinctAndTheRightOneIsAmongThem)
{
    for (const Question& q : questions::table()) {
        if (q.kind != Kind::Choice) {
            EXPECT_TRUE(q.choices.empty()) << q.id << ": a " << questions::kindName(q.kind) << " question has choices";
            continue;
        }
        EXPECT_GE(q.choices.size(), 2u) << q.id;
        EXPECT_LE(q.choices.size(), 4u) << q.id;
        // Three separate sets, because two choices with different tokens and different English
        // words could still have been translated into the same German ones.
        std::set<std::string> tokens, english, german;
        for (const auto& c : q.choices) {
            EXPECT_TRUE(tokens.insert(c.token).second) << q.id << ": two choices are \"" << c.token << "\"";
            EXPECT_TRUE(english.insert(c.words.en).second) << q.id << ": two choices read \"" << c.words.en << "\"";
            EXPECT_TRUE(german.insert(c.words.de).second) << q.id << ": two choices read \"" << c.words.de << "\"";
        }
        // Compares the tokens, not the words shown to the student, because the author's answer is
        // written as a token.
        EXPECT_TRUE(tokens.count(q.written))
            << q.id << ": the author's answer \"" << q.written << "\" is none of the choices";
        // Each other choice is a wrong answer.
        for (const auto& c : q.choices)
            EXPECT_EQ(questions::accepts(q, c.token), c.token == std::string(q.written)) << q.id << ": " << c.token;
    }
}

// The numbers a text writes outside its code spans, each as a number ("0,5" is 0.5, "13 678" is 13678, "−0,3"
// is -0.3), and its places for values, {1}, {2}, ...; sorted, since German may write them in another order.
std::vector<std::string> numbersOf(const std::string& text, Language language)
{
    // A space takes the place of each code span, so that text on its two sides does not run
    // together into a new number. The 80 in a span such as --shininess 80 is not counted; the
    // spans are compared by themselves.
    std::string plain = std::regex_replace(text, std::regex("`[^`]*`"), " ");
    // The bytes are the UTF-8 form of the typographic minus sign, which the number pattern and
    // std::stod would not understand.
    plain = std::regex_replace(plain, std::regex("\xE2\x88\x92"), "-");
    // The bytes are a narrow no-break space, removed only between two digits, where it separates
    // thousands. An ordinary space stays, so that two neighbouring numbers remain two.
    plain = std::regex_replace(plain, std::regex("(\\d)\xE2\x80\xAF(\\d)"), "$1$2");
    // The same comma means opposite things: in German 0,5 becomes 0.5, while in English 1,682
    // becomes 1682. A comma followed by a space, as in a list, is left alone in both.
    if (language == Language::German)
        plain = std::regex_replace(plain, std::regex("(\\d),(\\d)"), "$1.$2");
    else
        plain = std::regex_replace(plain, std::regex("(\\d),(\\d{3})"), "$1$2");
    std::vector<std::string> out;
    // A number must follow the start of the text or a character that is no letter, digit or point,
    // so the 0 of k0 is not taken. That character belongs to the match but not to the second
    // group, which holds the number alone. In 5-6 the hyphen is used up this way, which gives 5
    // and 6, not 5 and -6. A full stop after a number is left out, since the decimal part needs a
    // digit.
    const std::regex number("\\{[1-9]\\}|(^|[^A-Za-z0-9.])(-?[0-9]+(?:\\.[0-9]+)?)");
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), number); it != std::sregex_iterator(); ++it) {
        const std::string found = (*it)[2].matched ? (*it)[2].str() : it->str();
        // Writing each number anew with six decimals makes 0.5 and 0.50 the same string. English
        // form is used for both languages, so that only the value can differ.
        out.push_back(found[0] == '{' ? found : questions::figure(std::stod(found), 6).in(Language::English));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The code spans of a text, in order: the command line's words, which stay as the tools take them.
std::vector<std::string> codeOf(const std::string& text)
{
    std::vector<std::string> out;
    const std::regex code("`[^`]*`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), code); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

TEST(Questions, TheirEnglishAndGermanHoldTheSameNumbers)
{
    for (const Question& q : questions::table()) {
        // The label goes with each text so that a failure says which part of the question differs:
        // the question, the explanation or a certain choice.
        std::vector<std::pair<std::string, texts::Text>> texts{{"question", q.question}, {"why", q.why}};
        for (const auto& c : q.choices)
            texts.emplace_back(std::string("choice ") + c.token, c.words);
        for (const auto& [what, text] : texts) {
            EXPECT_EQ(numbersOf(text.en, Language::English), numbersOf(text.de, Language::German))
                << q.id << "'s " << what << ":\n  " << text.en << "\n  " << text.de;
            // Unlike the numbers, the code spans are compared unsorted, so a translation has to
            // keep them in the same order.
            EXPECT_EQ(codeOf(text.en), codeOf(text.de)) << q.id << "'s " << what << ": the command line's words";
        }
    }
    // The check itself, on the ways each language writes numbers.
    EXPECT_EQ(numbersOf("1,682 of 2,224 at 0.5 (`--shininess 80`), {1}, k0", Language::English),
              numbersOf("1682 von 2224 bei 0,5 (`--shininess 80`), {1}, k0", Language::German));
    // The literals are split because a hexadecimal escape takes in every hexadecimal digit that
    // follows: joined, the 678 would become part of the escape before it.
    EXPECT_EQ(numbersOf("13,678 and -0.3", Language::English), numbersOf("13\xE2\x80\xAF"
                                                                         "678 und \xE2\x88\x92"
                                                                         "0,3",
                                                                         Language::German));
    // These two show that the comparison can fail: once for a changed number, once for a place for
    // a value used twice instead of another.
    EXPECT_NE(numbersOf("0.5 and 0.3", Language::English), numbersOf("0,5 und 0,4", Language::German));
    EXPECT_NE(numbersOf("{1} and {2}", Language::English), numbersOf("{1} und {1}", Language::German));
}

// The anchors of a Markdown document's headings: its own, {#name}, or the one Python-Markdown makes of its words.
std::set<std::string> anchorsOf(const std::string& markdown)
{
    std::set<std::string> anchors;
    std::istringstream in(markdown);
    // The words are matched lazily, so that a trailing {#name} goes to the second group instead of
    // being swallowed by the first: "## Zwei Seiten {#two-sides}" gives "Zwei Seiten" and
    // "two-sides".
    const std::regex heading("^#{1,6} (.*?)\\s*(?:\\{#([^}]+)\\})?\\s*$");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, heading))
            continue;
        if (m[2].matched) {
            anchors.insert(m[2].str());
            continue;
        }
        // HTML comments go first, or their words would end up in the anchor. The lazy match ends
        // at the first closing mark, so that words between two comments survive.
        std::string words = std::regex_replace(m[1].str(), std::regex("<!--[\\s\\S]*?-->"), "");
        std::string slug;
        for (const char c : words) {
            // std::isalnum and std::tolower are undefined for negative values, which the bytes of
            // a UTF-8 character have where char is signed.
            const unsigned char u = static_cast<unsigned char>(c);
            if (std::isalnum(u) || c == '_')
                slug += static_cast<char>(std::tolower(u));
            else if ((c == ' ' || c == '-') && !slug.empty() && slug.back() != '-')
                slug += '-';
        }
        // A hyphen is added as soon as a space is met, before it is known whether another word
        // follows, so one may be left over at the end.
        while (!slug.empty() && slug.back() == '-')
            slug.pop_back();
        anchors.insert(slug);
    }
    return anchors;
}

TEST(Questions, EachSectionIsInBothLessonsWithOneToThreeQuestions)
{
    const fs::path source = LITCONE_SOURCE_DIR;
    const auto english = anchorsOf(readFile(source / "docs/lesson.md"));
    const auto german = anchorsOf(readFile(source / "docs/lesson.de.md"));
    // A lesson that could not be read has no anchors. Stopping here on a section known to exist
    // gives one clear message instead of a failure for each section.
    ASSERT_TRUE(english.count("try-this-first")) << "the English lesson's anchors were not found";
    std::map<std::string, int> asked;
    for (const Question& q : questions::table())
        ++asked[q.section];
    for (const auto& [section, count] : asked) {
        EXPECT_TRUE(english.count(section)) << "docs/lesson.md has no section #" << section;
        EXPECT_TRUE(german.count(section)) << "docs/lesson.de.md has no section {#" << section << "}";
        EXPECT_GE(count, 1) << section;
        EXPECT_LE(count, 3) << section << " asks " << count << " questions";
    }
    // Covers the ways to an anchor: from the words, with the apostrophes and brackets dropped;
    // from the words after a comment; and from an explicit name, whatever the words are.
    EXPECT_EQ(
        anchorsOf("## Phong's own highlight (the model's alone)\n### <!-- claim x -->Seen from 20 degrees "
                  "above\n## Zwei Seiten {#two-sides}\n"),
        (std::set<std::string>{"phongs-own-highlight-the-models-alone", "seen-from-20-degrees-above", "two-sides"}));
}

// What a student types or clicks: the model's answer is taken, within a number's tolerance, with a decimal point
// or comma; anything else is not.
TEST(Questions, AStudentsAnswerIsCheckedByTheModel)
{
    const struct {
        const char* id;
        const char* given;
        bool taken;
    } rows[] = {
        // A number, within 0.01 of 0.221.
        {"shininess-80-factor", "0.22", true},
        {"shininess-80-factor", "0,22", true},
        {"shininess-80-factor", " 0.23 ", true},
        {"shininess-80-factor", ".22", true},
        {"shininess-80-factor", "0.2", false},
        {"shininess-80-factor", "0.24", false},
        {"shininess-80-factor", "", false},
        {"shininess-80-factor", "0.22.1", false},
        {"shininess-80-factor", "2.2e-1", false},
        {"shininess-80-factor", "0x1", false},
        {"shininess-80-factor", "inf", false},
        {"shininess-80-factor", "nan", false},
        {"shininess-80-factor", "--0.22", false},
        {"shininess-80-factor", "-", false},
        {"shininess-80-factor", "22 %", false},
        // A whole number, within 1 of 87; a negative one.
        {"worked-blue", "87", true},
        {"worked-blue", "86", true},
        {"worked-blue", "88,0", true},
        {"worked-blue", "85", false},
        {"worked-blue", "-87", false},
        {"worked-blue",
         "\xE2\x88\x92"
         "87",
         false},
        // A vertex by its name, the closing one as rim vertex 0.
        {"five-more-presses", "rim 4", true},
        {"five-more-presses", "rim 5", false},
        {"five-more-presses", "rim 14", false},
        {"five-more-presses", "rim vertex 4", false},
        {"five-more-presses", "", false},
        // A choice by its token, not its words.
        {"shininess-80-gouraud", "same-size-dimmer", true},
        {"shininess-80-gouraud", "narrower", false},
        {"shininess-80-gouraud", "it keeps its size and only dims", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(questions::accepts(questions::questionNamed(row.id), row.given), row.taken)
            << row.id << ": \"" << row.given << "\" should " << (row.taken ? "" : "not ") << "be taken";
    // The fan's closing vertex is rim vertex 0: a question whose answer is rim vertex 0 takes a click on either.
    Question closing = questions::questionNamed("five-more-presses");
    // Without the new id the answer kept for the original question, rim 4, could be used and the
    // replaced computation never run.
    closing.id = "five-more-presses (turned to rim 0)";
    closing.compute = [](const Question&) { return questions::Answer{"rim 0", 0, 0, {}, {}}; };
    // The closing vertex is called rim 10, after rim 0 to rim 9, and stands in the same place as
    // rim 0.
    EXPECT_TRUE(questions::accepts(closing, "rim 10"));
    EXPECT_TRUE(questions::accepts(closing, "rim 0"));
    EXPECT_FALSE(questions::accepts(closing, "rim 1"));
    // An unknown id is refused and gives no empty question, so a mistyped id in the rows above
    // cannot pass unnoticed.
    EXPECT_THROW(questions::questionNamed("no-such-question"), texts::Refusal);
}

TEST(Questions, ValuesAreWrittenAsEachLanguageWritesThem)
{
    using questions::figure;
    // The rows cover the borders of each rule. -0.0004 rounds to zero and loses its minus sign.
    // German leaves four digits together, 1682, and separates thousands from five digits on, where
    // English already writes 1,682. Trailing zeros up to the asked decimals stay, as in 0.520.
    const struct {
        questions::Value value;
        const char* english;
        const char* german;
    } rows[] = {
        {figure(0.6874, 3), "0.687", "0,687"},
        {figure(0.52, 3), "0.520", "0,520"},
        {figure(-0.0941, 3), "-0.094",
         "\xE2\x88\x92"
         "0,094"},
        {figure(-0.0004, 3), "0.000", "0,000"},
        {figure(999, 0), "999", "999"},
        {figure(1682, 0), "1,682", "1682"},
        {figure(46952, 0), "46,952",
         "46\xE2\x80\xAF"
         "952"},
        {figure(13678.26, 1), "13,678.3",
         "13\xE2\x80\xAF"
         "678,3"},
        {figure(1234567, 0), "1,234,567",
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567"},
        {questions::vertex("rim 4"), "rim vertex 4", "Randeckpunkt 4"},
        {questions::vertex("apex"), "the apex", "die Spitze"},
        {questions::vertices({"rim 5", "rim 6"}), "rim vertices 5 and 6", "die Randeckpunkte 5 und 6"},
        {questions::vertices({"rim 3", "rim 4", "rim 5", "rim 6"}), "rim vertices 3, 4, 5 and 6",
         "die Randeckpunkte 3, 4, 5 und 6"},
        {questions::vertices({"apex", "rim 0", "rim 1", "rim 2"}), "the apex and rim vertices 0, 1 and 2",
         "die Spitze und die Randeckpunkte 0, 1 und 2"},
        {questions::vertices({"apex", "rim 4"}), "the apex and rim vertex 4", "die Spitze und Randeckpunkt 4"},
        {questions::vertices({}), "no vertex", "kein Eckpunkt"},
        {questions::colour({162, 136, 87}), "(162, 136, 87)", "(162, 136, 87)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.value.in(Language::English), row.english);
        EXPECT_EQ(row.value.in(Language::German), row.german);
    }
    // Values are filled in by their number, in any order and more than once. {3} has no value here
    // and {x} is no number, and both stay as they are, which lets a caller notice a place that was
    // not filled.
    EXPECT_EQ(questions::filled({"{2} of {1}, {1} again, {3} and {x}", "{1}: {2}"}, {figure(1, 0), figure(2.5, 1)},
                                Language::English),
              "2.5 of 1, 1 again, {3} and {x}");
}

TEST(Questions, TheAddressOfAStateIsThePages)
{
    // Equal keys in a row are added up, so Right, Right becomes 2*Right and 10*Down, Down becomes
    // 11*Down. Empty keys are still written, while options are left out when there are none. In
    // the options a space becomes a plus sign and a comma becomes %2C.
    const struct {
        measures::Setting setting;
        Language language;
        const char* address;
    } rows[] = {
        {{{"15*Right"}, {}, 400, 300}, Language::English, "keys=15*Right&size=400x300&lang=en"},
        {{{}, {}, 400, 300}, Language::German, "keys=&size=400x300&lang=de"},
        {{{"Right", "Right", "10*Down", "Down"}, {}, 160, 120},
         Language::English,
         "keys=2*Right+11*Down&size=160x120&lang=en"},
        {{{"20*Down"}, {"--light-position", "-0.464,1,1.427"}, 400, 300},
         Language::German,
         "keys=20*Down&size=400x300&options=--light-position+-0.464%2C1%2C1.427&lang=de"},
        {{{"15*Right"}, {"--shading", "per-pixel", "--shininess", "80"}, 400, 300},
         Language::English,
         "keys=15*Right&size=400x300&options=--shading+per-pixel+--shininess+80&lang=en"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(questions::address(row.setting, row.language), row.address);
    // The page turns the scene with the arrow keys alone.
    EXPECT_THROW(questions::address({{"3*F1"}, {}, 400, 300}, Language::English), texts::Refusal);
    // A press count of zero is refused rather than dropped from the address.
    EXPECT_THROW(questions::address({{"0*Right"}, {}, 400, 300}, Language::English), texts::Refusal);
}

// A section's questions as the lesson's Markdown: one collapsed answer each, whose summary is the question (and a
// choice question's choices) and whose body is the model's answer, the sentence why and the live link.
TEST(Questions, ASectionPrintsAsTheLessonsAnswerBlocks)
{
    for (const Language language : texts::languages())
        for (const std::string& section : questions::sections()) {
            const std::string text = questions::markdown(section, language);
            std::string expected;
            // The blocks are expected in the order of the table, so moving a question there also
            // moves it in the lesson.
            for (const Question& q : questions::table()) {
                if (section != q.section)
                    continue;
                std::string choices;
                for (const auto& c : q.choices)
                    choices += (choices.empty() ? "" : "; ") + std::string(c.words.in(language));
                expected += "\n<details class=\"answer\">\n<summary>" + questions::questionIn(q, language)
                            + (choices.empty() ? "" : " " + texts::Message("lesson.choose", {choices}).in(language))
                            + "</summary>\n\n**" + texts::Message("lesson.answer").in(language) + ":** "
                            + questions::answerIn(q, language) + ". " + questions::whyIn(q, language) + " ["
                            + texts::Message("lesson.try-it-live").in(language) + "](web/index.html#"
                            + questions::address(q.shows, language) + ")\n</details>\n";
                // Filling leaves a place without a value as it was, so a brace left in the text
                // means that the answer supplies too few values for it.
                EXPECT_EQ(questions::questionIn(q, language).find('{'), std::string::npos) << q.id;
                EXPECT_EQ(questions::whyIn(q, language).find('{'), std::string::npos) << q.id;
            }
            // One more line break follows the last block.
            EXPECT_EQ(text, expected + "\n") << section;
        }
    EXPECT_EQ(questions::answerIn(questions::questionNamed("shininess-80-factor"), Language::German), "0,22");
    EXPECT_EQ(questions::answerIn(questions::questionNamed("next-vertex"), Language::German), "Randeckpunkt 5");
    // Caught by hand instead of with EXPECT_THROW because the message itself is compared; the
    // failure after the call reports the case in which nothing is thrown.
    try {
        questions::markdown("glossary", Language::German);
        ADD_FAILURE() << "a section without questions was printed";
    } catch (const texts::Refusal& refusal) {
        EXPECT_EQ(refusal.message().in(Language::German),
                  "keine Fragen beschließen den Abschnitt „glossary“ (litcone-questions --list nennt die Abschnitte, "
                  "die welche haben)");
    }
}

}  // namespace
