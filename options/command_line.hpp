// The words of a command line as every tool reads them: an option's value,
// given as "--NAME VALUE" or "--NAME=VALUE", and a whole number within
// limits, read character by character (a value of any length is refused
// with a message, never by running out of stack). Plain C++, with no X.
#pragma once

#include <string>

namespace options {

// The value of "--NAME VALUE" or "--NAME=VALUE" at argv[i], moving i past
// it; false if the word is not that option. Throws texts::Refusal if the
// value is missing.
bool readOption(int argc, char** argv, int& i, const std::string& name, std::string& value);

// Whether the text is one or more of the digits 0 to 9.
bool isDigits(const std::string& text);
// The digits without their leading zeros, which are not significant ("0"
// for zeros alone).
std::string significantDigits(const std::string& digits);

// A whole number from low to high, as the value of the named option:
// digits, with a minus before them for a negative one; leading zeros are
// not significant. Throws texts::Refusal naming the option and the range.
int readNumber(const std::string& option, const std::string& text, int low, int high);

}  // namespace options
