// litcone-snapshot OUT.png [--size WxH] [KEY ...]
// litcone-snapshot OUT.gif --every N [--size WxH] [KEY ...]
//
// Runs litcone on a private virtual display, resizes its window if asked,
// presses the keys in order (X key names; N*KEY presses a key N times) and
// saves the window's picture as a PNG file ("-": to standard output). With
// --every N it saves an animated GIF instead, with a frame before the first
// press and after every N presses. OUT is replaced only once the picture is
// complete, and only if it is a regular file or a new path; a symbolic link
// is written through.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif.hpp"
#include "output_file.hpp"
#include "pose.hpp"

namespace {

constexpr const char* kUsage = "usage: litcone-snapshot OUT.png [--size WIDTHxHEIGHT] [KEY ...]\n"
                               "       litcone-snapshot OUT.gif --every N [--size WIDTHxHEIGHT] [KEY ...]\n"
                               "  OUT may be - for standard output\n"
                               "  KEY is an X key name (Left, Right, Up, Down, F1, a, ...); N*KEY presses it N times\n";

struct Request {
    std::string output;
    tools::Pose pose;
    int every = 0;  // presses between the frames of an animation; 0 for a picture
};

Request parse(int argc, char** argv)
{
    Request request;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        std::string value;
        if (tools::readSize(argc, argv, i, request.pose))
            continue;
        if (tools::readOption(argc, argv, i, "every", value)) {
            request.every = tools::readNumber("--every", value, 1, 9999);
            continue;
        }
        if (request.output.empty())
            request.output = word;
        else
            words.push_back(word);
    }
    if (request.output.empty())
        throw std::invalid_argument("no output file given");
    tools::readKeys(words, request.pose);
    const bool gif = request.output.size() > 4 && request.output.substr(request.output.size() - 4) == ".gif";
    if (gif && request.every == 0)
        throw std::invalid_argument("an animation (" + request.output + ") needs --every N");
    if (!gif && request.every > 0)
        throw std::invalid_argument("--every makes an animation: give OUT as a .gif file");
    return request;
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    std::unique_ptr<harness::OutputFile> output;
    try {
        request = parse(argc, argv);
        // Refused now, rather than after the whole run.
        output = std::make_unique<harness::OutputFile>(request.output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-snapshot: %s\n%s", error.what(), kUsage);
        return 2;
    }
    try {
        // A tenth of a second a frame.
        if (request.every > 0) {
            tools::GifEncoder animation(10);
            tools::captureEvery(request.pose, request.every, {},
                                [&](const harness::Image& frame) { animation.add(frame); });
            output->commit(animation.finish());
        } else {
            output->commit(harness::encodePng(tools::capture(request.pose)));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-snapshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
