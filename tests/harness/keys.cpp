/*
 * Turns words such as Left or 10*Left into one key name per press, in the order given, and throws
 * std::invalid_argument at the first word it cannot accept.
 */
#include "keys.hpp"

#include <X11/Xlib.h>

#include <cctype>
#include <stdexcept>

namespace harness {

std::vector<std::string> expandKeyPresses(const std::vector<std::string>& words)
{
    std::vector<std::string> presses;
    for (const std::string& word : words) {
        std::string key = word;
        long count = 1;
        const auto star = word.find('*');
        if (star != std::string::npos) {
            const std::string digits = word.substr(0, star);
            key = word.substr(star + 1);
            // Six digits at most keep std::stol from overflowing.
            bool numeric = !digits.empty() && digits.size() <= 6;
            for (const char c : digits)
                numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
            // Zero marks a malformed count, so *Left, x*Left and 0*Left all fail the same check.
            count = numeric ? std::stol(digits) : 0;
            if (count < 1)
                throw std::invalid_argument("not a press count in \"" + word + "\": use N*KEY with N from 1");
        }
        // The key is empty after 3*, and a second star, as in 2*3*a, stays in it and matches no
        // keysym.
        if (key.empty() || XStringToKeysym(key.c_str()) == NoSymbol)
            throw std::invalid_argument("not an X key name: \"" + key + "\" (try Left, Right, Up, Down, F1, a)");
        presses.insert(presses.end(), static_cast<std::size_t>(count), key);
    }
    return presses;
}

} // namespace harness
