// The questions written out: their values in either language, the answers, a student's answer read and checked,
// the page's address of a state, and a section's questions as the lesson's Markdown.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "options/variant_options.hpp"
#include "pose/key_words.hpp"
#include "questions/questions.hpp"

namespace questions {

namespace {

using texts::Language;
using texts::Message;

// The minus sign, U+2212, which German typography writes (the lesson's German does).
constexpr const char* kMinus = "\xE2\x88\x92";

// The limit is half of the last decimal written: with 2 decimals it is 0.005, so -0.004 comes out
// as 0.00 and not as -0.00.
std::string fixed(double value, int decimals)
{
    // snprintf cuts a longer result off at 63 characters instead of running past the buffer.
    char text[64];
    // A value that rounds to zero is written without a sign.
    const double limit = 0.5 * std::pow(10.0, -decimals);
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value) < limit ? 0.0 : value);
    return text;
}

// English groups the thousands of four digits and more with commas, as the lesson does (1,682); German leaves four
// digits whole and groups five and more with a narrow no-break space (texts::number's way: 5100, 13 678).
std::string numberIn(double value, int decimals, Language language)
{
    // Rounding comes first and the grouping works on the rounded digits, so 999.6 without decimals
    // becomes 1000 and then 1,000 in English.
    std::string text = fixed(value, decimals);
    const bool negative = text.front() == '-';
    // The sign comes off before the digits are counted; left in, it would shift the places of the
    // commas.
    if (negative)
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point), part = point == std::string::npos ? "" : text.substr(point + 1);
    // Only the whole part goes back through a double; the decimals are appended as fixed wrote
    // them, so they are not rounded a second time. The sign is put on separately, which keeps it
    // for -0.5, whose whole part is just 0.
    if (language == Language::German)
        return (negative ? kMinus : "") + texts::number(std::stod(whole), language) + (part.empty() ? "" : "," + part);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before a digit when the digits from there to the end are a multiple of
        // three: in 13678 that is i = 2, with 3 digits left, which gives 13,678.
        if (i > 0 && whole.size() >= 4 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + (part.empty() ? "" : "." + part);
}

// "rim 4" is rim vertex 4; "apex" the apex.
bool isRim(const std::string& name)
{
    return name.rfind("rim ", 0) == 0;
}

// Names that are not rim vertices come first, whatever their place in the list, and all rim
// vertices are gathered into one last part: rim 4, apex, rim 5 reads as the apex, then rim
// vertices 4 and 5.
std::string verticesIn(const std::vector<std::string>& names, Language language)
{
    std::vector<std::string> rims, others;
    for (const std::string& name : names)
        (isRim(name) ? rims : others).push_back(name);
    std::vector<Message> parts;
    for (const std::string& name : others)
        parts.push_back(name == "apex" ? Message("question.the-apex") : model::vertexLabel(name));
    if (rims.size() == 1) {
        parts.push_back(Message("question.rim-vertex", {rims.front().substr(4)}));
    } else if (!rims.empty()) {
        // The last number stays out of the comma list because question.and joins it: rims 1, 2 and
        // 3 pass "1, 2" and "3".
        std::string numbers;
        for (std::size_t i = 0; i + 1 < rims.size(); ++i)
            numbers += (i ? ", " : "") + rims[i].substr(4);
        parts.push_back(Message("question.rim-vertices", {Message("question.and", {numbers, rims.back().substr(4)})}));
    }
    if (parts.empty())
        return Message("question.no-vertex").in(language);
    // The parts are joined in the same way as the rim numbers. A single part leaves this string
    // empty and is returned without the joining message.
    std::string first;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        first += (i ? ", " : "") + parts[i].in(language);
    return parts.size() == 1 ? parts.front().in(language) : Message("question.and", {first, parts.back()}).in(language);
}

// The decimals of a number as written: "0.22" has 2.
int decimalsIn(const std::string& written)
{
    const std::size_t point = written.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(written.size() - point - 1);
}

// The closing vertex of the fan, rim N of N segments, is rim vertex 0 again: a click on either is the same vertex.
std::string sameVertex(const std::string& name, const measures::Setting& setting)
{
    // The number of segments follows from the setting's options, so the name that closes the fan
    // does too: with 10 segments, "rim 10" becomes "rim 0" and "rim 9" stays as it is.
    const int segments = options::variantOf(setting.options).segments;
    return name == "rim " + std::to_string(segments) ? "rim 0" : name;
}

// An address part as the page's URLSearchParams writes it: letters, digits and *-._ as they are, a space as +.
std::string formEncoded(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char can have for bytes above
        // 127. The unsigned value also keeps the escape at two hex digits, as in %C3.
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for the percent sign, two hex digits and the closing null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(u));
            out += escaped;
        }
    }
    return out;
}

}  // namespace

// Reads a number typed with either decimal mark, so 0,22 and 0.22 are the same. Whatever is not a
// plain decimal number gives NaN, which accepts turns down.
double typedNumber(std::string text)
{
    const auto first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    // Empty or blank text ends here, so the text.front() below has a character to look at.
    if (first == std::string::npos)
        return std::nan("");
    text = text.substr(first, last - first + 1);
    // The typographic minus takes three bytes in UTF-8, hence the 3; strtod knows only the ASCII
    // hyphen.
    if (text.rfind(kMinus, 0) == 0)
        text.replace(0, 3, "-");
    std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t digits = text.front() == '-' ? 1 : 0;
    bool point = false, any = false;
    // Only digits and one point may follow the sign. This keeps out forms that strtod itself would
    // take, such as 1e5, 0x10 or inf, and text with a second mark, such as 1,234.5.
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (text[i] == '.' && !point)
            point = true;
        else if (text[i] >= '0' && text[i] <= '9')
            any = true;
        else
            return std::nan("");
    }
    // At least one digit is needed: ".5" and "5." are numbers, while "." and "-" are not.
    return any ? std::strtod(text.c_str(), nullptr) : std::nan("");
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Vertex:
        return "vertex";
    case Kind::Choice:
        return "choice";
    case Kind::Number:
        break;
    }
    return "number";
}

// The kind decides which fields are read; the others are ignored. A colour reads the same in both
// languages.
std::string Value::in(Language language) const
{
    switch (kind) {
    case Kind::Number:
        return numberIn(number, decimals, language);
    case Kind::Vertices:
        return verticesIn(vertices, language);
    case Kind::Colour:
        break;
    }
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ")";
}

// Unlike vertices and colour, this sets no kind and relies on the one a fresh Value starts with.
Value figure(double number, int decimals)
{
    Value v;
    v.number = number;
    v.decimals = decimals;
    return v;
}

Value vertex(const std::string& name)
{
    return vertices({name});
}

Value vertices(std::vector<std::string> names)
{
    Value v;
    v.kind = Value::Kind::Vertices;
    v.vertices = std::move(names);
    return v;
}

Value colour(picture::Rgb rgb)
{
    Value v;
    v.kind = Value::Kind::Colour;
    v.colour = rgb;
    return v;
}

// Replaces the places {1} to {9} by the values, counted from 1. The text is read once from left to
// right, so braces inside a value put in are not filled again.
std::string filled(const texts::Text& text, const std::vector<Value>& values, Language language)
{
    const std::string words = text.in(language);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool place = words[i] == '{' && i + 2 < words.size() && words[i + 2] == '}' && words[i + 1] >= '1'
                           && words[i + 1] <= '9';
        const std::size_t n = place ? static_cast<std::size_t>(words[i + 1] - '0') : 0;
        // A place without a value stays in the text as written: with one value, {2} is copied
        // character by character.
        if (place && n <= values.size()) {
            out += values[n - 1].in(language);
            // Skips the digit and the closing brace; the loop's own step passes the opening one.
            i += 2;
        } else {
            out += words[i];
        }
    }
    return out;
}

// Each answer is computed at the first call and kept by the question's id, so ids must be unique:
// two questions with one id would share an answer. The returned reference stays valid because a
// std::map does not move its entries when others are added.
const Answer& answerOf(const Question& question)
{
    static std::map<std::string, Answer> computed;
    const auto found = computed.find(question.id);
    if (found != computed.end())
        return found->second;
    return computed.emplace(question.id, question.compute(question)).first->second;
}

// The answer is shown as precisely as the question has it written: with "0.22" written, a computed
// 0.2187 is shown as 0.22.
int decimalsOf(const Question& question)
{
    return decimalsIn(question.written);
}

// The places here count through the answer's given values, while whyIn counts through its why
// values, so {1} can stand for different things in the two texts.
std::string questionIn(const Question& question, Language language)
{
    return filled(question.question, answerOf(question).given, language);
}

std::string whyIn(const Question& question, Language language)
{
    return filled(question.why, answerOf(question).why, language);
}

std::string answerIn(const Question& question, Language language)
{
    const Answer& answer = answerOf(question);
    switch (question.kind) {
    case Kind::Vertex:
        return verticesIn({answer.word}, language);
    case Kind::Choice:
        for (const Choice& choice : question.choices)
            if (answer.word == choice.token)
                return choice.words.in(language);
        // A word that matches no choice's token is shown as it is.
        return answer.word;
    case Kind::Number:
        break;
    }
    return numberIn(answer.number, decimalsOf(question), language);
}

bool accepts(const Question& question, const std::string& given)
{
    const Answer& answer = answerOf(question);
    switch (question.kind) {
    case Kind::Vertex:
        // Both sides are normalised, so it does not matter whether the click or the answer names
        // the closing vertex.
        return sameVertex(given, question.asked) == sameVertex(answer.word, question.asked);
    case Kind::Choice:
        // The token is compared, not the words shown, so the check does not depend on the
        // language.
        return given == answer.word;
    case Kind::Number:
        break;
    }
    const double number = typedNumber(given);
    // The small extra lets an answer on the very edge through: 0.23 - 0.22 in doubles is slightly
    // more than 0.01 and would miss a tolerance of 0.01.
    return std::isfinite(number) && std::abs(number - answer.number) <= answer.tolerance + 1e-9;
}

// A key name other than the four arrows throws a Refusal, which keysOf and address pass on to
// their callers.
std::vector<std::string> pressesOf(const measures::Setting& setting)
{
    return pose::expandPresses(setting.keys, [](const std::string& key) {
        if (key != "Left" && key != "Right" && key != "Up" && key != "Down")
            throw texts::Refusal(Message("keys.not-an-arrow", {key}));
    });
}

// Expands the presses and then counts runs again, so different spellings of the same presses give
// the same text: Left, Left, Up becomes "2*Left Up".
std::string keysOf(const measures::Setting& setting)
{
    const std::vector<std::string> presses = pressesOf(setting);
    std::string out;
    for (std::size_t i = 0; i < presses.size();) {
        std::size_t j = i;
        // At least the press at i itself matches, so j ends beyond i and the outer loop, which has
        // no step of its own, moves on.
        while (j < presses.size() && presses[j] == presses[i])
            ++j;
        out += (out.empty() ? "" : " ") + (j - i == 1 ? presses[i] : std::to_string(j - i) + "*" + presses[i]);
        i = j;
    }
    return out;
}

std::string optionsOf(const measures::Setting& setting)
{
    std::string out;
    for (const std::string& word : setting.options)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// The keys part is written even when there are no presses, the options part only when there are
// options. For 20 presses down it starts keys=20*Down&size=, and an option's space becomes a plus.
std::string address(const measures::Setting& setting, Language language)
{
    const std::string options = optionsOf(setting);
    return "keys=" + formEncoded(keysOf(setting)) + "&size=" + std::to_string(setting.width) + "x"
           + std::to_string(setting.height) + (options.empty() ? "" : "&options=" + formEncoded(options))
           + "&lang=" + texts::codeOf(language);
}

std::string markdown(const std::string& section, Language language)
{
    std::string out;
    for (const Question& q : table()) {
        if (section != q.section)
            continue;
        std::string summary = questionIn(q, language);
        if (q.kind == Kind::Choice) {
            std::string choices;
            for (const Choice& choice : q.choices)
                choices += (choices.empty() ? "" : "; ") + std::string(choice.words.in(language));
            summary += " " + Message("lesson.choose", {choices}).in(language);
        }
        // The blank line after the summary ends the HTML block, so that Markdown renders the bold
        // text and the link that follow.
        out += "\n<details class=\"answer\">\n<summary>" + summary + "</summary>\n\n**"
               + Message("lesson.answer").in(language) + ":** " + answerIn(q, language) + ". " + whyIn(q, language)
               + " [" + Message("lesson.try-it-live").in(language) + "](web/index.html#" + address(q.shows, language)
               + ")\n</details>\n";
    }
    // Each question found adds text, so an empty result means that the section has none, and it is
    // refused rather than returned empty.
    if (out.empty())
        throw texts::Refusal(Message("question.no-section", {section}));
    return out + "\n";
}

}  // namespace questions
