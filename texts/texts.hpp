// Every word a user reads, in English and in German, side by side: the tools'
// messages, the page's own words and the lesson's generated words, each a
// row with a name. A message is a name and its arguments, made into either
// language when it is shown: the words a user gave stay as they were given,
// numbers are written as the language writes them. The tools print English;
// the page asks for its language. Plain C++, with no X.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace texts {

enum class Language { English, German };

// English, the tools' own, and German, the language of the window's title.
const std::vector<Language>& languages();
// "en" or "de".
const char* codeOf(Language language);
// The language of the code "en" or "de"; throws Refusal for any other.
Language languageOf(const std::string& code);

// One text in both languages.
struct Text {
    const char* en;
    const char* de;

    const char* in(Language language) const { return language == Language::German ? de : en; }
};

// A number as the language writes it, with the fewest decimals that read
// back as the very same double, never with an exponent: 0.000001, 12.345678.
// German writes a decimal comma and groups five digits and more before it
// with a narrow no-break space (20 000, but 5100). Minus zero is 0.
std::string number(double value, Language language = Language::English);

class Message;

// A part of a message: words as a user or a tool gave them (an option, a
// value; shown by their start and length when they run past a line), a
// number, a text in both languages, or a message of its own.
class Argument {
public:
    Argument(std::string words);
    Argument(const char* words);
    // Words shown whole however long they are, where every character
    // counts: a path, what a program wrote, the system's reason.
    static Argument whole(const std::string& words);
    Argument(double value);
    Argument(int value) : Argument(static_cast<double>(value)) { }
    Argument(long value) : Argument(static_cast<double>(value)) { }
    Argument(unsigned long value) : Argument(static_cast<double>(value)) { }
    Argument(const Text& text);
    Argument(const Message& message);

    std::string in(Language language) const;

private:
    enum class Kind { Words, Whole, Number, Text, Message } kind_;
    std::string words_;
    double number_ = 0;
    Text text_{"", ""};
    std::shared_ptr<const Message> message_;
};

// A row of the catalogue by its name, with its arguments: {1} in the row's
// text stands for the first, {2} for the second, in either language.
class Message {
public:
    // Throws std::logic_error for a name that has no row.
    explicit Message(std::string name, std::vector<Argument> arguments = {});

    const std::string& name() const { return name_; }
    std::string in(Language language) const;
    std::string english() const { return in(Language::English); }

private:
    std::string name_;
    std::vector<Argument> arguments_;
};

// An input refused, with its message; what() is the English, as the tools
// print it.
class Refusal : public std::invalid_argument {
public:
    explicit Refusal(Message message);
    const Message& message() const { return message_; }

private:
    Message message_;
};

// A scene the lighting equation has no answer for, such as the light at a
// vertex: refused like a value that cannot be taken.
class NoAnswer : public std::domain_error {
public:
    explicit NoAnswer(Message message);
    const Message& message() const { return message_; }

private:
    Message message_;
};

// A step that failed for a reason outside the input (a write, a program
// that did not start, a library that gave up), with its message.
class Failure : public std::runtime_error {
public:
    explicit Failure(Message message);
    const Message& message() const { return message_; }

private:
    Message message_;
};

// What the error says in the language: its message if it carries one (a
// Refusal, a NoAnswer or a Failure), else what() as it is.
std::string messageIn(const std::exception& error, Language language);

// A named row of the catalogue.
struct Row {
    const char* name;
    Text text;
};
const std::vector<Row>& catalogue();
// The row of that name; throws std::logic_error if there is none.
const Text& textNamed(const std::string& name);

// The catalogue as JSON, {"en": {NAME: TEXT, ...}, "de": {...}}, and one
// language's words alone, {NAME: TEXT, ...}: the texts with {1}, {2} where
// their arguments go.
std::string catalogueJson();
std::string wordsJson(Language language);

// A JSON string: the text in quotes, with quotes, backslashes and control
// characters escaped.
std::string jsonString(const std::string& text);

}  // namespace texts
