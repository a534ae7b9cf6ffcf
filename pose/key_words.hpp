// Presses written as words, as every tool and the web page's model take
// them: a key's name, or "15*Down" for fifteen presses of one key. Plain
// C++, with no X: which names are keys is the caller's to say.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pose {

// The most presses that a list of words may ask for: enough for a hundred
// full turns, few enough to finish within minutes.
constexpr std::size_t kMostPresses = 20000;

// Expands the words into one key name per press. `checkKey` throws
// std::invalid_argument for a name that is not a key; a count that is not
// a whole number from 1, or more than kMostPresses presses in all, are
// refused here, naming the word.
std::vector<std::string> expandPresses(const std::vector<std::string>& words,
                                       const std::function<void(const std::string&)>& checkKey);

}  // namespace pose
