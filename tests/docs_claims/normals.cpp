// Normals: their direction, their length, the apex's, and a scaled cone
// with GL_RESCALE_NORMAL and GL_NORMALIZE.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// How far the slant's own normals stand above the horizontal, in degrees.
double slantNormalAngle()
{
    // The y component of a unit normal is the cosine of its angle from the vertical, and taking
    // that angle from 90 turns it into the angle above the horizontal. A y of 0.894 is about 26.57
    // degrees off the vertical, so 63.43 above the horizontal. Rim vertex 0 stands for the whole
    // rim, and a normal that is not unit long would give a wrong angle.
    return 90 - degrees(vertex(at({}, variantOf({"--normals", "slant"})), rim(0)).normal[1]);
}

// The same angle for the normals of the unchanged program, read from the first frame instead of
// from a variant.
double rimNormalAngle()
{
    return 90 - degrees(vertex(firstFrame(), rim(0)).normal[1]);
}

// The rise of the slant of a cone 0.5 high over a radius of 1, in degrees.
double slantRise()
{
    // Worked out from the cone's proportions and not from the model, so that the claims below have
    // something independent to hold the model's normals against: atan(0.5) is about 26.57 degrees.
    return std::atan2(0.5, 1.0) * 180.0 / 3.14159265358979323846;
}

// Compares the final colours exactly, rim vertex by rim vertex. Vertex 5 is passed over, so true
// says that no other rim vertex differs; the caller reports the two colours of vertex 5 itself.
bool onlyRimFiveChanges(const model::Explanation& a, const model::Explanation& b)
{
    // Goes up to 10 inclusive, as a fan of ten triangles takes eleven rim entries.
    for (int i = 0; i <= 10; ++i)
        if (i != 5 && vertex(a, rim(i)).terms.rgb != vertex(b, rim(i)).terms.rgb)
            return false;
    return true;
}

}  // namespace

// Pairs the key of each claim with a function that proves it. The functions capture nothing and
// build their own scenes when they are run, so no claim depends on another having run first, and
// making the list computes no scene.
std::vector<Claim> normals()
{
    return {
        {"readme-normals",
         [](Proof& p) {
             const double slant = slantNormalAngle();
             // Two angles that add up to 90 degrees make a right angle between normal and slant:
             // 26.57 + 63.43. The tolerance is in degrees and only takes up rounding.
             p.proves("therefore", std::abs(slantRise() + slant - 90) < 1e-6,
                      "that the slant's own normals stand square to the slant, so at 90 degrees less its rise");
             // Once the check above holds, 90 - slant is the slant's rise again, this time derived
             // from the model's normal.
             p.numbers({rimNormalAngle(), 90 - slant, slant});
         }},
        {"normal-angles",
         [](Proof& p) {
             const double slant = slantNormalAngle();
             // A normal stands 90 degrees off the slant: the slant rises by
             // what its normal lacks of the vertical.
             p.expects(std::abs(slantRise() + slant - 90) < 1e-6, "that the slant's normals stand square to the slant");
             p.numbers({rimNormalAngle(), 0.5, 1, slantRise(), 2, 1, 2, slant});
         }},
        {"facing-rim-vertices",
         [](Proof& p) {
             const std::vector<double> lit = litRim(firstFrame());
             // Vertex 0 is the apex. It has to be tested as well, since a list of lit rim vertices
             // alone would not show that nothing else faces the light. An n·L of exactly 0 counts
             // as facing away.
             p.proves("only", !lit.empty() && lit.size() < 10 && firstFrame().vertices[0].terms.nDotL <= 0,
                      "that the rim vertices named are the only vertices that face the light");
             p.numbers(lit);
         }},
        {"light-not-above",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             std::vector<double> inwards;
             for (const int i : {4, 5}) {
                 const auto& v = vertex(e, rim(i));
                 // The y component of the direction to the light is the cosine of its angle from
                 // the vertical, so this number is how far off straight overhead the light stands
                 // as seen from the vertex.
                 p.numbers({double(i), degrees(v.terms.toLight[1])});
                 // In the first frame the cone's axis is eye space's y axis.
                 const double across =
                     std::hypot(v.terms.toLight[0], v.terms.toLight[2]) * std::hypot(v.position[0], v.position[2]);
                 // Leaves height out and takes the angle between two horizontal directions: to the
                 // light, and inwards to the axis. The axis is at x = z = 0, so inwards is the
                 // negated position, which is where the minus sign comes from. Dividing by both
                 // horizontal lengths leaves a plain cosine.
                 inwards.push_back(
                     degrees(-(v.terms.toLight[0] * v.position[0] + v.terms.toLight[2] * v.position[2]) / across));
             }
             // At 45 degrees the sideways and the inward part are equal. At 60, say, the inward
             // part is 0.5 of the horizontal length and the sideways part 0.87, so anything over
             // 45 is more sideways.
             p.proves("more", inwards[0] > 45 && inwards[1] > 45, "that the light stands more sideways than inwards");
             // Between the two: on the far side of each from the other.
             const auto& a = vertex(e, rim(4));
             const auto& b = vertex(e, rim(5));
             // The horizontal direction to the light, dotted with the edge from vertex 4 to vertex
             // 5. It is positive when the light lies on vertex 5's side of vertex 4; only the sign
             // matters, so nothing is divided by a length.
             const double sideA = a.terms.toLight[0] * (b.position[0] - a.position[0])
                                  + a.terms.toLight[2] * (b.position[2] - a.position[2]);
             // The same from the other end, with the edge reversed. Both are positive only while
             // the light, seen from above, lies between the two ends measured along the edge;
             // beyond either end, one of them turns negative.
             const double sideB = b.terms.toLight[0] * (a.position[0] - b.position[0])
                                  + b.terms.toLight[2] * (a.position[2] - b.position[2]);
             p.expects(sideA > 0 && sideB > 0, "that the light stands over the surface between rim vertices 4 and 5");
             p.numbers(inwards);
         }},
        {"grazing-light",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             const double four = degrees(nDotL(e, 4)), five = degrees(nDotL(e, 5));
             // This bound and the next are one bound in two forms, as the cosine of 60 degrees is
             // 0.5. Light from along a unit normal gives 1, so 0.5 is the half that the second
             // claim speaks of.
             p.proves("therefore", four > 60 && five > 60,
                      "that the light meets rim vertices 4 and 5 at a grazing angle, whose cosine n·L is small");
             p.proves("only", nDotL(e, 4) < 0.5 && nDotL(e, 5) < 0.5,
                      "that their n·L is under half of what light from along the normal gives");
             p.numbers({four, five, nDotL(e, 4), nDotL(e, 5)});
         }},
        {"slant-normals",
         [](Proof& p) {
             const model::Explanation s = at({}, variantOf({"--normals", "slant"}));
             const model::Explanation& e = firstFrame();
             const model::Triple a = vertex(e, rim(4)).normal, b = vertex(s, rim(4)).normal;
             // The y component over the length is the sine of the normal's angle above the
             // horizontal. The larger it is, the more the normal points up and the less it leans
             // out; dividing by the length keeps a longer normal from passing for a steeper one.
             p.proves("less", b[1] / length(b) > a[1] / length(a), "that the slant normals lean less far out");
             // Both halves are needed: the vertices must be lit with the slant normals and dark
             // without them, or the difference would not be the normals' doing.
             p.expects(nDotL(s, 3) > 0 && nDotL(s, 6) > 0 && nDotL(e, 3) <= 0 && nDotL(e, 6) <= 0,
                       "that the slant normals light rim vertices 3 and 6, which litcone's leave dark");
             p.numbers({3, 6});
         }},
        {"slant-n-dot-l",
         [](Proof& p) {
             const model::Explanation s = at({}, variantOf({"--normals", "slant"}));
             const model::Explanation& e = firstFrame();
             p.numbers({3, 4, 5, 6});
             // Goes through vertices 3 to 6 with litcone's own normals first, then through the
             // same four with the slant normals, giving eight numbers after the four indices.
             for (const model::Explanation* normals : {&e, &s})
                 for (int i = 3; i <= 6; ++i)
                     p.numbers({nDotL(*normals, i)});
         }},
        {"apex-dark",
         [](Proof& p) {
             bool dark = true;
             // Turns about both keys' axes are gone through, and one pose of another colour is
             // enough to clear the flag. Entry 0 of a pose is the apex; the rim vertices come
             // after it. The colour is compared exactly.
             for (const char* key : {"Right", "Down"})
                 for (const auto& pose : termsOverATurn(key))
                     dark = dark && pose[0].rgb == picture::Rgb{77, 51, 51};
             p.proves("every", dark, "that the apex stays dark in every pose");
             p.proves("stays", dark, "that the apex stays dark in every pose");
             const model::Explanation& e = firstFrame();
             const model::ExplainedVertex& apex = vertex(e, "apex");
             // For a normal of (0, 1, 0), n·L is just the y component of the direction to the
             // light, so a light lower than the apex must give a negative value. The three
             // conditions check the cause as well as its result.
             p.proves("therefore",
                      e.light[1] < apex.position[1] && apex.normal == model::Triple{0, 1, 0} && apex.terms.nDotL < 0,
                      "that the light stands below the apex, whose normal points straight up, and so faces away");
             p.numbers({e.light[1], apex.position[1], apex.terms.nDotL});
         }},
        {"raw-normals-dot-products",
         [](Proof& p) {
             const model::Variant raw = variantOf({"--rim-normals", "raw"});
             const double rootTwo = std::sqrt(2.0);
             bool scaled = true;
             // Tried with no key pressed and after 15 presses, so that the factor is seen not to
             // hang on one pose.
             for (const auto& keys : {std::vector<std::string>{}, kRight15}) {
                 const model::Explanation a = at(keys, raw), b = at(keys);
                 for (int i = 0; i <= 10; ++i) {
                     const model::Terms &u = vertex(a, rim(i)).terms, &w = vertex(b, rim(i)).terms;
                     // A dot product grows in step with the length of the normal, while L and H
                     // are the same in both scenes. An n·L of 0.3 becomes about 0.424 with the raw
                     // normals, and negative values scale the same way.
                     scaled = scaled && std::abs(u.nDotL - rootTwo * w.nDotL) < 1e-9
                              && std::abs(u.nDotH - rootTwo * w.nDotH) < 1e-9;
                 }
             }
             p.proves("every", scaled, "that the raw rim normals make every dot product √2 times as large");
             const model::Terms turned = vertex(at(kRight15, raw), rim(4)).terms;
             p.numbers({1, rootTwo, rootTwo, 4, nDotL(at({}, raw), 4), nDotL(firstFrame(), 4), 15, turned.nDotH, 20,
                        turned.specularFactor});
         }},
        {"raw-normals-difference",
         [](Proof& p) {
             const model::Variant raw = variantOf({"--rim-normals", "raw"});
             const model::Explanation a = at(kRight15, raw), b = at(kRight15);
             p.expects(white(vertex(a, rim(4)).terms.rgb) && white(vertex(b, rim(4)).terms.rgb),
                       "that rim vertex 4 is white after 15 presses with raw normals and without");
             // Speaks of the vertex colours only. The pixels between them are compared further
             // down, by rendering both pictures.
             p.proves("therefore", onlyRimFiveChanges(a, b),
                      "that only rim vertex 5's colour changes with raw normals after 15 presses");
             const picture::Rgb c = vertex(a, rim(5)).terms.rgb, d = vertex(b, rim(5)).terms.rgb;
             const model::Matrix t = turnsAfter(kRight15);
             // Both pictures use the same matrix and size, so each pair of pixels shows the same
             // spot and differs only by the normals.
             const model::Picture u = model::render(t, 400, 300, raw), w = model::render(t, 400, 300);
             int differing = 0, most = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     const picture::Rgb q = u.image.at(x, y), r = w.image.at(x, y);
                     // A pixel's difference is that of its worst channel, not the sum: (200, 100,
                     // 50) against (190, 130, 50) counts as 30.
                     const int by = std::max({std::abs(q.r - r.r), std::abs(q.g - r.g), std::abs(q.b - r.b)});
                     differing += by > 0;
                     most = std::max(most, by);
                 }
             // No condition is passed here, because the bound rests on a measured value: it is the
             // last of the numbers that follow.
             p.provesByItsNumbers("at-most", "the largest difference of any pixel");
             p.numbers({4, 5, double(c.r), double(c.g), double(c.b), double(d.r), double(d.g), double(d.b),
                        double(differing), 400, 300, double(most)});
         }},
        {"raw-normals-over-a-turn",
         [](Proof& p) {
             const auto raw = termsOverATurn("Right", variantOf({"--rim-normals", "raw"}));
             const auto plain = termsOverATurn("Right");
             int whiteRaw = 0, whitePlain = 0;
             // Press 0 is the first frame, so 180 poses are counted in each list. Index 5 is rim
             // vertex 4, as the apex takes index 0.
             for (std::size_t press = 0; press < 180; ++press) {
                 whiteRaw += white(raw[press][5].rgb);
                 whitePlain += white(plain[press][5].rgb);
             }
             p.expects(white(raw[0][5].rgb), "that rim vertex 4 is white in the first frame with raw normals");
             p.numbers({4, double(whiteRaw), 180, double(whitePlain)});
         }},
        {"normalize-raw",
         [](Proof& p) {
             // The raw normals point the same way as litcone's and differ only in length, so
             // dividing by the length takes away all that sets them apart.
             p.proves("every", samePictures({"--rim-normals", "raw", "--normalize", "on"}),
                      "that GL_NORMALIZE, dividing every normal by its length, makes the raw normals' picture "
                      "litcone's");
         }},
        {"rescale-cannot-mend",
         [](Proof& p) {
             const model::Matrix t = turnsAfter(kRight15);
             // GL_RESCALE_NORMAL takes its factor from the modelview matrix and never looks at the
             // normals. A matrix that only turns gives a factor of 1, so the √2 in the raw normals
             // remains and the two pictures are equal.
             p.proves("only",
                      model::render(t, 400, 300, variantOf({"--rim-normals", "raw", "--normalize", "rescale"})).image
                          == model::render(t, 400, 300, variantOf({"--rim-normals", "raw"})).image,
                      "that GL_RESCALE_NORMAL leaves normals handed to GL too long as they are");
         }},
        {"litcone-normalizes",
         [](Proof& p) {
             // With unit normals and no scale in the modelview, neither mode has anything to
             // correct. The lengths checked next give the reason for the equal pictures.
             p.proves("none", samePictures({"--normalize", "on"}) && samePictures({"--normalize", "rescale"}),
                      "that neither GL_NORMALIZE nor GL_RESCALE_NORMAL changes litcone's picture");
             bool unit = true;
             for (const auto& v : firstFrame().vertices)
                 unit = unit && std::abs(length(v.normal) - 1) < 1e-9;
             p.proves("therefore", unit, "that litcone's normals are unit long as it hands them to GL");
         }},
        {"fan-shares-apex",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             // The count goes into the flag first, so a fan with more or fewer triangles fails
             // even if each of them starts at vertex 0.
             bool shared = e.triangles.size() == 10;
             for (const auto& t : e.triangles)
                 shared = shared && t[0] == 0;
             p.proves("every", shared, "that all ten triangles of the fan start at the one apex");
             // Looks at the neighbour too: were there an apex for each triangle, they would have
             // names such as "apex 0" and not the bare "apex".
             p.proves("therefore", shared && e.vertices[1].name != "apex" && e.vertices[0].name == "apex",
                      "that the fan has one apex vertex, and so one apex normal");
         }},
        {"per-triangle-apex",
         [](Proof& p) {
             const model::Explanation e = at({}, variantOf({"--apex-normal", "per-triangle"}));
             int lit = 0;
             for (int i = 0; i < 10; ++i)
                 lit += vertex(e, "apex " + std::to_string(i)).terms.nDotL > 0;
             // Both ends are shut out: with 0 or 10 lit, the apexes would all agree and the claim
             // of a mixture would fail.
             p.proves("then", lit > 0 && lit < 10, "that some triangles' apexes are lit and others not");
             p.numbers({vertex(e, "apex 4").terms.nDotL, 4});
         }},
        // A scaled cone and the normal matrix.
        {"uniform-scale",
         [](Proof& p) {
             const model::Variant scaled = variantOf({"--scale", "0.6,0.6,0.6"});
             const model::Explanation e = at(kRight15, scaled);
             bool same = scaled.scale[0] == scaled.scale[1] && scaled.scale[1] == scaled.scale[2];
             // Normals go through the inverse of the modelview's scale, so shrinking the cone
             // makes them longer: at 0.6 a unit normal comes out 1 / 0.6, about 1.667 long. An
             // even scale lengthens all directions alike, which is why one vertex can serve as the
             // measure.
             for (const auto& v : e.vertices)
                 same = same && std::abs(length(v.normal) - length(e.vertices[0].normal)) < 1e-9;
             p.proves("every", same,
                      "that the scale is the same on every axis, and every normal comes out as long as the apex's");
             std::vector<double> burnt;
             for (int i = 0; i < 10; ++i)
                 if (white(vertex(e, rim(i)).terms.rgb))
                     burnt.push_back(i);
             // The light is given before the scale: it stays where it was, and the shrunk rim comes under it, so
             // that rim vertex 3, which faces away from it at full size, faces it now.
             p.proves("stays", distance(e.light, at(kRight15).light) < 1e-9,
                      "that the light stays where it was given while the cone is scaled");
             // The signs must differ between the scaled and the full-size cone in the same pose,
             // so that the scale alone accounts for the change.
             p.proves("therefore", nDotL(e, 3) > 0 && nDotL(at(kRight15), 3) < 0,
                      "that rim vertex 3 faces the light only on the scaled cone");
             p.numbers({scaled.scale[0], length(e.vertices[0].normal)});
             p.numbers(burnt);
             p.numbers({3});
         }},
        {"rescale-uniform",
         [](Proof& p) {
             const model::Explanation plain = at(kRight15, variantOf({"--scale", "0.6,0.6,0.6"}));
             const model::Explanation e = at(kRight15, variantOf({"--scale", "0.6,0.6,0.6", "--normalize", "rescale"}));
             bool unit = true;
             for (const auto& v : e.vertices)
                 unit = unit && std::abs(length(v.normal) - 1.0) < 1e-9;
             p.proves("every", unit,
                      "that GL_RESCALE_NORMAL makes every normal of the uniformly scaled cone unit long");
             const model::Explanation flat = at(kRight15, variantOf({"--scale", "1,0.5,1"})),
                                      flatRescaled =
                                          at(kRight15, variantOf({"--scale", "1,0.5,1", "--normalize", "rescale"}));
             bool oneFactor = true;
             // The flattened cone's normals need not be equally long, so it is the ratio of the
             // length after to the length before that is compared, each vertex against vertex 0.
             for (std::size_t i = 0; i < flat.vertices.size(); ++i)
                 oneFactor = oneFactor
                             && std::abs(length(flatRescaled.vertices[i].normal) / length(flat.vertices[i].normal)
                                         - length(flatRescaled.vertices[0].normal) / length(flat.vertices[0].normal))
                                    < 1e-9;
             p.expects(oneFactor, "that GL_RESCALE_NORMAL scales every normal by one factor");
             // The factor, from how it changed a normal along z: the
             // modelview of 15 presses turns about y only, so the normal
             // (0, 0, 1) of the cone is the turned rim's z direction.
             const model::Triple z{0, 0, 1};
             // Measured on the apex, which will do because an even scale gives one factor for
             // every direction: 1 over 1.667 is 0.6, the scale itself.
             const double factor = length(e.vertices[0].normal) / length(plain.vertices[0].normal);
             p.numbers({z[0], z[1], z[2], factor});
         }},
        {"flattened",
         [](Proof& p) {
             const model::Variant flat = variantOf({"--scale", "1,0.5,1"});
             const model::Variant rescaled = variantOf({"--scale", "1,0.5,1", "--normalize", "rescale"});
             p.expects(flat.scale[1] == 0.5, "that the flattened cone is scaled to half its height");
             const model::Explanation e = at(kRight15, flat), r = at(kRight15, rescaled);
             const model::Matrix t = turnsAfter(kRight15);
             // Rescaling here multiplies by 1, so the images are expected to match in every pixel,
             // with no tolerance.
             const bool unchanged =
                 model::render(t, 400, 300, flat).image == model::render(t, 400, 300, rescaled).image;
             p.proves("none", unchanged, "that GL_RESCALE_NORMAL changes no pixel of the flattened cone");
             const double factor = length(vertex(r, "apex").normal) / length(vertex(e, "apex").normal);
             // GL derives the factor from the z row of the inverse modelview. The turn keeps that
             // row's length, so only the scale along z counts, and halving the height along y goes
             // unnoticed.
             p.proves("therefore", std::abs(factor - flat.scale[2]) < 1e-9 && unchanged,
                      "that the factor is the scale along z, 1, which changes nothing");
             // The apex normal points along y, where the scale is 0.5, so it comes out 1 / 0.5 = 2
             // long, and stays so with the factor of 1.
             p.numbers({length(vertex(e, "apex").normal), length(vertex(e, rim(4)).normal), factor});
         }},
        {"normalize-flattened",
         [](Proof& p) {
             const model::Explanation r = at(kRight15, variantOf({"--scale", "1,0.5,1", "--normalize", "rescale"}));
             p.proves("only", std::abs(length(vertex(r, rim(4)).normal) - 1.0) > 0.1,
                      "that GL_RESCALE_NORMAL leaves the flattened cone's normals too long");
             const model::Explanation e = at(kRight15, variantOf({"--scale", "1,0.5,1", "--normalize", "on"}));
             bool unit = true;
             // The explained normal keeps its undivided length even with GL_NORMALIZE on, so the
             // division is repeated here and held against n·L. With a length of 2 and a dot
             // product of 1, n·L has to be 0.5.
             for (const auto& v : e.vertices)
                 unit = unit && std::abs(v.terms.nDotL - dot(v.normal, v.terms.toLight) / length(v.normal)) < 1e-9;
             p.proves("every", unit, "that GL_NORMALIZE lights with each normal divided by its own length");
         }},
        {"scaled-rim-4",
         [](Proof& p) {
             // Rim vertex 4 after 15 presses, for each scale and each way of mending its normals: the length of
             // the normal GL lights with (n·L over the unit normal's, as GL_NORMALIZE divides only what it lights
             // with), n·L with that normal, and the specular factor.
             const auto row = [](const std::vector<std::string>& options) {
                 const model::ExplainedVertex& v = vertex(at(kRight15, variantOf(options)), rim(4));
                 const double unitNl = dot(v.normal, v.terms.toLight) / length(v.normal);
                 // The first entry recovers the length from the lighting: a normal 1.667 long
                 // whose unit version gives 0.3 lights with 0.5, and 0.5 / 0.3 is 1.667 again.
                 // With GL_NORMALIZE it is 1. This needs a vertex whose n·L is not 0.
                 return std::vector<double>{v.terms.nDotL / unitNl, v.terms.nDotL, v.terms.specularFactor};
             };
             const std::vector<double> flat = row({"--scale", "1,0.5,1"}),
                                       flatRescaled = row({"--scale", "1,0.5,1", "--normalize", "rescale"});
             // The tolerance is absolute up to 1 and relative above it, since rounding grows with
             // the value and a specular factor from overlong normals can be well above 1.
             bool same = true;
             for (std::size_t i = 0; i < flat.size(); ++i)
                 same = same && std::abs(flat[i] - flatRescaled[i]) < 1e-9 * std::max(1.0, std::abs(flat[i]));
             p.expects(same, "that GL_RESCALE_NORMAL leaves rim vertex 4 of the flattened cone as it is");
             p.numbers({4, 15});
             p.numbers(row({}));
             p.numbers({0.6});
             p.numbers(row({"--scale", "0.6,0.6,0.6"}));
             p.numbers({0.6});
             p.numbers(row({"--scale", "0.6,0.6,0.6", "--normalize", "rescale"}));
             p.numbers({1, 0.5, 1});
             // Given once for the flattened cone both as it is and with GL_RESCALE_NORMAL, as the
             // check above has found the two rows equal.
             p.numbers(flat);
             p.numbers(row({"--scale", "1,0.5,1", "--normalize", "on"}));
         }},
    };
}

}  // namespace claims
