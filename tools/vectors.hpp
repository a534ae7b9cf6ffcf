// The textbook's figure of the lighting equation's vectors at one vertex:
// the normal n, the directions L to the light and V to the viewer, the
// halfway vector H and the light mirrored about the normal, R, drawn as
// unit arrows from the vertex, over the trace of the surface that the
// normal stands on, with the angles between them; and its numbers, in
// English or German, as a legend under the drawing and as text. The
// numbers, the plane and the words are figure/vectors.hpp's, which the
// page's figure draws from too; this draws them with cairo.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "picture/image.hpp"
#include "texts/texts.hpp"

namespace tools {

// --language's value: en or de. Throws texts::Refusal for any other.
texts::Language languageNamed(const std::string& word);

// The vertex that --vertex names, as figure::vertexNamed reads it. Throws
// texts::Refusal naming what is wrong, also a picture too small for the
// figure's words.
std::size_t figureVertex(const model::Explanation& explanation, const std::string* asked);

// The smallest picture the figure's words are legible in.
constexpr int kSmallestFigureWidth = 400, kSmallestFigureHeight = 300;

struct VectorFigure {
    picture::Image picture;
    std::string legend;  // the title and the legend's lines, as drawn, a blank line between groups
};

// The figure at the vertex, in a picture of the explained pose's size; the
// pose's words (its keys as the command line gave them) and the variant
// name the pose in its title.
VectorFigure vectorFigure(const model::Explanation& explanation, std::size_t vertex, const model::Variant& variant,
                          const std::vector<std::string>& poseWords, texts::Language language);

}  // namespace tools
