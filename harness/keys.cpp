/*
 * Checks key names against Xlib and the virtual display's keyboard. expandKeyPresses hands
 * pose::expandPresses a check that throws for a bad name, and areKeyPresses turns that refusal
 * into false. isGlutSpecialKey stands apart, comparing the spelling alone with its own list.
 */
#include "harness/keys.hpp"

#include <X11/Xlib.h>

#include <set>
#include <stdexcept>

#include "texts/texts.hpp"

namespace harness {

namespace {

// The keys of the virtual display's keyboard (Xvfb's default US layout)
// that a pose may press: every printable ASCII character, and these.
bool onTheVirtualKeyboard(KeySym keysym)
{
    static const std::set<std::string> named{
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Left", "Up", "Right", "Down",
        "Prior", "Page_Up", "Next", "Page_Down", "Home", "End", "Insert", "Delete", "Escape", "Return", "Tab",
        "BackSpace", "space", "Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R"};
    // Keysyms here equal the ASCII codes: "a" is 0x61 and passes, while "Left" is 0xff51 and needs
    // the list.
    if (keysym >= 0x20 && keysym <= 0x7e)
        return true;
    // Prior and Page_Up share one keysym and Xlib picks the name returned, so the list holds both.
    const char* name = XKeysymToString(keysym);
    return name && named.count(name) > 0;
}

} // namespace

std::vector<std::string> expandKeyPresses(const std::vector<std::string>& words)
{
    return pose::expandPresses(words, [](const std::string& key) {
        const KeySym keysym = key.empty() ? NoSymbol : XStringToKeysym(key.c_str());
        if (keysym == NoSymbol)
            throw texts::Refusal(texts::Message("keys.not-x-name", {key}));
        if (!onTheVirtualKeyboard(keysym))
            throw texts::Refusal(texts::Message("keys.not-on-the-keyboard", {key}));
    });
}

bool areKeyPresses(const std::vector<std::string>& words)
{
    try {
        expandKeyPresses(words);
        // An empty list is not key presses, even if expanding it throws nothing.
        return !words.empty();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

bool isGlutSpecialKey(const std::string& key)
{
    // Litcone::pressAll waits for a frame only after these keys.
    static const std::set<std::string> special{
        "F1",   "F2",  "F3",    "F4",    "F5",      "F6",   "F7",        "F8",   "F9",  "F10", "F11",
        "F12",  "Left", "Up",   "Right", "Down",    "Prior", "Page_Up",  "Next", "Page_Down",
        "Home", "End",  "Insert"};
    return special.count(key) > 0;
}

} // namespace harness
