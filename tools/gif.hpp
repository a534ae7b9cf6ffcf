// Animated GIF files, through giflib: each frame with a palette of its own,
// shown for a fixed time, looping for ever. A frame of at most 256 colours
// keeps them exactly; the others are quantised by libimagequant.
#pragma once

#include <string>
#include <vector>

#include <gif_lib.h>

#include "image.hpp"

namespace tools {

// Takes the frames one at a time and compresses each at once, so that an
// animation of any length needs the memory of one frame and of the
// compressed file.
class GifEncoder {
public:
    // Each frame is shown for the given time in hundredths of a second.
    explicit GifEncoder(int hundredths);
    ~GifEncoder();

    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Throws std::runtime_error if giflib or the quantiser fails, or the
    // frame's size differs from the first's.
    void add(const harness::Image& frame);
    // The bytes of the whole file; no frame can be added after it.
    std::string finish();

private:
    int hundredths_;
    std::string bytes_;
    GifFileType* file_ = nullptr;
    int width_ = 0, height_ = 0;
    bool finished_ = false;
};

// The frames of a GIF file, each as the whole picture it shows. Throws
// std::runtime_error if the file cannot be read.
std::vector<harness::Image> readGif(const std::string& path);

} // namespace tools
