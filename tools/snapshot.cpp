// litcone-snapshot OUT.png [--size WxH] [KEY ...]
//
// Runs litcone on a private virtual display, resizes its window if asked,
// presses the keys in order (X key names; N*KEY presses a key N times) and
// saves the window's picture as a PNG file ("-": to standard output). OUT
// is replaced only once the picture is complete, and only if it is a
// regular file or a new path; a symbolic link is written through.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "keys.hpp"
#include "litcone.hpp"
#include "output_file.hpp"

namespace {

constexpr const char* kUsage = "usage: litcone-snapshot OUT.png [--size WIDTHxHEIGHT] [KEY ...]\n"
                               "  OUT.png may be - for standard output\n"
                               "  KEY is an X key name (Left, Right, Up, Down, F1, a, ...); N*KEY presses it N times\n";

struct Request {
    std::string output;
    int width = 800;
    int height = 600;
    std::vector<std::string> keys;
};

void parseSize(const std::string& text, Request& request)
{
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})")))
        throw std::invalid_argument("not a window size: \"" + text + "\" (use WIDTHxHEIGHT, such as 640x480)");
    request.width = std::stoi(parts[1]);
    request.height = std::stoi(parts[2]);
    if (request.width > 4000 || request.height > 4000)
        throw std::invalid_argument("window size too large: \"" + text + "\" (at most 4000x4000)");
}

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
        if (word == "--size") {
            if (i + 1 == argc)
                throw std::invalid_argument("--size needs a value such as 640x480");
            parseSize(argv[++i], request);
        } else if (word.rfind("--size=", 0) == 0) {
            parseSize(word.substr(7), request);
        } else if (request.output.empty()) {
            request.output = word;
        } else {
            words.push_back(word);
        }
    }
    if (request.output.empty())
        throw std::invalid_argument("no output file given");
    request.keys = harness::expandKeyPresses(words);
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
        // The screen leaves room for the window at its place (30, 30).
        harness::VirtualDisplay display(std::max(1280, request.width + 64), std::max(1024, request.height + 64));
        harness::Litcone litcone(display);
        if (request.width != 800 || request.height != 600)
            litcone.resize(request.width, request.height);
        litcone.pressAll(request.keys);
        output->commit(harness::encodePng(litcone.capture()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-snapshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
