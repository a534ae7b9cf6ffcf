// What litcone-explain is asked for: the output, the pose and the variant,
// read from its command line and checked before any work.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/cone_model.hpp"
#include "options/variant_options.hpp"
#include "pose/pose.hpp"
#include "texts/texts.hpp"

namespace explain {

enum class Output { Tables, Track, Picture, Sheet, Figure, Difference, Plot, Vectors };

struct Request {
    pose::Pose pose;
    bool markdown = false;
    bool facing = false;  // the tables list only the vertices that face the light
    Output output = Output::Tables;
    std::string path;
    int every = 0;
    model::Variant variant;
    std::optional<std::string> vertex;  // --vectors' vertex, as --vertex names it
    std::optional<texts::Language> language;
    std::size_t figureVertex = 0;

    bool varied() const { return !options::isProgramScene(variant); }
};

// The usage, as --help and a refused call print it.
std::string usage();

// The request of a command line. Throws texts::Refusal naming what is wrong;
// --help prints the usage and ends the program.
Request parse(int argc, char** argv);

}  // namespace explain
