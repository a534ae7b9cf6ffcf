// Animated GIF files, through giflib: each frame with a palette of its own,
// shown for a fixed time, looping for ever. A frame of at most 256 colours
// keeps them exactly; the others are quantised by libimagequant.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <gif_lib.h>

#include "picture/image.hpp"
#include "texts/texts.hpp"

namespace tools {

// Takes the frames one at a time, compresses each at once and hands the
// bytes on, so that an animation of any length needs the memory of one
// frame.
class GifEncoder {
public:
    using Sink = std::function<void(const char* bytes, std::size_t size)>;

    // Each frame is shown for the given time in hundredths of a second; the
    // file's bytes go to the sink as they are made (it may throw).
    GifEncoder(int hundredths, Sink sink);
    ~GifEncoder();

    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Throws texts::Failure if giflib or the quantiser fails, or what the
    // sink threw. Every frame has the first one's size.
    void add(const picture::Image& frame);
    // Ends the file; no frame can be added after it.
    void finish();

private:
    static int take(GifFileType* file, const GifByteType* bytes, int length);
    // What the sink threw if it threw, else the message.
    [[noreturn]] void fail(const texts::Message& message);

    int hundredths_;
    Sink sink_;
    std::exception_ptr sinkError_;  // what the sink threw, held across giflib
    GifFileType* file_ = nullptr;
    int width_ = 0, height_ = 0;
    bool finished_ = false;
};

// The frames of a GIF file, each as the whole picture it shows, and (if
// asked) how long each is shown, in hundredths of a second. Throws
// texts::Failure if the file cannot be read.
std::vector<picture::Image> readGif(const std::string& path, std::vector<int>* hundredths = nullptr);

} // namespace tools
