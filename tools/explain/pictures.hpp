// What litcone-explain draws: the pose's picture (GL's, checked against the
// model), a row of them, the term sheet, the difference from litcone's, the
// figure, and the plot of the specular factors.
#pragma once

#include <string>

#include "model/cone_model.hpp"
#include "picture/image.hpp"
#include "pose/pose.hpp"
#include "tools/explain/request.hpp"

namespace explain {

// The vertices that ever have a specular factor, over the presses, drawn by
// gnuplot: the bytes of a PNG file.
std::string plot(const Request& request);

// GL's picture of the pose (litcone's, or litcone-variant's for a variant),
// checked against the model; the model's own where GL cannot draw it.
picture::Image pictureOf(const Request& request, const pose::Pose& pose, const model::Picture& expected);

// Six panels: GL's picture, the model's, their difference; emission and
// ambient, diffuse, specular.
picture::Image sheet(const Request& request, const model::Matrix& turns);

// litcone's picture, the variant's and their difference.
picture::Image difference(const Request& request, const model::Matrix& turns);

// Pictures every so many presses, in a row, each captioned with its presses.
picture::Image row(const Request& request);

// The pose with its vertices labelled and n, L and H drawn, and beside it
// the same vectors seen from the left, where they are not foreshortened.
picture::Image figure(const Request& request, const model::Matrix& turns);

}  // namespace explain
