// Colour: the material's and the light's colours, GL_COLOR_MATERIAL, and
// the light model's global ambient light and separate specular colour.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"
#include "tests/docs_support.hpp"

namespace claims {

namespace {

model::Variant globalAmbient()
{
    return variantOf({"--scene-ambient", "0.2,0.2,0.2"});
}

model::Triple times(const model::Triple& a, const model::Triple& b)
{
    return {a[0] * b[0], a[1] * b[1], a[2] * b[2]};
}

// Compares within a tiny distance rather than exactly, because the same factors multiplied in
// another order can round differently in the last bits.
bool near(const model::Triple& a, const model::Triple& b)
{
    return distance(a, b) < 1e-12;
}

}  // namespace

std::vector<Claim> colour()
{
    // Only names and functions are put together here; the model is evaluated when a claim's
    // compute is called.
    return {
        {"term-products",
         [](Proof& p) {
             // The channels differ on purpose, so that a swapped channel or a dropped factor
             // changes the result. The diffuse product is 0.3 * 1, 0.5 * 0.5, 0.9 * 0.2, which is
             // 0.3, 0.25, 0.18, and the specular one is 0.5, 0.8, 0.2.
             const model::Variant v = variantOf({"--material-ambient", "0.2,0.6,1", "--material-diffuse",
                                                        "0.3,0.5,0.9", "--material-specular", "1,0.8,0.2",
                                                        "--light-diffuse", "1,0.5,0.2", "--light-specular", "0.5,1,1"});
             bool products = true;
             for (const auto& vertex : at(kRight15, v).vertices) {
                 const model::Terms& t = vertex.terms;
                 // A vertex that faces away has a negative n·L and must get no diffuse light,
                 // hence the 0. The specular factor is taken from the model as it stands, so the
                 // check is of the colours' products and not of the factor.
                 const double f = t.specularFactor, n = std::max(t.nDotL, 0.0);
                 const model::Triple diffuse = times(v.materialDiffuse, v.lightDiffuse),
                                     specular = times(v.materialSpecular, v.lightSpecular);
                 products = products && near(t.ambientLight, times(v.materialAmbient, v.lightAmbient))
                            && near(t.diffuse, {n * diffuse[0], n * diffuse[1], n * diffuse[2]})
                            && near(t.specular, {f * specular[0], f * specular[1], f * specular[2]});
             }
             p.proves("every", products,
                      "that every term multiplies a material colour by a light colour, channel by "
                      "channel");
         }},
        {"blue-material",
         [](Proof& p) {
             const model::Triple m{0.2, 0.6, 1}, l{1, 0.5, 0.2};
             const model::Terms t =
                 vertex(at(kRight15,
                           variantOf({"--material-diffuse", "0.2,0.6,1", "--light-diffuse", "1,0.5,0.2"})),
                        rim(4))
                     .terms;
             // Dividing by n·L takes the angle out and leaves material times light: 0.2 * 1, 0.6 *
             // 0.5, 1 * 0.2, or 0.2, 0.3, 0.2. Their sum of 0.7 is below half of the light's 1.7,
             // which is 0.85. The division needs a vertex that the light reaches, as rim vertex 4
             // is in this pose.
             const model::Triple reflected{t.diffuse[0] / t.nDotL, t.diffuse[1] / t.nDotL, t.diffuse[2] / t.nDotL};
             p.proves("only", reflected[0] + reflected[1] + reflected[2] < 0.5 * (l[0] + l[1] + l[2]),
                      "that the blue material reflects less than half of the orange light");
             p.numbers({m[0], m[1], m[2], l[0], l[1], l[2], reflected[0], reflected[1], reflected[2]});
         }},
        {"coloured-specular",
         [](Proof& p) {
             const model::Terms t =
                 vertex(at(kRight15,
                           variantOf({"--material-specular", "1,0.8,0.2", "--light-specular", "0.5,1,1"})),
                        rim(4))
                     .terms;
             // On the screen the product adds to the pale-yellow diffuse light: a greenish yellow, clamped in
             // green, at the vertex and at the cone's brightest pixel beside it.
             const model::Explanation e = measures::explained(
                 Setting{kRight15, {"--material-specular", "1,0.8,0.2", "--light-specular", "0.5,1,1"}});
             // The vertex's colour is computed at the vertex itself and the other is read from a
             // pixel of the picture, so each channel may differ by two levels.
             const picture::Rgb c = vertex(e, rim(4)).terms.rgb, top = measures::brightest(e.picture).rgb;
             p.expects(c.g == 255 && c.r > c.b && std::abs(top.r - c.r) <= 2 && std::abs(top.g - c.g) <= 2
                           && std::abs(top.b - c.b) <= 2,
                       "that rim vertex 4 shows a greenish yellow, clamped in green, as the brightest pixel does");
             // Dividing by the specular factor leaves the product of the two colours, 1 * 0.5, 0.8
             // * 1, 0.2 * 1, or 0.5, 0.8, 0.2; the factor must not be 0 here.
             p.numbers({1, 0.8, 0.2, 0.5, 1, 1, t.specular[0] / t.specularFactor, t.specular[1] / t.specularFactor,
                        t.specular[2] / t.specularFactor, double(c.r), double(c.g), double(c.b), 4});
         }},
        {"color-material",
         [](Proof& p) {
             const model::Explanation e = at(kRight15, variantOf({"--color-material", "on"}));
             const model::ExplainedVertex& unlit = vertex(e, rim(0));
             p.proves("none", unlit.terms.nDotL <= 0, "that no light falls on rim vertex 0");
             const picture::Rgb red = unlit.terms.rgb, c = vertex(e, rim(4)).terms.rgb;
             // White would need all three channels at 255. Equal green and blue that stay below
             // red and below 255 leave a tint of red.
             p.expects(c.r > c.g && c.g == c.b && c.g < 255, "that the highlight is pink, not white");
             p.expects(vertex(e, rim(4)).terms.diffuse[0] > 0 && vertex(e, rim(4)).terms.diffuse[1] == 0,
                       "that the diffuse light is red");
             p.numbers({double(red.r), double(red.g), double(red.b), 4, double(c.r), double(c.g), double(c.b)});
         }},
        // The light model.
        {"global-ambient-default",
         [](Proof& p) {
             p.expects(model::Variant{}.sceneAmbient == model::Triple{0, 0, 0}, "that litcone's is black");
             // The value comes from the lesson's own command, so the claim follows an edit there.
             // Only the first channel is captured and it is given three times, so the command has
             // to name a grey.
             const double d = commandNumber("docs/scene-ambient.png --size 400x300 --scene-ambient ([0-9.]+),");
             p.numbers({d, d, d});
         }},
        {"global-ambient-added",
         [](Proof& p) {
             const model::Explanation e =
                 at(kRight15,
                    variantOf({"--scene-ambient", "0.2,0.2,0.2", "--attenuation", "1,0.5,0", "--spot-direction",
                                      "0,-1,0.4", "--spot-cutoff", "30", "--material-ambient", "1,0.5,1"}));
             bool added = true;
             // The expected value is 0.2 * 1, 0.2 * 0.5, 0.2 * 1. Exact equality works because
             // multiplying by 1 or 0.5 loses no bits. Were the attenuation or the spot to scale
             // this term, vertices at other distances or outside the cone of light would differ
             // from it.
             for (const auto& v : e.vertices)
                 added = added && v.terms.ambientScene == model::Triple{0.2, 0.1, 0.2};
             p.proves("every", added,
                      "that the global ambient light, times the material's ambient, is added at every vertex whatever "
                      "the attenuation and the spot");
             const model::Explanation plain = at(kRight15), grey = at(kRight15, globalAmbient());
             const picture::Rgb dark = vertex(grey, rim(0)).terms.rgb, before = vertex(plain, rim(0)).terms.rgb;
             // Rim vertex 0, which faces away in this pose, is the reference. Vertices with n·L
             // above 0 are passed over because their diffuse light sets them apart.
             bool alike = true;
             for (const auto& v : grey.vertices)
                 if (v.terms.nDotL <= 0)
                     alike = alike && v.terms.rgb == dark;
             p.proves("every", alike, "that every unlit vertex shows the same colour");
             const picture::Rgb a = vertex(grey, rim(5)).terms.rgb, b = vertex(plain, rim(5)).terms.rgb;
             p.numbers({double(dark.r), double(dark.g), double(dark.b), double(before.r), double(before.g),
                        double(before.b), 5, double(a.r), double(a.g), double(a.b), double(b.r), double(b.g),
                        double(b.b)});
         }},
        {"global-ambient-outside-spot",
         [](Proof& p) {
             const model::Terms t =
                 vertex(at(kRight15, variantOf({"--scene-ambient", "0.2,0.2,0.2", "--spot-direction", "0,-1,0.4",
                                                       "--spot-cutoff", "30", "--spot-exponent", "5"})),
                        rim(0))
                     .terms;
             // Both halves matter: the light's ambient term must be exactly 0, which a spot factor
             // of 0 gives, and the scene's must still be there, or "stays" would hold of nothing.
             p.proves("stays", t.ambientLight == model::Triple{0, 0, 0} && t.ambientScene[0] > 0,
                      "that outside the spot the light's ambient term goes and the global one stays");
             // Clamps to 0..1 and rounds to the nearest level, so 0.5 becomes 127.5 + 0.5 and then
             // 128. It puts the emission on the same scale as the vertex's colour beside it.
             const auto byte = [](double c) { return std::floor(std::clamp(c, 0.0, 1.0) * 255.0 + 0.5); };
             p.numbers({double(t.rgb.r), double(t.rgb.g), double(t.rgb.b), byte(t.emission[0]), byte(t.emission[1]),
                        byte(t.emission[2])});
         }},
        {"separate-specular-vertices",
         [](Proof& p) {
             const model::Explanation a = at(kRight15),
                                      b = at(kRight15, variantOf({"--color-control", "separate"}));
             // Both explanations are of the same pose, so index v is the same vertex in each. This
             // speaks of vertices alone; the separate-specular claim below looks at the pixels
             // between them.
             bool same = true;
             for (std::size_t v = 0; v < a.vertices.size(); ++v)
                 same = same && a.vertices[v].terms.rgb == b.vertices[v].terms.rgb;
             p.proves("none", same, "that the separate specular colour changes no vertex's colour");
         }},
        {"clamped-red",
         [](Proof& p) {
             const model::Terms t = vertex(at(kRight15), rim(4)).terms;
             p.proves("only", t.sum[0] > 1 && t.rgb.r == 255,
                      "that the clamp cuts rim vertex 4's red before the blend");
             // The sum is the red before the clamp and the last number the red after it, which is
             // 1 whenever the condition above holds.
             p.numbers({15, 4, t.sum[0], t.rgb.r / 255.0});
         }},
        {"separate-specular",
         [](Proof& p) {
             const model::Matrix t = turnsAfter(kRight15);
             const model::Variant separate = variantOf({"--color-control", "separate"});
             // With a single colour, the vertex's sum is clamped before it is interpolated, and
             // the excess is lost. Take a vertex with 0.8 of other light and 0.6 of specular, and
             // a neighbour with 0.2 and none: halfway between them the single colour gives (1 +
             // 0.2) / 2 = 0.6, while the separate one gives 0.5 + 0.3 = 0.8.
             const model::Picture a = model::render(t, 400, 300), b = model::render(t, 400, 300, separate);
             int brighter = 0, most = 0, darker = 0, changed = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     const picture::Rgb u = a.image.at(x, y), w = b.image.at(x, y);
                     // A pixel counts as darker if even one channel drops, whereas brighter
                     // compares the sums of the channels and most keeps the largest rise in one
                     // channel. Going from 200, 150, 150 to 200, 170, 170 adds one to brighter and
                     // makes most at least 20.
                     darker += w.r < u.r || w.g < u.g || w.b < u.b;
                     if (w != u) {
                         ++changed;
                         brighter += w.r + w.g + w.b > u.r + u.g + u.b;
                         most = std::max({most, w.r - u.r, w.g - u.g, w.b - u.b});
                     }
                 }
             // Requiring at least one brighter pixel keeps two identical pictures from proving the
             // word.
             p.proves("brighter", brighter == changed && brighter > 0, "that every pixel that changes gets brighter");
             p.proves("darker", darker == 0, "that no pixel gets darker with the specular kept apart");
             p.proves("none", darker == 0, "that no pixel gets darker with the specular kept apart");
             const model::Explanation e0 = model::explain(t, 400, 300), e1 = model::explain(t, 400, 300, separate);
             const picture::Rgb c0 = e0.centres[4].gouraud, c1 = e1.centres[4].gouraud;
             p.numbers({vertex(e0, rim(4)).terms.specular[0], double(brighter), double(most), 4, double(c0.r),
                        double(c0.g), double(c0.b), double(c1.r), double(c1.g), double(c1.b)});
         }},
        {"no-texture",
         [](Proof& p) {
             // Neither litcone's frame nor the variants' copy of it binds or
             // enables a texture.
             bool none = true;
             for (const char* source : {"src/scene.cpp", "src/main.cpp", "variant/scene.cpp"}) {
                 const std::string text = docs::readFile(docs::kSource / source);
                 // An empty text contains no match and would prove the claim with nothing read, so
                 // it counts as a failure. The name glBindTexture does not contain "glTex", which
                 // is why it is searched for on its own.
                 none = none && !text.empty() && text.find("glTex") == std::string::npos
                        && text.find("GL_TEXTURE") == std::string::npos
                        && text.find("glBindTexture") == std::string::npos;
             }
             p.proves("none", none, "that litcone has no texture");
         }},
    };
}

}  // namespace claims
