// Key presses written the way a person names them: X key names such as
// "Left", "F1" or "a", and "15*Down" for fifteen presses of one key.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pose/key_words.hpp"

namespace harness {

// Expands the words into one key name per press. Throws texts::Refusal
// (a std::invalid_argument) naming the word that is not a key or a count, a
// key that the virtual display's keyboard does not have, or more presses
// than pose::kMostPresses.
std::vector<std::string> expandKeyPresses(const std::vector<std::string>& words);

// Whether the words are key presses (as expandKeyPresses takes them).
bool areKeyPresses(const std::vector<std::string>& words);

// Whether GLUT hands this key to the special-key callback (function, arrow
// and navigation keys) rather than to the character-key callback.
bool isGlutSpecialKey(const std::string& key);

} // namespace harness
