/*
 * Evaluates the lighting equation at one point with one normal, keeping its terms apart so that
 * callers can sum or pick them. lightVertex gets each light's geometric factors from oneLight and
 * multiplies them by the material's and the light's colours; toRgb and terms convert the results.
 * refuseLightsAtVertex is a separate guard that lightVertex does not call, so buildScene runs it
 * first at each vertex. Nothing is kept between calls, and Lighting's variant pointer must be set.
 */
#include "model/lighting.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "texts/texts.hpp"

namespace model::detail {

namespace {

// A distance from the light that leaves no direction to it.
constexpr double kAtTheLight = 1e-9;

// One light's factors at a vertex.
struct OneLight {
    Vec3 toLight, halfway;
    double nDotL = 0, nDotH = 0, rDotV = 0, specularFactor = 0, attenuation = 1, spot = 1;
};

OneLight oneLight(Vec3 position, Vec3 n, const Vec4& light, const Variant& v, bool attenuated,
                  const Vec3* spotDirection)
{
    OneLight one;
    if (light.w != 0.0) {
        const Vec3 offset = Vec3{light.x / light.w, light.y / light.w, light.z / light.w} - position;
        const double distance = std::sqrt(dot(offset, offset));
        // GL divides by this distance too, and has no direction to give.
        if (distance < kAtTheLight)
            throw texts::NoAnswer(texts::Message("model.light-on-the-surface"));
        one.toLight = (1.0 / distance) * offset;
        // With factors 1, 0 and 0.25, a vertex at distance 2 gets 1 / (1 + 0 + 1) = 0.5.
        if (attenuated)
            one.attenuation =
                1.0 / (v.attenuation[0] + v.attenuation[1] * distance + v.attenuation[2] * distance * distance);
    } else {
        one.toLight = normalized({light.x, light.y, light.z});
    }
    // A cutoff of 180 means no cone. The minus turns toLight round to run from the light to the
    // vertex. With a cutoff of 60 the bound is 0.5: along 0.8 with exponent 2 gives 0.64, along
    // 0.4 gives 0.
    if (spotDirection && v.spotCutoff != 180.0) {
        const double along = -dot(one.toLight, *spotDirection);
        one.spot = along >= std::cos(v.spotCutoff * kPi / 180.0) ? std::pow(std::max(along, 0.0), v.spotExponent) : 0.0;
    }
    const Vec3 toViewer = v.localViewer ? normalized(-1.0 * position) : Vec3{0, 0, 1};
    one.halfway = normalized(one.toLight + toViewer);
    one.nDotL = dot(n, one.toLight);
    one.nDotH = dot(n, one.halfway);
    const Vec3 reflected = (2.0 * one.nDotL) * n - one.toLight;
    one.rDotV = dot(reflected, toViewer);
    const double highlight = v.highlight == Highlight::Phong ? one.rDotV : one.nDotH;
    // The highlight's cosine can be positive even on a surface turned away from the light, hence
    // the test on nDotL. The max keeps a negative base out of pow, which gives NaN for a
    // fractional exponent.
    one.specularFactor = one.nDotL > 0.0 ? std::pow(std::max(highlight, 0.0), v.shininess) : 0.0;
    return one;
}

// A positional light at this vertex, or within the precision GL lights it
// in, refused with the light's name.
void refuseAt(Vec3 vertex, const std::string& vertexName, const Vec4& light, bool second)
{
    if (light.w == 0.0)
        return;
    const Vec3 place{light.x / light.w, light.y / light.w, light.z / light.w};
    const Vec3 offset = place - vertex;
    const double distance = std::sqrt(dot(offset, offset));
    if (distance < kAtTheLight)
        throw texts::NoAnswer(texts::Message("model.light-at-a-vertex"));
    const double reach = kSinglePrecisionReach * std::sqrt(std::max(dot(place, place), dot(vertex, vertex)));
    if (distance > reach)
        return;
    // Three significant digits, as the options take numbers.
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(reach)));
    // For a reach of 0.00012207 the logarithm's floor is -4 and the scale 10^6, so 122.07 rounds
    // to 122 and gives 0.000122. The reach is above 0 here, since the two points are at least
    // kAtTheLight apart.
    const std::vector<texts::Argument> where{vertexLabel(vertexName), std::round(reach * scale) / scale};
    throw texts::NoAnswer(second ? texts::Message("model.second-light-near-a-vertex", where)
                                 : texts::Message("model.light-near-a-vertex", where));
}

}  // namespace

void refuseLightsAtVertex(Vec3 vertex, const std::string& name, const Lighting& lighting)
{
    refuseAt(vertex, name, lighting.light, false);
    // buildScene fills in the second position only when the variant has that light.
    if (lighting.variant->secondLight)
        refuseAt(vertex, name, lighting.secondLight, true);
}

Lit lightVertex(Vec3 position, Vec3 normal, const Lighting& lighting)
{
    const Variant& v = *lighting.variant;
    // Rescale needs no case here: buildScene has already multiplied the normal by its factor.
    const Vec3 n = v.normalLength == NormalLength::Normalize ? normalized(normal) : normal;
    const OneLight first = oneLight(position, n, lighting.light, v, true, &lighting.spotDirection);
    Lit lit;
    lit.toLight = first.toLight;
    lit.halfway = first.halfway;
    lit.nDotL = first.nDotL;
    lit.nDotH = first.nDotH;
    lit.rDotV = first.rDotV;
    lit.specularFactor = first.specularFactor;
    lit.attenuation = first.attenuation;
    lit.spot = first.spot;
    const Vec3 ambientMaterial = v.colorMaterial ? kMarkerColour : vec(v.materialAmbient);
    const Vec3 diffuseMaterial = v.colorMaterial ? kMarkerColour : vec(v.materialDiffuse);
    // This scales the light's ambient term too, so outside the spot cone the first light adds
    // nothing, while emission and the scene's ambient light stay.
    const double reach = lit.attenuation * lit.spot;
    lit.emission = kMaterialEmission;
    lit.ambientScene = ambientMaterial * vec(v.sceneAmbient);
    lit.ambientLight = reach * (ambientMaterial * vec(v.lightAmbient));
    lit.diffuse = (reach * std::max(lit.nDotL, 0.0)) * (diffuseMaterial * vec(v.lightDiffuse));
    lit.specular = (reach * lit.specularFactor) * (vec(v.materialSpecular) * vec(v.lightSpecular));
    if (v.secondLight) {
        // False and null leave attenuation and spot at 1, so the products below need no reach
        // factor.
        const OneLight second = oneLight(position, n, lighting.secondLight, v, false, nullptr);
        lit.secondNDotL = second.nDotL;
        lit.secondNDotH = second.nDotH;
        lit.secondSpecularFactor = second.specularFactor;
        lit.secondDiffuse = std::max(second.nDotL, 0.0) * (diffuseMaterial * vec(v.secondLightColour));
        lit.secondSpecular = second.specularFactor * (vec(v.materialSpecular) * vec(v.secondLightColour));
    }
    return lit;
}

// Clamping before scaling keeps the byte in range: 1.3 becomes 255, and 0.5 becomes 127.5 + 0.5,
// cut to 128.
picture::Rgb toRgb(Vec3 c)
{
    // Rounded half away from zero, as std::lround does, for values from 0 up.
    const auto toByte = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return {toByte(c.x), toByte(c.y), toByte(c.z)};
}

Terms terms(const Lit& lit)
{
    Terms t;
    t.nDotL = lit.nDotL;
    t.nDotH = lit.nDotH;
    t.rDotV = lit.rDotV;
    t.specularFactor = lit.specularFactor;
    t.toLight = triple(lit.toLight);
    t.halfway = triple(lit.halfway);
    t.attenuation = lit.attenuation;
    t.spot = lit.spot;
    t.emission = triple(lit.emission);
    t.ambientLight = triple(lit.ambientLight);
    t.ambientScene = triple(lit.ambientScene);
    t.diffuse = triple(lit.diffuse);
    t.specular = triple(lit.specular);
    t.secondNDotL = lit.secondNDotL;
    t.secondNDotH = lit.secondNDotH;
    t.secondSpecularFactor = lit.secondSpecularFactor;
    t.secondDiffuse = triple(lit.secondDiffuse);
    t.secondSpecular = triple(lit.secondSpecular);
    t.sum = triple(lit.sum());
    // The sum above is not clamped but the bytes are: a channel of 1.4 stays 1.4 there and is 255
    // here.
    t.rgb = toRgb(lit.colour(Term::All));
    return t;
}

}  // namespace model::detail
