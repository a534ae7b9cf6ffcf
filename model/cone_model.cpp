/*
 * Builds the scene for a pose and variant and rasterises it into a picture, and tells whether two
 * variants are equal and whether GL 1.x could draw one.
 */
#include "model/cone_model.hpp"

#include "model/fan.hpp"

namespace model {

using namespace detail;

// explain() makes its picture through the same two calls with Term::All, so a step added here must
// be added there too, or the two frames differ.
Picture render(const Matrix& modelview, int width, int height, const Variant& variant, Term term)
{
    const Scene scene = buildScene(modelview, width, height, variant, term);
    return draw(scene, width, height, variant, term);
}

bool operator==(const Variant& a, const Variant& b)
{
    // Every field of Variant has to stand here, since one left out would let differing variants
    // pass as equal, and != negates this result. Doubles are compared exactly, and settings
    // without effect still count: two variants with secondLight off but different
    // secondLightPosition are unequal.
    return a.normals == b.normals && a.shading == b.shading && a.shininess == b.shininess && a.segments == b.segments
           && a.unitRimNormals == b.unitRimNormals && a.normalLength == b.normalLength && a.apexNormal == b.apexNormal
           && a.interpolation == b.interpolation && a.lightPosition == b.lightPosition && a.lightW == b.lightW
           && a.lightFixedTo == b.lightFixedTo && a.localViewer == b.localViewer && a.stepBack == b.stepBack
           && a.twoSided == b.twoSided && a.cull == b.cull && a.attenuation == b.attenuation
           && a.spotDirection == b.spotDirection && a.spotCutoff == b.spotCutoff && a.spotExponent == b.spotExponent
           && a.materialAmbient == b.materialAmbient && a.materialDiffuse == b.materialDiffuse
           && a.materialSpecular == b.materialSpecular && a.lightAmbient == b.lightAmbient
           && a.lightDiffuse == b.lightDiffuse && a.lightSpecular == b.lightSpecular
           && a.colorMaterial == b.colorMaterial && a.secondLight == b.secondLight
           && a.secondLightPosition == b.secondLightPosition && a.secondLightColour == b.secondLightColour
           && a.highlight == b.highlight && a.sceneAmbient == b.sceneAmbient && a.separateSpecular == b.separateSpecular
           && a.scale == b.scale && a.frontFace == b.frontFace;
}

bool glCanDraw(const Variant& variant)
{
    // Shading is tested by exclusion, so Flat passes like Gouraud and a new shading would count as
    // drawable, while a new interpolation or highlight would not.
    return variant.shading != Shading::PerPixel && variant.interpolation == Interpolation::Perspective
           && variant.highlight == Highlight::Blinn;
}

}  // namespace model
