// Pictures for reading without the tables: the pose with its vertices
// labelled and the vectors of the lighting equation drawn where they
// matter, and a row of pictures with captions. Labels and arrows are drawn
// with cairo, antialiased, over the picture.
#pragma once

#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "picture/image.hpp"

namespace tools {

// The vertices that the figure draws n, L and H at: those that face the
// light (n·L > 0), and the one with the highest n·H if it does not.
std::vector<std::size_t> verticesThatMatter(const model::Explanation& explanation);

// The picture (the pose's, as GL or the model drew it) with every shown
// vertex labelled, and at the vertices that matter its normal n, the
// direction L to the light and the halfway vector H drawn as arrows from the
// vertex, each 0.5 long in the scene's units, and a key to the colours.
picture::Image annotatedFigure(const picture::Image& picture, const model::Explanation& explanation);

// The same vertices and vectors seen from the left, where n, L, H and V
// (here also drawn, in grey) are not foreshortened: eye space's z runs to
// the right, towards the viewer, and y up, over the fan's edges and the
// light; a picture of the given size.
picture::Image sideView(const model::Explanation& explanation, int width, int height);

// The pictures side by side on a dark grey ground, each with its caption
// below it. All pictures have one size.
picture::Image captionedRow(const std::vector<picture::Image>& pictures, const std::vector<std::string>& captions);

// How much the term sheet amplifies the difference between GL's picture and
// the model's, so that a difference of 1/255 shows.
constexpr int kSheetDifferenceGain = 16;

}  // namespace tools
