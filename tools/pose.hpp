// What both tools are asked for: a pose of litcone, given as the window's
// size and the key presses that lead to it, read from the command line the
// same way by each; and the picture that litcone shows in it.
#pragma once

#include <string>
#include <vector>

#include "cone_model.hpp"
#include "image.hpp"

namespace tools {

struct Pose {
    int width = 800;
    int height = 600;
    std::vector<std::string> keys;  // one key name per press
    std::vector<std::string> words; // the keys as they were given ("20*Right")
};

// Reads the option at argv[i] if it is "--size WxH" or "--size=WxH",
// moving i past its value. Returns false for any other word. Throws
// std::invalid_argument naming what is wrong with the value.
bool readSize(int argc, char** argv, int& i, Pose& pose);

// The value of "--NAME VALUE" or "--NAME=VALUE" at argv[i], moving i past
// it; false if the word is not that option. Throws std::invalid_argument
// if the value is missing.
bool readOption(int argc, char** argv, int& i, const std::string& name, std::string& value);

// Reads the option at argv[i] if it is one of the model's variant options
// (--normals 45|slant, --shading gouraud|flat|per-pixel, --shininess N,
// --segments N), moving i past its value, and notes whether the variant now
// differs from the program's scene. Returns false for any other word.
bool readVariant(int argc, char** argv, int& i, model::Variant& variant);
bool isProgramScene(const model::Variant& variant);

// A whole number from low to high, as the value of the named option.
int readNumber(const std::string& option, const std::string& text, int low, int high);

// Takes the key words (X key names, N*KEY for N presses) into the pose as
// one press each. Throws std::invalid_argument naming the word that is not
// a key, and any word that looks like an option.
void readKeys(const std::vector<std::string>& words, Pose& pose);

// Runs litcone on a private virtual display, brings it into the pose and
// returns its settled picture.
harness::Image capture(const Pose& pose);

// The same, with a picture before the first press, after every so many
// presses, and after the last.
std::vector<harness::Image> captureEvery(const Pose& pose, int presses);

} // namespace tools
