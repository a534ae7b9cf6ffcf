// The textbook's figure of the lighting equation's vectors at one vertex:
// the normal n, the directions L to the light and V to the viewer, the
// halfway vector H and the light mirrored about the normal, R, drawn as
// unit arrows from the vertex, over the trace of the surface that the
// normal stands on, with the angles between them; and its numbers, in
// English or German, as a legend under the drawing and as text.
//
// The drawing is a projection onto the plane of L and V, where L, V and H
// lie, so that their angles are drawn truly; n and R are drawn as their
// projections, and the legend says how far each lies off the plane. Where
// n stands more than 15 degrees off that plane and the plane of n and L
// (which holds R) keeps V and H nearer, it is drawn in that plane instead.
// Every angle written is the one between the vectors in eye coordinates.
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

// The vertex that --vertex names: "apex" (with one apex for each triangle,
// "apex N"), "rim N" or N for rim vertex N; without a name, the vertex in
// view with the largest n·H among those that face the light, or among all
// if none does. Throws texts::Refusal naming what is wrong: no such
// vertex, one out of view, one where H is undefined, or a picture too small
// for the figure's words.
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
