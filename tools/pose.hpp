// What both tools are asked for: a pose of litcone, given as the window's
// size and the key presses that lead to it, read from the command line the
// same way by each; and the picture that litcone shows in it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cone_model.hpp"
#include "image.hpp"
#include "variant_options.hpp"

namespace tools {

// The largest window side the tools (and the web page) take.
constexpr int kLargestSide = 4000;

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

// Takes the key words (X key names, N*KEY for N presses) into the pose as
// one press each. Throws std::invalid_argument naming the word that is not
// a key, and any word that looks like an option.
void readKeys(const std::vector<std::string>& words, Pose& pose);

// Runs litcone on a private virtual display, brings it into the pose and
// returns its settled picture. For a variant that GL can draw, it runs
// litcone-variant instead: litcone's frame with the variant's calls.
harness::Image capture(const Pose& pose, const model::Variant& variant = {});

// The same, with a picture before the first press, after every so many
// presses, and after the last, each handed on as soon as it is taken.
void captureEvery(const Pose& pose, int presses, const model::Variant& variant,
                  const std::function<void(const harness::Image&)>& take);

} // namespace tools
