// The numbers of the textbook's figure of the lighting equation's vectors
// at one vertex: the normal n, the directions L to the light and V to the
// viewer, the halfway vector H and the light mirrored about the normal, R,
// unit length, in eye coordinates; the angles between them; the plane the
// figure is drawn in; and the legend's words in English or German, numbers
// written as the language writes them.
//
// The figure is a projection onto the plane of L and V, where L, V and H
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
#include "texts/texts.hpp"

namespace figure {

// The vectors at the vertex, unit length, in eye coordinates, and the
// plane they are drawn in.
struct Vectors {
    model::Triple n{}, toLight{}, toViewer{}, halfway{}, mirrored{};
    double normalLength = 1;
    // The drawing's axes: right and up in the plane, across it. Up is n's
    // projection, so that the surface's trace runs across the drawing;
    // right is the side of V.
    model::Triple right{}, up{}, across{};
    texts::Message plane{"vectors.plane-of-l-and-v"};
    // The two vectors that the plane does not hold, as letters, and their
    // angles off it.
    const char* off[2] = {"n", "R"};
    double offBy[2] = {0, 0};
};

Vectors vectorsAt(const model::ExplainedVertex& v, const model::Variant& variant);

// A vector's place in the drawing's plane: along right and along up.
struct InPlane {
    double x = 0, y = 0;
};
InPlane inPlane(const Vectors& d, const model::Triple& a);

// The angle between two unit vectors, in degrees.
double angle(const model::Triple& a, const model::Triple& b);

// A number as the language writes it, with the minus sign: 0.321 and
// −0.288 in English, 0,321 and −0,288 in German. Rounded values that would
// read as −0 read as 0.
std::string number(double value, int decimals, texts::Language language);

// An angle as the figure writes it: 30.1° (30,1° in German).
std::string degrees(double value, texts::Language language);

// The figure's text: the title, then the legend's groups of lines (the
// vectors, the angles and the plane, the equation's values).
struct Legend {
    std::string title;
    std::vector<std::vector<std::string>> groups;
};

// The legend for the vertex; the pose's words (its keys as the command
// line gave them) and the variant name the pose in its title.
Legend legendOf(const model::ExplainedVertex& v, const Vectors& d, const model::Variant& variant,
                const std::vector<std::string>& poseWords, texts::Language language);

// The vertex called by a name, in view or not: "apex" (with one apex for
// each triangle, "apex N"), "rim N" or N for rim vertex N. Throws
// texts::Refusal for a name that calls no vertex of the cone.
std::size_t vertexCalled(const model::Explanation& explanation, const std::string& asked);

// The vertex that a name asks for: "apex" (with one apex for each triangle,
// "apex N"), "rim N" or N for rim vertex N; without a name, the vertex in
// view with the largest n·H among those that face the light, or among all
// if none does. Throws texts::Refusal naming what is wrong: no such
// vertex, one out of view, or one where H is undefined.
std::size_t vertexNamed(const model::Explanation& explanation, const std::string* asked);

}  // namespace figure
