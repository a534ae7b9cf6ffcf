// The scene: the cone's fan of triangles with its normals, the turns and
// the step back, the projection, and the frame drawn from them. Internal to
// the model.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "model/lighting.hpp"
#include "model/raster.hpp"

namespace model::detail {

Matrix stepBackMatrix();

// gluPerspective(fovy, aspect, near, far), followed on the projection stack
// by the step back of 2 units unless the modelview matrix takes it.
Matrix projection(double aspect, StepBack stepBack);

// The scene in eye and window coordinates: the light, its marker, and the
// vertices, lit, with the triangles that they make.
struct Scene {
    Matrix project;
    Lighting lighting;
    WindowVertex marker;
    std::optional<WindowVertex> secondMarker;  // the second light's, when it is on
    std::vector<WindowVertex> vertices;
    std::vector<Lit> lit, litBack;  // the same order; litBack only with two-sided lighting
    std::vector<std::string> names;
    std::vector<std::array<std::size_t, 3>> triangles;
};

Scene buildScene(const Matrix& turns, int width, int height, const Variant& variant, Term term);
Picture draw(const Scene& scene, int width, int height, const Variant& variant, Term term);

// The depth that draw() leaves at a pixel, found without drawing the frame:
// the nearest of the markers' squares and the triangles' drawn parts that
// cover the pixel's centre, by the same tests as rasterising (1 where
// nothing does). Its cost grows with the triangles, not with the window.
class Depths {
public:
    Depths(const Scene& scene, int width, int height, const Variant& variant);
    double at(int x, int y) const;  // from the bottom left, as in GL

private:
    struct Part {
        WindowVertex a, b, c;
        double area;
        double left, right, bottom, top;  // the window's box around it
    };
    std::vector<WindowVertex> markers_;
    std::vector<Part> parts_;
};

} // namespace model::detail
