#include "lighting.hpp"

#include <cmath>
#include <stdexcept>

namespace model::detail {

Lit lightVertex(Vec3 position, Vec3 normal, const Lighting& lighting)
{
    const Variant& v = *lighting.variant;
    const Vec3 n = v.normalize ? normalized(normal) : normal;
    const Vec4& light = lighting.light;
    Lit lit;
    Vec3 toLight;
    if (light.w != 0.0) {
        const Vec3 offset = Vec3{light.x / light.w, light.y / light.w, light.z / light.w} - position;
        const double distance = std::sqrt(dot(offset, offset));
        // GL divides by this distance too, and has no direction to give.
        if (distance < 1e-9)
            throw std::domain_error("the light is at one of the cone's vertices, where the direction to the light "
                                    "is undefined: move it off the vertex");
        toLight = (1.0 / distance) * offset;
        lit.attenuation =
            1.0 / (v.attenuation[0] + v.attenuation[1] * distance + v.attenuation[2] * distance * distance);
    } else {
        toLight = normalized({light.x, light.y, light.z});
    }
    if (v.spotCutoff != 180.0) {
        const double along = -dot(toLight, lighting.spotDirection);
        lit.spot = along >= std::cos(v.spotCutoff * kPi / 180.0) ? std::pow(std::max(along, 0.0), v.spotExponent) : 0.0;
    }
    const Vec3 toViewer = v.localViewer ? normalized(-1.0 * position) : Vec3{0, 0, 1};
    const Vec3 halfway = normalized(toLight + toViewer);
    lit.toLight = toLight;
    lit.halfway = halfway;
    lit.nDotL = dot(n, toLight);
    lit.nDotH = dot(n, halfway);
    const double diffuse = std::max(lit.nDotL, 0.0);
    lit.specularFactor = lit.nDotL > 0.0 ? std::pow(std::max(lit.nDotH, 0.0), v.shininess) : 0.0;
    const Vec3 ambientMaterial = v.colorMaterial ? kMarkerColour : vec(v.materialAmbient);
    const Vec3 diffuseMaterial = v.colorMaterial ? kMarkerColour : vec(v.materialDiffuse);
    const double reach = lit.attenuation * lit.spot;
    lit.emission = kMaterialEmission;
    lit.ambientScene = ambientMaterial * kSceneAmbient;
    lit.ambientLight = reach * (ambientMaterial * vec(v.lightAmbient));
    lit.diffuse = (reach * diffuse) * (diffuseMaterial * vec(v.lightDiffuse));
    lit.specular = (reach * lit.specularFactor) * (vec(v.materialSpecular) * vec(v.lightSpecular));
    return lit;
}

harness::Rgb toRgb(Vec3 c)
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
    t.sum = triple(lit.sum());
    t.rgb = toRgb(lit.colour(Term::All));
    return t;
}

} // namespace model::detail
