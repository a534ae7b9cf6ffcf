// Compares a captured frame with the model's, pixel by pixel, the way a
// conformance test compares rendering: every pixel within a tolerance of
// 3/255 per channel (piglit's for 8-bit channels), except those on an edge,
// where rasterisation rules may differ by a pixel.
#pragma once

#include <string>

#include "cone_model.hpp"
#include "image.hpp"

namespace model {

constexpr int kTolerance = 3;

struct PictureCheck {
    bool matches = false;
    std::string report;  // what differs and where the images were saved
};

// A pixel is an edge pixel when any pixel of its 3x3 neighbourhood in the
// model shows another surface: the background, the marker, or a triangle
// that is not the next one around the fan (neighbouring triangles share
// their vertices' colours, so the picture runs on smoothly across them).
bool isEdge(const Picture& expected, int x, int y);

// On a mismatch, writes NAME-captured.png, NAME-expected.png and
// NAME-difference.png to the failure directory and names them in the report.
PictureCheck checkPicture(const harness::Image& captured, const Picture& expected, const std::string& name);

// As above, with another capture as the expectation: the edges are taken from
// the model's picture of the same pose.
PictureCheck checkPicture(const harness::Image& captured, const harness::Image& expected, const Picture& edges,
                          const std::string& name);

// Where failure images go.
std::string failureDirectory();

} // namespace model
