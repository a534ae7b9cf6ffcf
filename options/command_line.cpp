#include "options/command_line.hpp"

#include <algorithm>
#include <climits>
#include <regex>
#include <stdexcept>

namespace options {

bool readOption(int argc, char** argv, int& i, const std::string& name, std::string& value)
{
    const std::string word = argv[i];
    const std::string option = "--" + name;
    if (word == option) {
        if (i + 1 == argc)
            throw std::invalid_argument(option + " needs a value");
        value = argv[++i];
        return true;
    }
    if (word.rfind(option + "=", 0) == 0) {
        value = word.substr(option.size() + 1);
        return true;
    }
    return false;
}

int readNumber(const std::string& option, const std::string& text, int low, int high)
{
    const std::string range = " (a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ")";
    if (std::regex_match(text, std::regex("-?[0-9]+\\.[0-9]+")))
        throw std::invalid_argument("not a whole number for " + option + ": " + text + range);
    if (!std::regex_match(text, std::regex("-?[0-9]+")))
        throw std::invalid_argument("not a number for " + option + ": \"" + text + "\"" + range);
    // Digits beyond any limit are out of range, not a number too big to read.
    const bool negative = text.front() == '-';
    const std::string digits = text.substr(negative ? 1 : 0);
    const std::size_t significant = digits.size() - std::min(digits.size(), digits.find_first_not_of('0'));
    const int value = significant > 9 ? (negative ? INT_MIN : INT_MAX) : std::stoi(text);
    if (value < low || value > high)
        throw std::invalid_argument("out of range for " + option + ": " + text + range);
    return value;
}

}  // namespace options
