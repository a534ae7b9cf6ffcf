// The words of a command line as every tool reads them: an option's value,
// given as "--NAME VALUE" or "--NAME=VALUE", and a whole number within
// limits. Plain C++, with no X.
#pragma once

#include <string>

namespace options {

// The value of "--NAME VALUE" or "--NAME=VALUE" at argv[i], moving i past
// it; false if the word is not that option. Throws std::invalid_argument
// if the value is missing.
bool readOption(int argc, char** argv, int& i, const std::string& name, std::string& value);

// A whole number from low to high, as the value of the named option.
int readNumber(const std::string& option, const std::string& text, int low, int high);

}  // namespace options
