// Distance and a spot: attenuation, a spot light on a positional and a
// directional light, and the values GL refuses.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// Looks an entry up by its name without the leading dashes ("spot-cutoff"), whereas refusal takes
// the name as the command line has it ("--spot-cutoff"). The search is linear and returns the
// first match.
const options::VariantOption& option(const std::string& name)
{
    for (const options::VariantOption& o : options::variantOptionTable())
        if (o.name == name)
            return o;
    // A name that the table does not have ends in an exception, so a renamed option stops the
    // claim that asks for it instead of giving it wrong limits.
    throw std::invalid_argument("no option " + name);
}

// The tools' message for a value of an option, or nothing if they take it.
std::string refusal(const std::string& name, const std::string& value)
{
    // The value goes through the same variantOf that builds the variants of the other claims, so
    // the message is the one a user of that reader gets. Only std::invalid_argument counts as a
    // refusal; an exception of another type passes through to the caller.
    try {
        variantOf({name, value});
    } catch (const std::invalid_argument& refused) {
        return refused.what();
    }
    // The empty string stands for "taken", which is why the claims below test for empty() or
    // search the text.
    return "";
}

}  // namespace

namespace {

// The lesson's spot: aimed near rim vertex 4 after 15 presses.
model::Variant lessonSpot()
{
    // The cutoff 30 and the exponent 5 are written out again in "spot-near-rim-4", as numbers and
    // as the root 1.0 / 5. A change here has to be made there too.
    return variantOf({"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"});
}

}  // namespace

std::vector<Claim> distanceAndASpot()
{
    // Building the list runs no proof: each entry pairs a name with a lambda that captures nothing
    // and recomputes its pictures when it is called. The names are keys, and "attenuation", for
    // example, is looked up by the summary in common_mistakes.cpp.
    return {
        {"attenuation",
         [](Proof& p) {
             const model::Explanation e = at(kRight15, variantOf({"--attenuation", "1,0.5,0"}));
             const model::Explanation plain = at(kRight15);
             // The farther from the light, the less a vertex keeps.
             bool weakens = true;
             // Every ordered pair of vertices is compared, and pairs at equal distance, a vertex
             // with itself among them, are passed over. The >= lets two distances share a factor,
             // so equal factors everywhere would pass this loop; the strict comparison of rim
             // vertices 9 and 4 below rules that out.
             for (const auto& a : e.vertices)
                 for (const auto& b : e.vertices)
                     if (distance(e.light, a.position) < distance(e.light, b.position))
                         weakens = weakens && a.terms.attenuation >= b.terms.attenuation;
             p.proves("weaker", weakens, "that a vertex farther from the light keeps less of it");
             const auto& four = vertex(e, rim(4));
             const auto& nine = vertex(e, rim(9));
             p.proves("only", nine.terms.attenuation < four.terms.attenuation,
                      "that the far rim vertex keeps less of the light");
             p.expects(four.terms.emission == vertex(plain, rim(4)).terms.emission,
                       "that the emission does not weaken");
             p.numbers(
                 {1, 0.5, 4, distance(e.light, four.position), four.terms.attenuation, 9, nine.terms.attenuation});
         }},
        {"directional-no-attenuation",
         [](Proof& p) {
             // A light with w = 0 has a direction and no position, so there is no distance to
             // weaken it. The linear and quadratic factors are not zero here, and the comparison
             // with 1.0 is exact.
             bool whole = true;
             for (const auto& v :
                  at(kRight15, variantOf({"--light-w", "0", "--attenuation", "1,0.5,0.25"})).vertices)
                 whole = whole && v.terms.attenuation == 1.0;
             p.proves("never", whole, "that a directional light is not attenuated");
         }},
        {"spot-outside",
         [](Proof& p) {
             // The spot of the lesson's example: every vertex but rim vertex 4
             // lies outside its cone.
             p.numbers({vertex(at(kRight15, lessonSpot()), rim(0)).terms.spot});
         }},
        {"spot-near-rim-4",
         [](Proof& p) {
             const model::Explanation e = at(kRight15, lessonSpot());
             // Outside the cone GL's factor is exactly 0, not merely small, so == 0 is the right
             // test. One bad vertex turns the flag false for good.
             bool dark = true;
             for (const auto& v : e.vertices)
                 if (v.name != rim(4))
                     dark = dark && v.terms.spot == 0;
             p.proves("every", dark, "that the spot gives every vertex but rim vertex 4 none");
             p.proves("none", dark, "that the spot gives every vertex but rim vertex 4 none");
             // GL's spot factor is the cosine of the angle off the axis, raised to the exponent.
             // The fifth root undoes that: a factor of 0.59049 gives back the cosine 0.9, since
             // 0.9^5 = 0.59049.
             const double factor = vertex(e, rim(4)).terms.spot, cosine = std::pow(factor, 1.0 / 5);
             p.numbers({degrees(cosine), 4, 30, 5, factor, cosine, 5, cosine, degrees(cosine)});
         }},
        {"spot-at-vertices",
         [](Proof& p) {
             // Where the spot's factor changes from 0 to more between two
             // vertices, the picture blends: no pixel row across the triangle
             // jumps from the unlit colour to the lit one.
             const model::Picture picture = model::render(turnsAfter(kRight15), 400, 300, lessonSpot());
             // The largest step in green between a pixel and its left neighbour, hence x from 1.
             // Both pixels must lie on the same triangle, so a change of colour from one triangle
             // to the next does not count.
             int jump = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 1; x < 400; ++x)
                     if (picture.surfaceAt(x, y) >= 0 && picture.surfaceAt(x, y) == picture.surfaceAt(x - 1, y))
                         jump = std::max(jump, std::abs(picture.image.at(x, y).g - picture.image.at(x - 1, y).g));
             // A step of 9 out of 255 still passes and one of 10 does not. A cone edge drawn pixel
             // by pixel would show as a single large step inside a triangle.
             p.proves("only", jump < 10,
                      "that the spot's edge is smeared, not drawn: no step between neighbouring pixels");
             p.proves("therefore", jump < 10,
                      "that the spot's edge is smeared, not drawn: no step between neighbouring pixels");
             const model::Explanation e = at(kRight15, lessonSpot());
             std::vector<double> lit;
             // Collected in rising order of the rim number, as the sentence has to name them. The
             // apex is not looked at here.
             for (int i = 0; i < 10; ++i)
                 if (vertex(e, rim(i)).terms.spot > 0)
                     lit.push_back(i);
             p.numbers(lit);
         }},
        {"spot-removes-ambient",
         [](Proof& p) {
             const model::Terms a = vertex(at(kRight15), rim(0)).terms,
                                b = vertex(at(kRight15, lessonSpot()), rim(0)).terms;
             // The negative N·L shows that the vertex gets no diffuse light even without the spot,
             // so the ambient part is what the spot can still take away. GL multiplies the light's
             // ambient term by the spot factor too, and a factor of 0 leaves exactly nothing.
             p.expects(a.nDotL < 0 && b.ambientLight == model::Triple{0, 0, 0},
                       "that the spot removes the ambient term of an unlit vertex");
             p.numbers({double(a.rgb.r), double(a.rgb.g), double(a.rgb.b), double(b.rgb.r), double(b.rgb.g),
                        double(b.rgb.b)});
         }},
        {"directional-spot-one-factor",
         [](Proof& p) {
             const model::Explanation e = at({}, variantOf({"--light-w", "0", "--spot-direction", "0,0,-1",
                                                                   "--spot-cutoff", "80", "--spot-exponent", "5"}));
             bool one = true;
             // Vertex 0 is the yardstick for both the direction and the factor. With w = 0 neither
             // depends on the vertex's position, so the comparison can be exact.
             for (const auto& v : e.vertices)
                 one =
                     one && v.terms.toLight == e.vertices[0].terms.toLight && v.terms.spot == e.vertices[0].terms.spot;
             p.proves("every", one, "that a directional light has one L and one spot factor for every vertex");
             p.proves("same", one, "that a directional light's spot factor is the same at every vertex");
         }},
        {"directional-spot",
         [](Proof& p) {
             std::vector<double> factors;
             bool uniform = true;
             // The order of the cutoffs matters: factors[0] belongs to 80 degrees and factors[1]
             // to 30, and the conclusions below read them by index. The flag uniform runs on over
             // both rounds.
             for (const char* cutoff : {"80", "30"}) {
                 const model::Explanation e =
                     at({}, variantOf({"--light-w", "0", "--spot-direction", "0,0,-1", "--spot-cutoff", cutoff,
                                              "--spot-exponent", "5"}));
                 for (const auto& v : e.vertices)
                     uniform = uniform && v.terms.spot == e.vertices[0].terms.spot;
                 factors.push_back(e.vertices[0].terms.spot);
             }
             p.proves("never", uniform && factors[0] < 1,
                      "that a spot on a directional light dims every vertex alike: no cone of light");
             p.proves("dimmer", factors[0] > 0 && factors[0] < 1, "that a cutoff of 80 degrees dims the light");
             // Light at a cutoff of 80 and none at 30 means that the one direction lies between 30
             // and 80 degrees off the spot's axis.
             p.proves("gone-out", factors[1] == 0, "that a cutoff of 30 degrees puts the light out");
             p.numbers({0, 0, -1, 80, 5, std::pow(factors[0], 1.0 / 5), 5, factors[0], 30, factors[1]});
         }},
        // The values GL refuses, as the option table has them (which the
        // test of GL's rules holds against GL itself), each refused with
        // GL's rule in its message.
        {"values-gl-refuses",
         [](Proof& p) {
             const auto s = option("shininess"), e = option("spot-exponent"), c = option("spot-cutoff");
             // Each value breaks a limit of GL's: 129 is one above the highest exponent, 128, and
             // 120 lies between the cutoff's range of 0 to 90 and the single value 180. A value
             // that is taken gives an empty message, in which the search finds nothing, so that
             // fails as well.
             for (const auto& [name, value] : {std::pair<const char*, const char*>{"--shininess", "200"},
                                               {"--spot-exponent", "129"},
                                               {"--spot-cutoff", "120"},
                                               {"--attenuation", "1,-1,0"}})
                 p.expects(refusal(name, value).find("GL refuses") != std::string::npos,
                           std::string("that the tools refuse ") + name + " " + value + ", naming GL's rule");
             // The value that stands outside the cutoff's range is kept apart in alsoAllowed;
             // at(0) throws if the table no longer has one.
             p.numbers({s.low, s.high, e.low, e.high, c.low, c.high, c.alsoAllowed.at(0), 200});
         }},
        // What the tools refuse of their own, which GL would take.
        {"tools-refuse-more",
         [](Proof& p) {
             const auto a = option("attenuation");
             p.expects(!refusal("--attenuation", "0,0,0").empty(), "that the tools refuse an attenuation of 0,0,0");
             // Built from the table's limit, so a limit of 100 tries "100.5", just above it. The
             // pair of checks shows that the limit itself still belongs to the range.
             const std::string above = std::to_string(int(a.high)) + ".5";
             p.expects(!refusal("--attenuation", "1," + above + ",0").empty()
                           && refusal("--attenuation", "1,100,0").empty(),
                       "that the tools refuse an attenuation factor above 100, and take 100");
             p.numbers({a.high});
         }},
    };
}

}  // namespace claims
