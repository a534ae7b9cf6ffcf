// The lighting equation, litcone's numbers in it, and one vertex worked
// through; the space GL lights in.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

std::vector<Claim> theLightingEquation()
{
    return {
        {"litcone-numbers",
         [](Proof& p) {
             const model::Variant v;
             const model::Explanation& e = firstFrame();
             const model::Terms& t = e.vertices[0].terms;
             const model::Triple white{1, 1, 1};
             p.proves("every", v.materialAmbient == white && v.materialDiffuse == white && v.materialSpecular == white,
                      "that every material colour is white");
             p.expects(v.sceneAmbient == model::Triple{0, 0, 0} && v.lightSpecular == white,
                       "that the global ambient light is black and the light's specular colour white");
             // In GL a cutoff of 180 degrees means the light shines in all directions, so the
             // setting and the per-vertex factors are both checked.
             bool plain = v.spotCutoff == 180;
             for (const auto& vertex : e.vertices)
                 plain = plain && vertex.terms.attenuation == 1 && vertex.terms.spot == 1;
             p.proves("none", plain, "that there is no attenuation and no spot: both factors are 1 at every vertex");
             p.numbers({t.emission[0], t.emission[1], t.emission[2], v.lightAmbient[0], v.lightAmbient[1],
                        v.lightAmbient[2], v.lightDiffuse[0], v.lightDiffuse[1], v.lightDiffuse[2], v.shininess,
                        t.attenuation * t.spot, 0, 0, 1});
         }},
        // The equation's definitions, which the sentence states rather than
        // measures: its numbers are GL's, checked here to be what the model
        // applies over a turn (the specular factor is (n·H)^shininess where
        // n·L > 0 and 0 elsewhere; each channel's 8 bits are the sum clamped
        // to [0, 1], which a turn shows at the top; no term is negative, so
        // the bottom never clamps here).
        {"f-and-clamp",
         [](Proof& p) {
             const double shininess = model::Variant{}.shininess;
             // facing, away and clampedAbove start false and record that a case occurred; clamped
             // starts true and falls at the first channel that is off.
             bool facing = false, away = false, clampedAbove = false, clamped = true;
             for (const auto& pose : termsOverATurn("Right"))
                 for (const model::Terms& t : pose) {
                     (t.nDotL > 0 ? facing : away) = true;
                     const double f = t.nDotL > 0 ? 1 : 0;
                     // A vertex with n·L = -0.2 and n·H = 0.9 must have factor 0, because f
                     // removes the power. Holding n·H at 0 or above keeps an even exponent from
                     // turning a negative value into a highlight.
                     p.expects(std::abs(t.specularFactor - f * std::pow(std::max(t.nDotH, 0.0), shininess)) < 1e-12,
                               "that the specular factor is (n·H)^shininess where n·L > 0 and 0 elsewhere");
                     const std::uint8_t channels[] = {t.rgb.r, t.rgb.g, t.rgb.b};
                     for (std::size_t c = 0; c < 3; ++c) {
                         // Half a level is the most that rounding to 8 bits can take, so either
                         // rounding passes: a sum of 0.3 is 76.5 and may be stored as 76 or 77. A
                         // sum of 1.2 is clamped to 1 first and must give 255.
                         clamped =
                             clamped && std::abs(channels[c] - std::clamp(t.sum[c], 0.0, 1.0) * 255) <= 0.5 + 1e-9;
                         clampedAbove = clampedAbove || t.sum[c] > 1;
                     }
                 }
             p.proves("then", clamped, "that each channel is the sum of the terms, then clamped to [0, 1]");
             p.proves("every", clamped, "that every channel of every vertex is clamped to [0, 1]");
             // Without these cases the checks above could pass without ever testing the zero
             // branch or the clamp at the top.
             p.expects(facing && away && clampedAbove,
                       "that a turn has vertices facing the light, away from it, and a sum above 1");
             p.numbers({1, 0, 0, 0, 1});
         }},
        {"worked-vertex",
         [](Proof& p) {
             const model::Terms t = vertex(firstFrame(), rim(4)).terms;
             const model::Variant v;
             // Compared without a tolerance and in red only; the factor can stand for the specular
             // term because light and material are white there.
             p.expects(t.diffuse[0] == t.nDotL * v.lightDiffuse[0] && t.specular[0] == t.specularFactor,
                       "that the worked terms are n·L times the diffuse colours and the factor times white");
             bool summed = true;
             // The sum is compared before it is clamped, so it may exceed 1 and still match its
             // five terms.
             for (std::size_t c = 0; c < 3; ++c)
                 summed = summed
                          && std::abs(t.sum[c]
                                      - (t.emission[c] + t.ambientLight[c] + t.ambientScene[c] + t.diffuse[c]
                                         + t.specular[c]))
                                 < 1e-12;
             p.proves("therefore", summed, "that each channel is the sum of its terms");
             // After the vertex number and its two factors come red, green and blue in turn, each
             // ending in its sum; 255 then scales the sums to the three stored bytes.
             p.numbers({4,
                        t.nDotL,
                        t.specularFactor,
                        t.emission[0],
                        t.ambientLight[0],
                        t.diffuse[0],
                        t.specular[0],
                        t.sum[0],
                        t.ambientLight[1],
                        t.diffuse[1],
                        t.specular[1],
                        t.sum[1],
                        t.ambientLight[2],
                        t.nDotL,
                        v.lightDiffuse[2],
                        t.specular[2],
                        t.sum[2],
                        255,
                        double(t.rgb.r),
                        double(t.rgb.g),
                        double(t.rgb.b)});
         }},
        {"eye-space-light",
         [](Proof& p) {
             // Both are the pose before any key is pressed; only the place of the step back
             // differs, so any difference between a and b comes from it.
             const model::Triple a = firstFrame().light,
                                 b = at({}, variantOf({"--step-back", "modelview"})).light;
             p.numbers({a[0], a[1], a[2], b[0], b[1], b[2]});
         }},
        {"infinite-viewer-any-origin",
         [](Proof& p) {
             // An infinite viewer keeps V at (0, 0, 1) whatever the vertex's position is, so V
             // does not depend on where the origin of eye space lies.
             p.proves("none", samePictures({"--step-back", "modelview"}),
                      "that with the infinite viewer the step back's place changes no pixel");
         }},
    };
}

}  // namespace claims
