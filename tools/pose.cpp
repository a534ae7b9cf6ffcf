/*
 * Turns command-line words into a pose and photographs the program in it. readSize and readKeys
 * fill the Pose; captureEvery starts the program on a virtual display, sizes its window, presses
 * the keys one by one and hands on pictures, and capture is its case of a single, final picture.
 */
#include "pose.hpp"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "keys.hpp"
#include "litcone.hpp"

namespace tools {

bool readSize(int argc, char** argv, int& i, Pose& pose)
{
    std::string text;
    try {
        if (!readOption(argc, argv, i, "size", text))
            return false;
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("--size needs a value such as 640x480");
    }
    std::smatch parts;
    // The whole text has to match and neither side may start with 0, so "0x480" and "640x480px"
    // are refused.
    if (!std::regex_match(text, parts, std::regex("([1-9][0-9]*)x([1-9][0-9]*)")))
        throw std::invalid_argument("not a window size: \"" + text + "\" (use WIDTHxHEIGHT, such as 640x480)");
    // The length is tested first, so that std::stoi sees at most four digits and cannot overflow.
    // The pose is written only after both sides pass.
    if (parts[1].length() > 4 || parts[2].length() > 4 || std::stoi(parts[1]) > kLargestSide
        || std::stoi(parts[2]) > kLargestSide)
        throw std::invalid_argument("window size too large: \"" + text + "\" (at most " + std::to_string(kLargestSide)
                                    + "x" + std::to_string(kLargestSide) + ")");
    pose.width = std::stoi(parts[1]);
    pose.height = std::stoi(parts[2]);
    return true;
}

void readKeys(const std::vector<std::string>& words, Pose& pose)
{
    for (const std::string& word : words) {
        if (word.rfind("--", 0) == 0)
            throw std::invalid_argument("unknown option: \"" + word + "\"");
    }
    pose.keys = harness::expandKeyPresses(words);
    pose.words = words;
}

harness::Image capture(const Pose& pose, const model::Variant& variant)
{
    harness::Image picture;
    // With 0 presses the callback runs once, after the last key.
    captureEvery(pose, 0, variant, [&](const harness::Image& taken) { picture = taken; });
    return picture;
}

void captureEvery(const Pose& pose, int presses, const model::Variant& variant,
                  const std::function<void(const harness::Image&)>& take)
{
    // Checked before a display or a process is started.
    if (!model::glCanDraw(variant))
        throw std::logic_error("GL 1.x cannot draw this variant");
    // The screen leaves room for the window at its place (30, 30).
    harness::VirtualDisplay display(std::max(1280, pose.width + 64), std::max(1024, pose.height + 64));
    harness::Launch launch;
    if (!isProgramScene(variant)) {
        launch.executable = LITCONE_VARIANT_EXECUTABLE;
        launch.environment["LITCONE_VARIANT"] = variantSetting(variant);
    }
    harness::Litcone litcone(display, launch);
    if (pose.width != 800 || pose.height != 600)
        litcone.resize(pose.width, pose.height);
    if (presses > 0)
        take(litcone.capture());
    std::size_t pressed = 0;
    for (const std::string& key : pose.keys) {
        litcone.pressAll({key});
        ++pressed;
        if (presses > 0 && pressed % static_cast<std::size_t>(presses) == 0)
            take(litcone.capture());
    }
    // Skips the last picture if the loop has just taken it. With presses of 2, five keys give
    // pictures after 0, 2, 4 and 5 presses, four keys after 0, 2 and 4. Testing for 0 first avoids
    // a division by zero.
    if (presses == 0 || pressed % static_cast<std::size_t>(presses) != 0)
        take(litcone.capture());
}

} // namespace tools
