/*
 * Turns the command line into a Request, or throws a refusal with a message. One pass over the
 * words records options and collects what no reader claims as keys; the checks on combinations
 * follow the pass, so the order of options does not matter to them. Output::Tables stands for no
 * output chosen yet, and most of those checks rest on it. The vertex for the vectors and the
 * length of a row are settled last, since they need the final keys, size and variant.
 */
#include "tools/explain/request.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/output_file.hpp"
#include "tools/capture.hpp"
#include "tools/vectors.hpp"

namespace explain {

namespace {

// A picture's file name: a PNG file, or "-" for standard output.
std::string pictureName(const std::string& option, const std::string& name)
{
    // The empty name goes first because front() needs a character, and "-" is accepted before the
    // test for a leading dash, which would refuse it.
    if (name.empty())
        throw texts::Refusal(texts::Message("explain.name-empty", {option}));
    if (name == "-")
        return name;
    if (name.front() == '-')
        throw texts::Refusal(texts::Message("explain.name-like-an-option", {option, name}));
    // A name under four characters has no room for the extension; the length test also keeps the
    // subtraction from wrapping below zero. Only this copy is lowered, so OUT.PNG passes and keeps
    // its spelling.
    std::string extension = name.size() >= 4 ? name.substr(name.size() - 4) : "";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png")
        throw texts::Refusal(texts::Message("explain.not-png", {option, name}));
    return name;
}

// How many pictures of a size fit in one row: its width within cairo's
// limit on a side, its pixels within what the tool will hold at once.
std::size_t picturesInARow(int width, int height)
{
    // A row of n pictures is n * (width + gap) + gap wide. At 640x480 the width allows 32759 / 648
    // = 50 and the pixels 156, so 50 fit; at 4000x4000 the pixels decide, with 3 against 8. Both
    // sides must be above zero.
    constexpr long kWidest = 32767, kGap = 8;
    constexpr long kMostPixels = 48'000'000;
    const long byWidth = (kWidest - kGap) / (width + kGap);
    const long byPixels = kMostPixels / (static_cast<long>(width) * height);
    // At least one, however large the picture.
    return static_cast<std::size_t>(std::max(1L, std::min(byWidth, byPixels)));
}

}  // namespace

// The usage, as --help and a refused call print it.
std::string usage()
{
    return texts::Message("usage.explain").english() + "\n";
}

// Throws on the first thing it refuses; main then prints the message with the usage and returns 2.
Request parse(int argc, char** argv)
{
    Request request;
    options::VariantReader variant;
    std::vector<std::string> words;
    bool track = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        std::string value;
        if (word == "--help" || word == "-h") {
            // Help ends the program from inside the loop, so words after it are not read. The exit
            // status still tells whether the text could be written.
            std::fputs(usage().c_str(), stdout);
            std::fputs(options::variantUsage().c_str(), stdout);
            std::exit(files::closeStandardOutput("litcone-explain") ? 0 : 1);
        }
        if (pose::readSize(argc, argv, i, request.pose))
            continue;
        // Reads value by reference, so it sees what readOption has just stored. A second output
        // option is refused, even the same one again.
        const auto output = [&](Output kind, const char* option) {
            if (request.output != Output::Tables)
                throw texts::Refusal(texts::Message("explain.one-picture"));
            request.output = kind;
            request.path = pictureName(option, value);
        };
        if (word == "--markdown") {
            request.markdown = true;
        } else if (word == "--facing") {
            request.facing = true;
        } else if (word == "--track") {
            // Only noted here. Setting the output at once would make the refusal of a second
            // output depend on which option came first.
            track = true;
        } else if (options::readOption(argc, argv, i, "picture", value)) {
            output(Output::Picture, "--picture");
        } else if (options::readOption(argc, argv, i, "sheet", value)) {
            output(Output::Sheet, "--sheet");
        } else if (options::readOption(argc, argv, i, "figure", value)) {
            output(Output::Figure, "--figure");
        } else if (options::readOption(argc, argv, i, "difference", value)) {
            output(Output::Difference, "--difference");
        } else if (options::readOption(argc, argv, i, "plot", value)) {
            output(Output::Plot, "--plot");
        } else if (options::readOption(argc, argv, i, "vectors", value)) {
            output(Output::Vectors, "--vectors");
        } else if (options::readOption(argc, argv, i, "vertex", value)) {
            request.vertex = value;
        } else if (options::readOption(argc, argv, i, "language", value)) {
            request.language = tools::languageNamed(value);
        } else if (options::readOption(argc, argv, i, "every", value)) {
            // The lower bound of 1 lets the tests for every > 0 below mean that the option was
            // given, and keeps the row's step from being zero.
            request.every = options::readNumber("--every", value, 1, 9999);
        } else if (!variant.read(argc, argv, i)) {
            words.push_back(word);
        }
    }
    request.variant = variant.variant();
    // Fills in the pose's keys, which the vertex choice, the plot check and the row count below
    // all read.
    tools::readKeys(words, request.pose);
    // Must be tested before the output becomes Track. Once it has, the checks below also refuse
    // --facing, --markdown and --every together with --track.
    if (track && request.output != Output::Tables)
        throw texts::Refusal(texts::Message("explain.track-alone"));
    if (track)
        request.output = Output::Track;
    if (request.every > 0 && request.output != Output::Picture)
        throw texts::Refusal(texts::Message("explain.every-needs-picture"));
    if (request.facing && request.output != Output::Tables)
        throw texts::Refusal(texts::Message("explain.facing-alone"));
    if (request.markdown && request.output != Output::Tables)
        throw texts::Refusal(texts::Message("explain.markdown-alone"));
    // When both options are given, the message names --vertex.
    if ((request.vertex || request.language) && request.output != Output::Vectors)
        throw texts::Refusal(texts::Message("explain.vectors-only", {request.vertex ? "--vertex" : "--language"}));
    // Works the pose through the model already here, so a vertex that is refused is reported
    // before main opens the output file. Without --vertex the null pointer leaves the choice to
    // tools::figureVertex.
    if (request.output == Output::Vectors)
        request.figureVertex = tools::figureVertex(
            model::explain(model::turnsAfter(request.pose.keys), request.pose.width, request.pose.height,
                           request.variant),
            request.vertex ? &*request.vertex : nullptr);
    // With no presses the track holds the starting pose alone, and the plot's x range would run
    // from 0 to 0.
    if (request.output == Output::Plot && request.pose.keys.empty())
        throw texts::Refusal(texts::Message("explain.plot-needs-presses"));
    if (request.every > 0) {
        // Refused now, rather than after the work: the row must fit in a
        // picture (cairo's limit on a side) and in memory.
        const std::size_t presses = request.pose.keys.size(), every = static_cast<std::size_t>(request.every);
        // The pose before the first press, one for each full step, and one more if presses are
        // left over: 7 by threes gives 2 + 1 + 1 = 4, and 6 by threes gives 3. This must agree
        // with the counts that row builds.
        const std::size_t pictures = presses / every + 1 + (presses % every != 0 ? 1 : 0);
        const std::size_t fit = picturesInARow(request.pose.width, request.pose.height);
        if (pictures > fit)
            throw texts::Refusal(texts::Message(
                "explain.row-too-large",
                {pictures, std::to_string(request.pose.width) + "x" + std::to_string(request.pose.height), fit}));
    }
    return request;
}

}  // namespace explain
