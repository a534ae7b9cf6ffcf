// Animated GIF files, through giflib: each frame quantised to its own
// palette of at most 256 colours, shown for a fixed time, looping for ever.
#pragma once

#include <string>
#include <vector>

#include "image.hpp"

namespace tools {

// The bytes of a GIF file showing the frames in turn, each for the given
// time in hundredths of a second. Throws std::runtime_error if giflib fails.
std::string encodeGif(const std::vector<harness::Image>& frames, int hundredths);

// The frames of a GIF file, each as the whole picture it shows. Throws
// std::runtime_error if the file cannot be read.
std::vector<harness::Image> readGif(const std::string& path);

} // namespace tools
