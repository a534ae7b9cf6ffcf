/*
 * Picks an option's value out of argv and turns digits into a bounded int, refusing with a message
 * what does not fit.
 */
#include "options/command_line.hpp"

#include "texts/texts.hpp"

namespace options {

bool readOption(int argc, char** argv, int& i, const std::string& name, std::string& value)
{
    const std::string word = argv[i];
    const std::string option = "--" + name;
    if (word == option) {
        // The two-word form leaves i on the value, so the caller's own ++i reaches the next word.
        if (i + 1 == argc)
            throw texts::Refusal(texts::Message("option.needs-value", {option}));
        value = argv[++i];
        return true;
    }
    // Matching up to the '=' keeps --light-w from taking --light-wide=1; an empty value passes
    // here.
    if (word.rfind(option + "=", 0) == 0) {
        value = word.substr(option.size() + 1);
        return true;
    }
    return false;
}

bool isDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string significantDigits(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

int readNumber(const std::string& option, const std::string& text, int low, int high)
{
    const texts::Message range("number.whole-range", {low, high});
    const bool negative = !text.empty() && text.front() == '-';
    const std::string digits = text.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    // 2.5 is refused as not whole; 2. and .5 fall through to not-a-number, since isDigits rejects
    // an empty part.
    if (point != std::string::npos && isDigits(digits.substr(0, point)) && isDigits(digits.substr(point + 1)))
        throw texts::Refusal(texts::Message("number.not-whole", {option, text, range}));
    if (!isDigits(digits))
        throw texts::Refusal(texts::Message("number.not-a-number", {option, text, range}));
    // Digits beyond any limit are out of range, not a number too big to read.
    const std::string significant = significantDigits(digits);
    long long value = 0;
    // Nine digits cannot overflow; more become ten billion, outside a 32-bit int, so 0007 reads as
    // 7 and a ten-digit number is out of range.
    if (significant.size() <= 9)
        for (const char c : significant)
            value = 10 * value + (c - '0');
    else
        value = 10'000'000'000LL;
    value = negative ? -value : value;
    if (value < low || value > high)
        throw texts::Refusal(texts::Message("number.out-of-range", {option, text, range}));
    return static_cast<int>(value);
}

}  // namespace options
