/*
 * Reads a window size such as 640x480, from plain text or from the --size option. readSize takes
 * the option's value and passes it to sizeOf, which checks both sides; the pose changes only after
 * both have passed.
 */
#include "pose/pose.hpp"

#include "options/command_line.hpp"
#include "texts/texts.hpp"

namespace pose {

Size sizeOf(const std::string& text)
{
    const std::size_t x = text.find('x');
    // Without an x the second side is empty, and the text is refused as not a size.
    const std::string sides[] = {text.substr(0, x), x == std::string::npos ? "" : text.substr(x + 1)};
    Size size;
    int* const values[] = {&size.width, &size.height};
    bool tooLarge = false;
    for (int s = 0; s < 2; ++s) {
        if (!options::isDigits(sides[s]))
            throw texts::Refusal(texts::Message("size.not-a-size", {text}));
        const std::string significant = options::significantDigits(sides[s]);
        // Marked, not thrown, so that the other side is still checked: "99999xabc" is refused as
        // not a size, not as too large.
        if (significant.size() > 4) {
            tooLarge = true;
            continue;
        }
        for (const char c : significant)
            *values[s] = 10 * *values[s] + (c - '0');
        if (*values[s] == 0)
            throw texts::Refusal(texts::Message("size.not-a-size", {text}));
        tooLarge = tooLarge || *values[s] > kLargestSide;
    }
    if (tooLarge)
        throw texts::Refusal(texts::Message("size.too-large",
                                            {text, std::to_string(kLargestSide) + "x" + std::to_string(kLargestSide)}));
    return size;
}

bool readSize(int argc, char** argv, int& i, Pose& pose)
{
    std::string text;
    try {
        if (!options::readOption(argc, argv, i, "size", text))
            return false;
    } catch (const texts::Refusal&) {
        // Replaces the option reader's general refusal with the one about sizes.
        throw texts::Refusal(texts::Message("size.needs-value"));
    }
    const Size size = sizeOf(text);
    pose.width = size.width;
    pose.height = size.height;
    return true;
}

}  // namespace pose
