// litcone-snapshot OUT.png [--size WxH] [KEY ...]
//
// Runs litcone on a private virtual display, resizes its window if asked,
// presses the keys in order (X key names; N*KEY presses a key N times) and
// saves the window's picture as a PNG file ("-": to standard output). OUT
// is replaced only once the picture is complete, and only if it is a
// regular file or a new path; a symbolic link is written through.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "output_file.hpp"
#include "pose.hpp"

namespace {

constexpr const char* kUsage = "usage: litcone-snapshot OUT.png [--size WIDTHxHEIGHT] [KEY ...]\n"
                               "  OUT.png may be - for standard output\n"
                               "  KEY is an X key name (Left, Right, Up, Down, F1, a, ...); N*KEY presses it N times\n";

struct Request {
    std::string output;
    tools::Pose pose;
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
        if (tools::readSize(argc, argv, i, request.pose))
            continue;
        if (request.output.empty())
            request.output = word;
        else
            words.push_back(word);
    }
    if (request.output.empty())
        throw std::invalid_argument("no output file given");
    tools::readKeys(words, request.pose);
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
        output->commit(harness::encodePng(tools::capture(request.pose)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-snapshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
