// The lighting equation: the light, the material and the light model in,
// each term of a vertex's colour out. The one place a lighting notion
// changes. Internal to the model.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "model/cone_model.hpp"
#include "model/vectors.hpp"

namespace model::detail {

// The emission, which no variant changes.
const Vec3 kMaterialEmission{0.1, 0.0, 0.0};
// The marker's colour, which is also GL's current colour when the cone is
// drawn: with GL_COLOR_MATERIAL it becomes the material's ambient and diffuse.
const Vec3 kMarkerColour{1.0, 0.0, 0.0};

// The light as the lighting equation sees it, in eye coordinates.
struct Lighting {
    Vec4 light;          // the position (w = 1) or the direction towards the light (w = 0)
    Vec3 spotDirection;  // unit length
    Vec4 secondLight;    // the second light's position, when the variant has it
    const Variant* variant = nullptr;
};

// The OpenGL 1.x lighting equation, here for the first light:
//
//   c = e + a_m a_scene + att spot (a_m a_l + max(n.L, 0) d_m d_l + f max(n.h, 0)^s s_m s_l)
//
// with a_scene the light model's ambient light (litcone's is black). A
// second light adds its own bracket, and the sum is clamped once.
//
// L is the unit vector from the vertex to the light (the light's own
// direction when w is 0), h = |L + V| with V the direction to the viewer:
// (0, 0, 1) for the infinite viewer, from the vertex to the eye-space origin
// for the local one. f is 1 where the vertex faces the light (n.L > 0), 0
// elsewhere. att = 1 / (k0 + k1 d + k2 d^2) for a light at distance d, and
// spot is (-L.s)^exponent inside the spot cone, 0 outside. A directional
// light has no attenuation (att = 1) but does have a spot cone, around its
// own direction. The normal is used as it comes (GL does not
// make it unit length unless GL_NORMALIZE is on). Each channel is clamped to
// [0, 1] at the vertex, before interpolation. Phong's own highlight takes
// max(R.V, 0)^s in place of max(n.h, 0)^s, with R = 2 (n.L) n - L.
//
// With GL_SEPARATE_SPECULAR_COLOR the specular terms are kept apart: the
// rest is clamped and interpolated as the primary colour, the specular as
// the secondary, and the two are added (and clamped) at every pixel.
struct Lit {
    double nDotL = 0, nDotH = 0, rDotV = 0, specularFactor = 0, attenuation = 1, spot = 1;
    Vec3 toLight, halfway;
    Vec3 emission, ambientLight, ambientScene, diffuse, specular;
    double secondNDotL = 0, secondNDotH = 0, secondSpecularFactor = 0;
    Vec3 secondDiffuse, secondSpecular;

    Vec3 sum() const { return primarySum() + specular + secondSpecular; }
    Vec3 primarySum() const { return emission + ambientScene + ambientLight + diffuse + secondDiffuse; }
    Vec3 colour(Term term) const
    {
        switch (term) {
        case Term::EmissionAndAmbient:
            return clamped(emission + ambientScene + ambientLight);
        case Term::Diffuse:
            return clamped(diffuse + secondDiffuse);
        case Term::Specular:
            return clamped(specular + secondSpecular);
        case Term::All:
            break;
        }
        return clamped(sum());
    }
    // The primary and secondary colours, as a vertex hands them to the
    // rasteriser: all in the primary one, unless the specular is separate.
    std::pair<Vec3, Vec3> colours(Term term, bool separateSpecular) const
    {
        if (term == Term::All && separateSpecular)
            return {clamped(primarySum()), clamped(specular + secondSpecular)};
        return {colour(term), Vec3{}};
    }
    static Vec3 clamped(Vec3 c)
    {
        return {std::clamp(c.x, 0.0, 1.0), std::clamp(c.y, 0.0, 1.0), std::clamp(c.z, 0.0, 1.0)};
    }
};

Lit lightVertex(Vec3 position, Vec3 normal, const Lighting& lighting);

// How near, against their distance from eye space's origin, a positional
// light may come to a vertex before it counts as at the vertex. GL lights
// the vertex in single precision: both points come out of the modelview
// matrix within a few units in the last place of their size (2^-24 of it),
// and the direction between them is only as sure as their distance is
// large against that. In trials with shininess 128 and up to 250 presses,
// GL's pictures differed from the model's for lights up to about 2^-19 of
// that size off a vertex and agreed from 2^-18 on; 2^-14 leaves a margin of
// sixteen. At the vertex itself there is no direction at all.
constexpr double kSinglePrecisionReach = 1.0 / 16384.0;

// Throws std::domain_error, naming the vertex, if either positional light
// lies at it within that reach.
void refuseLightsAtVertex(Vec3 vertex, const std::string& name, const Lighting& lighting);

// A colour as GL stores it in an 8-bit channel.
picture::Rgb toRgb(Vec3 c);

// The terms as the explanation gives them.
Terms terms(const Lit& lit);

}  // namespace model::detail
