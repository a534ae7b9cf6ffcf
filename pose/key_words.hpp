// Presses written as words, as every tool and the web page's model take
// them: a key's name, or "15*Down" for fifteen presses of one key. Plain
// C++, with no X: which names are keys is the caller's to say.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "texts/texts.hpp"

namespace pose {

// The most presses that a list of words may ask for: 111 full turns and a
// little more, few enough to finish within minutes.
constexpr std::size_t kMostPresses = 20000;
// A full turn about one of the screen's axes: 180 presses of 2 degrees.
constexpr std::size_t kPressesInATurn = 180;

// Throws texts::Refusal for a name that is not a key.
using KeyCheck = std::function<void(const std::string&)>;

// One word: its key, pressed `count` times.
struct PressWord {
    std::string key;
    std::size_t count = 1;
};

// Reads "KEY" or "N*KEY", N a whole number from 1 (leading zeros are not
// significant), character by character. Throws texts::Refusal naming the
// word for a count that is not one or asks for more than kMostPresses, and
// whatever `checkKey` throws for its key.
PressWord readPressWord(const std::string& word, const KeyCheck& checkKey);

// Expands the words into one key name per press, refusing the first word
// that readPressWord refuses or that brings the presses past kMostPresses in
// all.
std::vector<std::string> expandPresses(const std::vector<std::string>& words, const KeyCheck& checkKey);

// The same for a reader that goes on past a word it cannot take: the presses
// of the words taken, and for each word left out, why.
struct Presses {
    std::vector<std::string> presses;
    std::vector<texts::Message> dropped;
};
Presses readPresses(const std::vector<std::string>& words, const KeyCheck& checkKey);

}  // namespace pose
