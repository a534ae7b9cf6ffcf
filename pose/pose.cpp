#include "pose/pose.hpp"

#include <regex>
#include <stdexcept>

#include "options/command_line.hpp"

namespace pose {

bool readSize(int argc, char** argv, int& i, Pose& pose)
{
    std::string text;
    try {
        if (!options::readOption(argc, argv, i, "size", text))
            return false;
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("--size needs a value such as 640x480");
    }
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex("([1-9][0-9]*)x([1-9][0-9]*)")))
        throw std::invalid_argument("not a window size: \"" + text + "\" (use WIDTHxHEIGHT, such as 640x480)");
    if (parts[1].length() > 4 || parts[2].length() > 4 || std::stoi(parts[1]) > kLargestSide
        || std::stoi(parts[2]) > kLargestSide)
        throw std::invalid_argument("window size too large: \"" + text + "\" (at most " + std::to_string(kLargestSide)
                                    + "x" + std::to_string(kLargestSide) + ")");
    pose.width = std::stoi(parts[1]);
    pose.height = std::stoi(parts[2]);
    return true;
}

}  // namespace pose
