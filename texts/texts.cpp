/*
 * Builds the words a user reads from named catalogue rows, and writes that catalogue as JSON. A
 * Message checks its name against the row index when it is made, then finds the row again and
 * fills its {n} places each time it is shown. Each place asks its Argument for words in the same
 * language, and an Argument may hold a further Message, so the calls nest. The three exception
 * types carry a Message beside their English what(), from which messageIn makes the words in
 * another language.
 */
#include "texts/texts.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace texts {

namespace {

// Words a user gave that run past this many characters are shown by their
// start and their length: a value of 40,000 digits says nothing more.
constexpr std::size_t kLongestShown = 200;
constexpr std::size_t kShownStart = 64;

// The characters of UTF-8 text: bytes but for continuation bytes.
std::size_t characters(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string fixed(double value, int decimals)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    // The first call only measures; the extra byte takes the terminating null that the second call
    // writes, and pop_back drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    return text;
}

// Groups of three digits from the right, joined by a narrow no-break space,
// for five digits and more.
std::string grouped(const std::string& digits)
{
    if (digits.size() < 5)
        return digits;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits is left: in 20000 that is at i =
        // 2, giving 20 and 000.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += "\u202F";
        out += digits[i];
    }
    return out;
}

}  // namespace

const std::vector<Language>& languages()
{
    static const std::vector<Language> kLanguages{Language::English, Language::German};
    return kLanguages;
}

const char* codeOf(Language language)
{
    // A further Language needs its own case here and a place in languages(), or languageOf cannot
    // find it.
    return language == Language::German ? "de" : "en";
}

Language languageOf(const std::string& code)
{
    for (const Language language : languages())
        if (code == codeOf(language))
            return language;
    throw Refusal(Message("texts.not-a-language", {code}));
}

std::string number(double value, Language language)
{
    // NaN is unequal even to itself, so the read-back test below could never succeed for it.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return Message(value > 0 ? "texts.infinity" : "texts.minus-infinity").in(language);
    if (value == 0.0)
        value = 0.0;  // minus zero reads as zero
    std::string text;
    // Tries one more decimal until the text reads back as the same double: 0.25 fails as 0 and
    // 0.2, then stops at 0.25. The smallest doubles lie near 5e-324, so 400 decimals reach them
    // all.
    for (int decimals = 0; decimals <= 400; ++decimals) {
        text = fixed(value, decimals);
        if (std::strtod(text.c_str(), nullptr) == value)
            break;
    }
    if (language == Language::English)
        return text;
    const bool negative = text.front() == '-';
    const std::size_t point = text.find('.');
    // The sign is taken off before grouping, or -5100 would count as five characters and be split.
    // For -12345.5 the point is at 6, so five digits are taken from position 1.
    const std::string whole =
        text.substr(negative ? 1 : 0, point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
    return (negative ? "-" : "") + grouped(whole) + (point == std::string::npos ? "" : "," + text.substr(point + 1));
}

Argument::Argument(std::string words) : kind_(Kind::Words), words_(std::move(words)) { }

Argument::Argument(const char* words) : kind_(Kind::Words), words_(words) { }

Argument Argument::whole(const std::string& words)
{
    Argument argument(words);
    argument.kind_ = Kind::Whole;
    return argument;
}

Argument::Argument(double value) : kind_(Kind::Number), number_(value) { }

Argument::Argument(const Text& text) : kind_(Kind::Text), text_(text) { }

// Message is still incomplete where Argument is declared, so it is held by pointer; copies of the
// Argument share one constant Message.
Argument::Argument(const Message& message) : kind_(Kind::Message), message_(std::make_shared<Message>(message)) { }

std::string Argument::in(Language language) const
{
    switch (kind_) {
    case Kind::Words: {
        if (characters(words_) <= kLongestShown)
            return words_;
        std::size_t end = 0, shown = 0;
        for (; end < words_.size(); ++end) {
            const bool starts = (static_cast<unsigned char>(words_[end]) & 0xC0) != 0x80;
            // Stops at the first byte of the 65th character, not after 64 bytes, so no UTF-8
            // sequence is cut in two.
            if (starts && shown == kShownStart)
                break;
            shown += starts;
        }
        // The start is at most 64 characters long, so as an Argument it is returned unchanged and
        // the shortening does not repeat. The length goes in as a number, written the language's
        // way.
        return Message("texts.shortened", {words_.substr(0, end), static_cast<double>(characters(words_))})
            .in(language);
    }
    case Kind::Whole:
        return words_;
    case Kind::Number:
        return number(number_, language);
    case Kind::Text:
        return text_.in(language);
    case Kind::Message:
        return message_->in(language);
    }
    return "";
}

Message::Message(std::string name, std::vector<Argument> arguments)
    : name_(std::move(name)), arguments_(std::move(arguments))
{
    // Called only for its throw, so a wrong name fails where the message is made and not when it
    // is shown.
    textNamed(name_);
}

std::string Message::in(Language language) const
{
    const std::string text = textNamed(name_).in(language);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        const std::string index = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
        // A brace without a closing one, or around anything but digits, is copied as an ordinary
        // character.
        if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos) {
            out += text[i];
            continue;
        }
        const std::size_t n = std::stoul(index);
        if (n < 1 || n > arguments_.size())
            throw std::logic_error("the text " + name_ + " has no argument {" + index + "}");
        // The argument's words go straight to the output and are not scanned, so a {1} inside them
        // stays as it is.
        out += arguments_[n - 1].in(language);
        i = close;
    }
    return out;
}

// The base is initialised before message_, so the English is made before the message is moved
// from.
Refusal::Refusal(Message message) : std::invalid_argument(message.english()), message_(std::move(message)) { }

NoAnswer::NoAnswer(Message message) : std::domain_error(message.english()), message_(std::move(message)) { }

Failure::Failure(Message message) : std::runtime_error(message.english()), message_(std::move(message)) { }

std::string messageIn(const std::exception& error, Language language)
{
    if (const auto* refusal = dynamic_cast<const Refusal*>(&error))
        return refusal->message().in(language);
    if (const auto* noAnswer = dynamic_cast<const NoAnswer*>(&error))
        return noAnswer->message().in(language);
    if (const auto* failure = dynamic_cast<const Failure*>(&error))
        return failure->message().in(language);
    return error.what();
}

const Text& textNamed(const std::string& name)
{
    // Built once, on the first call. It keeps pointers into the rows, so the vector behind
    // catalogue() must neither change nor move afterwards.
    static const std::map<std::string, const Text*> kByName = [] {
        std::map<std::string, const Text*> byName;
        for (const Row& row : catalogue())
            if (!byName.emplace(row.name, &row.text).second)
                throw std::logic_error(std::string("two texts named ") + row.name);
        return byName;
    }();
    const auto found = kByName.find(name);
    if (found == kByName.end())
        throw std::logic_error("no text named " + name);
    return *found->second;
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: bytes of UTF-8 sequences would be negative
            // there and be escaped as control characters.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string wordsJson(Language language)
{
    std::string json = "{";
    for (const Row& row : catalogue())
        json += (json.size() > 1 ? "," : "") + jsonString(row.name) + ":" + jsonString(row.text.in(language));
    return json + "}";
}

std::string catalogueJson()
{
    std::string json = "{";
    // wordsJson already returns a JSON object, so only the language code is quoted.
    for (const Language language : languages())
        json += (json.size() > 1 ? "," : "") + jsonString(codeOf(language)) + ":" + wordsJson(language);
    return json + "}";
}

}  // namespace texts
