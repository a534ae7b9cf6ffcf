#include "keys.hpp"

#include <X11/Xlib.h>

#include <cctype>
#include <set>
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
            bool numeric = !digits.empty() && digits.size() <= 6;
            for (const char c : digits)
                numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
            count = numeric ? std::stol(digits) : 0;
            if (count < 1)
                throw std::invalid_argument("not a press count in \"" + word + "\": use N*KEY with N from 1");
        }
        if (key.empty() || XStringToKeysym(key.c_str()) == NoSymbol)
            throw std::invalid_argument("not an X key name: \"" + key + "\" (try Left, Right, Up, Down, F1, a)");
        presses.insert(presses.end(), static_cast<std::size_t>(count), key);
    }
    return presses;
}

bool isGlutSpecialKey(const std::string& key)
{
    static const std::set<std::string> special{
        "F1",   "F2",  "F3",    "F4",    "F5",      "F6",   "F7",        "F8",   "F9",  "F10", "F11",
        "F12",  "Left", "Up",   "Right", "Down",    "Prior", "Page_Up",  "Next", "Page_Down",
        "Home", "End",  "Insert"};
    return special.count(key) > 0;
}

} // namespace harness
