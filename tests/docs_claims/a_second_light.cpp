// A second light: its own bracket of the equation, where it stands, and
// what it reaches.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

model::Variant secondLight()
{
    return variantOf({"--second-light", "on"});
}

}  // namespace

std::vector<Claim> aSecondLight()
{
    return {
        {"lights-summed",
         [](Proof& p) {
             const model::Terms t = vertex(at(kRight15, secondLight()), rim(4)).terms;
             const auto byte = [](double c) { return static_cast<int>(std::min(c, 1.0) * 255.0 + 0.5); };
             bool summed = true;
             for (std::size_t c = 0; c < 3; ++c)
                 summed = summed
                          && std::abs(t.sum[c]
                                      - (t.emission[c] + t.ambientLight[c] + t.ambientScene[c] + t.diffuse[c]
                                         + t.specular[c] + t.secondDiffuse[c] + t.secondSpecular[c]))
                                 < 1e-12;
             p.proves("every",
                      summed && t.rgb.r == byte(t.sum[0]) && t.rgb.g == byte(t.sum[1]) && t.rgb.b == byte(t.sum[2]),
                      "that the two lights' terms are summed and the sum of all of them clamped");
         }},
        {"second-light-place",
         [](Proof& p) {
             const model::Variant v = secondLight();
             const model::Triple& c = v.secondLightColour;
             const model::Triple& position = v.secondLightPosition;
             p.expects(position[0] > 0 && position[1] > 0.5,
                       "that the second light stands to the right of the cone, above it");
             const model::Explanation a = at({}, v), b = at(kRight15, v);
             p.expects(a.secondLight && b.secondLight
                           && std::abs(distance(*a.secondLight, vertex(a, rim(4)).position)
                                       - distance(*b.secondLight, vertex(b, rim(4)).position))
                                  < 1e-9
                           && distance(*a.secondLight, *b.secondLight) > 0.1,
                       "that the second light turns with the cone");
             p.numbers({c[0], c[1], c[2], position[0], position[1], position[2]});
         }},
        {"second-light-reach",
         [](Proof& p) {
             const std::vector<std::string> keys{"20*Down"};
             const model::Explanation plain = at(keys), e = at(keys, secondLight());
             std::vector<double> reached;
             p.expects(vertex(e, "apex").terms.secondNDotL > 0, "that the second light reaches the apex");
             for (int i = 0; i < 10; ++i) {
                 const model::Terms& t = vertex(e, rim(i)).terms;
                 const picture::Rgb before = vertex(plain, rim(i)).terms.rgb;
                 if (t.secondNDotL > 0) {
                     reached.push_back(i);
                     p.expects(t.nDotL <= 0 && t.rgb.b - before.b > t.rgb.r - before.r,
                               "that the first light leaves the vertices the second reaches dark, and the second "
                               "tints them blue");
                 }
             }
             const picture::Rgb a = vertex(plain, rim(1)).terms.rgb, b = vertex(e, rim(1)).terms.rgb;
             p.numbers({elevation(e)});
             p.numbers(reached);
             p.numbers({1, double(a.r), double(a.g), double(a.b), double(b.r), double(b.g), double(b.b)});
         }},
        {"second-light-leaves-4-and-5",
         [](Proof& p) {
             const std::vector<std::string> keys{"20*Down"};
             const model::Explanation plain = at(keys), e = at(keys, secondLight());
             std::vector<double> facing;
             bool firstOnly = true;
             for (int i = 0; i < 10; ++i) {
                 const model::Terms& t = vertex(e, rim(i)).terms;
                 if (t.nDotL > 0) {
                     facing.push_back(i);
                     firstOnly = firstOnly && t.secondNDotL <= 0 && t.rgb == vertex(plain, rim(i)).terms.rgb;
                 }
             }
             p.proves("only", firstOnly,
                      "that the vertices the first light reaches face only it and keep their colours");
             p.numbers(facing);
         }},
    };
}

}  // namespace claims
