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
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/output_file.hpp"
#include "files/png.hpp"
#include "lifetime/lifetime.hpp"
#include "harness/keys.hpp"
#include "options/variant_options.hpp"
#include "pose/pose.hpp"
#include "texts/texts.hpp"
#include "tools/capture.hpp"
#include "tools/gif.hpp"

namespace {

// The usage, as --help and a refused call print it.
std::string usage()
{
    return texts::Message("usage.snapshot").english() + "\n";
}

// About 4,000 frames of 800x600, or 125 of 4000x4000.
constexpr std::size_t kMostAnimationPixels = 2'000'000'000;

struct Request {
    std::string output;
    pose::Pose pose;
    int every = 0;  // presses between the frames of an animation; 0 for a picture
};

// The picture's name comes first: a word that is empty, looks like an
// option or like key presses is a mistake, not a name.
void checkOutput(const std::string& output)
{
    if (output.empty())
        throw texts::Refusal(texts::Message("snapshot.name-empty"));
    if (output != "-" && output.front() == '-')
        throw texts::Refusal(texts::Message("snapshot.name-like-an-option", {output}));
    if (harness::areKeyPresses({output}))
        throw texts::Refusal(texts::Message("snapshot.name-like-keys", {output}));
}

Request parse(int argc, char** argv)
{
    Request request;
    std::vector<std::string> words;
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            std::fputs(usage().c_str(), stdout);
            std::exit(files::closeStandardOutput("litcone-snapshot") ? 0 : 1);
        }
        std::string value;
        if (pose::readSize(argc, argv, i, request.pose))
            continue;
        if (options::readOption(argc, argv, i, "every", value)) {
            request.every = options::readNumber("--every", value, 1, 9999);
            continue;
        }
        if (!named) {
            request.output = word;
            named = true;
        } else {
            words.push_back(word);
        }
    }
    if (!named)
        throw texts::Refusal(texts::Message("snapshot.no-output"));
    checkOutput(request.output);
    tools::readKeys(words, request.pose);
    std::string extension = request.output.size() >= 4 ? request.output.substr(request.output.size() - 4) : "";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool gif = extension == ".gif";
    if (request.output != "-" && extension != ".png" && !gif)
        throw texts::Refusal(texts::Message("snapshot.not-png-or-gif", {request.output}));
    if (gif && request.every == 0)
        throw texts::Refusal(texts::Message("snapshot.animation-needs-every", {request.output}));
    if (!gif && request.every > 0)
        throw texts::Refusal(texts::Message("snapshot.every-needs-gif"));
    // Each frame is captured and compressed in turn: bound the work, not the
    // memory, which stays that of one frame.
    const std::size_t frames = gif ? request.pose.keys.size() / static_cast<std::size_t>(request.every) + 2 : 1;
    const std::size_t pixels =
        static_cast<std::size_t>(request.pose.width) * static_cast<std::size_t>(request.pose.height);
    if (frames * pixels > kMostAnimationPixels)
        throw texts::Refusal(texts::Message("snapshot.animation-too-long",
                                            {frames, std::to_string(request.pose.width) + "x"
                                                         + std::to_string(request.pose.height)}));
    return request;
}

} // namespace

int main(int argc, char** argv)
{
    lifetime::ignoreFileSizeSignal();
    Request request;
    std::unique_ptr<files::OutputFile> output;
    try {
        request = parse(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-snapshot: %s\n%s", error.what(), usage().c_str());
        return 2;
    }
    try {
        // Refused now, rather than after the whole run; the path is named,
        // the usage is not the matter.
        output = std::make_unique<files::OutputFile>(request.output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-snapshot: %s\n", error.what());
        return 2;
    }
    try {
        // A tenth of a second a frame.
        if (request.every > 0) {
            tools::GifEncoder animation(10, [&](const char* bytes, std::size_t size) { output->write(bytes, size); });
            tools::captureEvery(request.pose, request.every, {},
                                [&](const picture::Image& frame) { animation.add(frame); });
            animation.finish();
            output->commit();
        } else {
            output->commit(files::encodePng(tools::capture(request.pose)));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-snapshot: %s\n", error.what());
        return 1;
    }
    return files::closeStandardOutput("litcone-snapshot") ? 0 : 1;
}
