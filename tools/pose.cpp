#include "pose.hpp"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "keys.hpp"
#include "litcone.hpp"

namespace tools {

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
    if (!std::regex_match(text, parts, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})")))
        throw std::invalid_argument("not a window size: \"" + text + "\" (use WIDTHxHEIGHT, such as 640x480)");
    pose.width = std::stoi(parts[1]);
    pose.height = std::stoi(parts[2]);
    if (pose.width > 4000 || pose.height > 4000)
        throw std::invalid_argument("window size too large: \"" + text + "\" (at most 4000x4000)");
    return true;
}

bool readVariant(int argc, char** argv, int& i, model::Variant& variant)
{
    std::string value;
    if (readOption(argc, argv, i, "normals", value)) {
        if (value != "45" && value != "slant")
            throw std::invalid_argument("not a kind of normals: \"" + value + "\" (use 45 or slant)");
        variant.normals = value == "slant" ? model::Normals::Slant : model::Normals::FortyFive;
    } else if (readOption(argc, argv, i, "shading", value)) {
        if (value == "gouraud")
            variant.shading = model::Shading::Gouraud;
        else if (value == "flat")
            variant.shading = model::Shading::Flat;
        else if (value == "per-pixel")
            variant.shading = model::Shading::PerPixel;
        else
            throw std::invalid_argument("not a kind of shading: \"" + value + "\" (use gouraud, flat or per-pixel)");
    } else if (readOption(argc, argv, i, "shininess", value)) {
        // GL takes shininess from 0 to 128.
        variant.shininess = readNumber("--shininess", value, 0, 128);
    } else if (readOption(argc, argv, i, "segments", value)) {
        variant.segments = readNumber("--segments", value, 3, 360);
    } else {
        return false;
    }
    return true;
}

bool isProgramScene(const model::Variant& variant)
{
    const model::Variant program;
    return variant.normals == program.normals && variant.shading == program.shading
           && variant.shininess == program.shininess && variant.segments == program.segments;
}

int readNumber(const std::string& option, const std::string& text, int low, int high)
{
    const std::string range = " (a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ")";
    if (!std::regex_match(text, std::regex("[0-9]{1,6}")))
        throw std::invalid_argument("not a number for " + option + ": \"" + text + "\"" + range);
    const int number = std::stoi(text);
    if (number < low || number > high)
        throw std::invalid_argument("out of range for " + option + ": " + text + range);
    return number;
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

harness::Image capture(const Pose& pose)
{
    return captureEvery(pose, 0).back();
}

std::vector<harness::Image> captureEvery(const Pose& pose, int presses)
{
    // The screen leaves room for the window at its place (30, 30).
    harness::VirtualDisplay display(std::max(1280, pose.width + 64), std::max(1024, pose.height + 64));
    harness::Litcone litcone(display);
    if (pose.width != 800 || pose.height != 600)
        litcone.resize(pose.width, pose.height);
    std::vector<harness::Image> pictures;
    if (presses > 0)
        pictures.push_back(litcone.capture());
    std::size_t pressed = 0;
    for (const std::string& key : pose.keys) {
        litcone.pressAll({key});
        ++pressed;
        if (presses > 0 && pressed % static_cast<std::size_t>(presses) == 0)
            pictures.push_back(litcone.capture());
    }
    if (presses == 0 || pressed % static_cast<std::size_t>(presses) != 0)
        pictures.push_back(litcone.capture());
    return pictures;
}

} // namespace tools
