// The vertices term by term, seen from above and at the highlight, and the
// picture taken apart in the term sheet.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"
#include "tools/figure.hpp"

namespace claims {

namespace {

model::Explanation above()
{
    // Returned by value: a reference into the result must not outlive it, so callers copy the
    // terms or keep the whole explanation.
    return at({"10*Down"});
}

model::Explanation atTheHighlight()
{
    // Starts from the same ten presses as above(), so the two poses differ only by the 17 turns to
    // the right.
    return at({"10*Down", "17*Right"});
}

}  // namespace

std::vector<Claim> theVerticesTermByTerm()
{
    return {
        {"twenty-degrees-above", [](Proof& p) { p.numbers({elevation(above())}); }},
        {"where-from",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             p.numbers({nDotL(e, 4), nDotL(e, 5)});
         }},
        {"facing-terms",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             const std::vector<double> lit = litRim(e);
             // litRim() covers the rim only, so the apex is checked apart. The size limit makes
             // sure the list is a real selection.
             p.proves("only", lit.size() < 10 && e.vertices[0].terms.nDotL <= 0,
                      "that the rim vertices named are the only ones facing the light");
             const model::Variant v;
             bool diffuse = true;
             for (const double i : lit) {
                 // The rim numbers are kept as doubles so that lit can be passed to numbers(),
                 // hence the cast back.
                 const model::Terms& t = vertex(e, rim(static_cast<int>(i))).terms;
                 for (std::size_t c = 0; c < 3; ++c)
                     diffuse = diffuse && std::abs(t.diffuse[c] - t.nDotL * v.lightDiffuse[c]) < 1e-12;
             }
             p.expects(diffuse, "that the diffuse term is n·L times the light's diffuse colour");
             p.numbers(lit);
             p.numbers({nDotL(e, 4), nDotL(e, 5), v.lightDiffuse[0], v.lightDiffuse[1], v.lightDiffuse[2]});
         }},
        {"unlit-floor",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             // Rim vertex 0 supplies the floor colour that the vertices facing away are compared
             // with, so it must face away itself.
             const model::Terms& t = vertex(e, rim(0)).terms;
             bool floor = true, plain = true;
             for (const auto& v : e.vertices)
                 if (v.terms.nDotL <= 0) {
                     floor = floor && v.terms.rgb == t.rgb;
                     // Compared with 0 exactly, since the terms are dropped for a vertex facing
                     // away and not merely made small.
                     plain = plain && v.terms.diffuse == model::Triple{0, 0, 0}
                             && v.terms.specular == model::Triple{0, 0, 0};
                 }
             p.proves("every", floor, "that every vertex facing away shows the same floor");
             p.proves("only", plain, "that a vertex facing away gets no diffuse and no specular light");
             p.numbers({0, t.sum[0], t.sum[1], t.sum[2], double(t.rgb.r), double(t.rgb.g), double(t.rgb.b)});
         }},
        {"highlight-out-of-sight",
         [](Proof& p) {
             const model::Terms t = vertex(above(), rim(4)).terms;
             // The limit of 3 levels out of 255 means a term below about 0.0118: 0.01 gives 2.55
             // and passes.
             p.proves("none", t.specular[0] * 255 < 3, "that the specular term adds less than 3/255");
             p.numbers({4, t.nDotH, t.nDotH, 20, t.specularFactor});
         }},
        {"diffuse-unmoved",
         [](Proof& p) {
             const model::Explanation a = above(), b = atTheHighlight();
             bool same = true;
             // Vertices are matched by index, which works because turning the cone changes neither
             // their number nor their order.
             for (std::size_t v = 0; v < a.vertices.size(); ++v)
                 same = same && std::abs(a.vertices[v].terms.nDotL - b.vertices[v].terms.nDotL) < 1e-9;
             p.proves("every", same, "that n·L at every vertex is what it was");
             p.numbers({nDotL(b, 4), 4, nDotL(b, 5), 5});
         }},
        {"specular-rises",
         [](Proof& p) {
             p.numbers(
                 {vertex(above(), rim(4)).terms.specularFactor, vertex(atTheHighlight(), rim(4)).terms.specularFactor});
         }},
        {"n-dot-h-rises",
         [](Proof& p) {
             // A small rise in n·H makes a large one in the factor because of the power: with an
             // exponent of 20, 0.8 gives about 0.012 and 0.95 about 0.36.
             const model::Terms a = vertex(above(), rim(4)).terms, b = vertex(atTheHighlight(), rim(4)).terms;
             p.numbers({4, a.nDotH, b.nDotH, 20, a.specularFactor, b.specularFactor});
         }},
        // The term sheet.
        {"sheet-gain", [](Proof& p) { p.numbers({double(tools::kSheetDifferenceGain)}); }},
        {"half-level",
         [](Proof& p) {
             const double red = vertex(firstFrame(), rim(0)).terms.sum[0];  // emission and ambient, unlit
             // The product is left unrounded so that the half level shows: 0.3 gives 76.5.
             p.numbers({red, 255, red * 255});
         }},
        {"floor-everywhere",
         [](Proof& p) {
             const model::Picture picture =
                 model::render(turnsAfter(kRight15), 400, 300, {}, model::Term::EmissionAndAmbient);
             bool same = true;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x)
                     if (picture.surfaceAt(x, y) >= 0) {
                         // 0.3 x 255 = 76.5 lies half-way between two levels.
                         const picture::Rgb c = picture.image.at(x, y);
                         // One level of slack allows red to be stored as 76 or 77. Green and blue
                         // have no such doubt, as 0.2 x 255 is 51.
                         same = same && std::abs(c.r - 77) <= 1 && std::abs(c.g - 51) <= 1 && std::abs(c.b - 51) <= 1;
                     }
             p.proves("same", same, "that emission and ambient are the same dark red-grey everywhere");
             // The diffuse part stays with the surface: the light turns with the cone, so each vertex's diffuse
             // term is the one it has in the first frame.
             bool stays = true;
             // The second pose mixes two directions, so the check does not rest on a single axis
             // of turning.
             for (const auto& keys : {kRight15, std::vector<std::string>{"10*Down", "33*Left"}}) {
                 const model::Explanation e = at(keys);
                 for (std::size_t v = 0; v < e.vertices.size(); ++v)
                     stays =
                         stays && distance(e.vertices[v].terms.diffuse, firstFrame().vertices[v].terms.diffuse) < 1e-9;
             }
             p.proves("stays", stays, "that each vertex's diffuse term stays as the cone turns");
         }},
        // The pixels beside the vertices in the table of what litcone shows: a few pixels inside a triangle of
        // the vertex, where the colour has moved off the vertex's own.
        {"pixels-inside",
         [](Proof& p) {
             const model::Explanation e = measures::explained(Setting{{"10*Down"}});
             // inside must hold for every pixel, interpolated for at least one. A vertex that has
             // no such pixel is skipped; if all were, interpolated would stay false and the proof
             // would fail.
             bool inside = true, interpolated = false;
             for (std::size_t v = 0; v < e.vertices.size(); ++v) {
                 const auto place = model::pixelNextTo(e, v);
                 if (!place)
                     continue;
                 const model::ScreenPoint& at = e.vertices[v].screen;
                 // Measured from the pixel's centre: for a vertex at (100, 50), pixel (102, 51) is
                 // hypot(2.5, 1.5), about 2.9 away, which is within the range of 1 to 8.
                 const double d = std::hypot(place->x + 0.5 - at.x, place->y + 0.5 - at.y);
                 inside = inside && d >= 1.0 && d <= 8.0;
                 interpolated = interpolated || !(e.picture.image.at(place->x, place->y) == e.vertices[v].terms.rgb);
             }
             p.proves("therefore", inside && interpolated,
                      "that the pixels lie a few pixels inside the triangles, and some show another colour than "
                      "their vertex");
         }},
        {"sheet-specular",
         [](Proof& p) {
             // The sheet's specular panel shows the term before anything is added to it: grey, the factor alone.
             const model::Picture term = measures::pictured(Setting{kRight15}, model::Term::Specular);
             const measures::Pixel top = measures::brightest(term);
             // The setting is the same as the panel's, so that pixel and vertex positions share
             // one screen.
             const model::Explanation e = measures::explained(Setting{kRight15});
             const model::ScreenPoint four = measures::screenOf(e, rim(4));
             const double factor = vertex(e, rim(4)).terms.specularFactor;
             // Red below 250 shows that the value is not cut off at the top, so it can be compared
             // with the factor: 0.8 is 204, and 202 to 206 pass.
             p.expects(top.rgb.r == top.rgb.g && top.rgb.g == top.rgb.b && top.rgb.r < 250
                           && std::hypot(top.x + 0.5 - four.x, top.y + 0.5 - four.y) <= 2.0
                           && std::abs(top.rgb.r - factor * 255.0) <= 2.0,
                       "that the specular panel's brightest pixel is grey, the factor alone, at rim vertex 4");
             p.numbers({double(top.rgb.r), 4, factor});
         }},
    };
}

}  // namespace claims
