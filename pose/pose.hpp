// A pose of litcone as every tool and the web page's model are asked for it:
// the window's size and the key presses that lead to it, and the limits on
// both. Plain C++, with no X: which key names are keys is the caller's to
// say.
#pragma once

#include <string>
#include <vector>

namespace pose {

// The largest window side the tools (and the web page) take.
constexpr int kLargestSide = 4000;

struct Pose {
    int width = 800;
    int height = 600;
    std::vector<std::string> keys;  // one key name per press
    std::vector<std::string> words; // the keys as they were given ("20*Right")
};

struct Size {
    int width = 0;
    int height = 0;
};

// A window's size written WIDTHxHEIGHT, such as 640x480, each side from 1
// to kLargestSide (leading zeros are not significant), read character by
// character. Throws texts::Refusal naming what is wrong with it.
Size sizeOf(const std::string& text);

// Reads the option at argv[i] if it is "--size WxH" or "--size=WxH",
// moving i past its value. Returns false for any other word. Throws
// texts::Refusal naming what is wrong with the value.
bool readSize(int argc, char** argv, int& i, Pose& pose);

}  // namespace pose
