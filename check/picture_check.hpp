// Compares a captured frame with what it must be, pixel by pixel, the way a
// conformance test compares rendering: every pixel within a tolerance of
// 3/255 per channel (piglit's for 8-bit channels), except those on an edge,
// where rasterisation rules may differ by a pixel. Every failed check says
// how many pixels differ, names the worst with both values, and saves the
// captured, expected and difference images; a check that passes, or a
// difference that a test expects, saves nothing.
#pragma once

#include <string>

#include "model/cone_model.hpp"
#include "picture/image.hpp"

namespace check {

constexpr int kTolerance = 3;

struct PictureCheck {
    bool matches = false;
    std::string report;  // what differs and where the images were saved
};

// The capture against the model's picture. On a mismatch, writes
// NAME-captured.png, NAME-expected.png and NAME-difference.png to the
// failure directory and names them in the report.
PictureCheck checkPicture(const picture::Image& captured, const model::Picture& expected, const std::string& name);

// The same, with another capture as the expectation; the edges are taken
// from the model's picture of the same pose, and the report calls the
// expectation by the given description ("the start picture").
PictureCheck checkPicture(const picture::Image& captured, const picture::Image& expected, const model::Picture& edges,
                          const std::string& description, const std::string& name);

// Two captures of what must be the very same frame: every pixel equal.
PictureCheck checkIdentical(const picture::Image& captured, const picture::Image& expected,
                            const std::string& description, const std::string& name);

// Whether the capture is close to the model's picture, for a test that
// expects it not to be; saves nothing.
bool resembles(const picture::Image& captured, const model::Picture& expected);

// The outline alone: the capture shows something (any colour but the black
// background and the marker's red) exactly where the model's picture has
// the cone, off the outline's edge. A check of geometry that no lighting
// fault and no misplaced light can fail. The expected image saved on a
// mismatch shows the model's coverage in white.
PictureCheck checkOutline(const picture::Image& captured, const model::Picture& expected, const std::string& name);
bool outlineResembles(const picture::Image& captured, const model::Picture& expected);

// Where failure images go.
std::string failureDirectory();

}  // namespace check
