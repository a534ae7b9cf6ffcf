// A second light: its own bracket of the equation, where it stands, what it
// reaches in every pose, and its own highlight.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// The standard scene with nothing changed but the second light switched on.
model::Variant secondLight()
{
    return variantOf({"--second-light", "on"});
}

// The poses in which the lesson says the second light reaches the same vertices.
const std::vector<std::vector<std::string>> kSecondLightPoses{
    {}, {"20*Down"}, {"45*Right"}, {"30*Up"}, {"15*Right"}, {"10*Down"}, {"90*Right"}, {"20*Down", "117*Right"}};

// The vertices (by index: the apex is 0) that face the second light.
std::vector<std::size_t> reachedBySecond(const model::Explanation& e)
{
    std::vector<std::size_t> out;
    // A vertex counts only with n.L above zero, so one lit exactly edge-on is left out. The
    // indices come out in rising order, which lets two poses be compared with a plain ==.
    for (std::size_t v = 0; v < e.vertices.size(); ++v)
        if (e.vertices[v].terms.secondNDotL > 0)
            out.push_back(v);
    return out;
}

}  // namespace

// Pairs each claim's name with a function that works it out from the model. The functions share no
// results: each sets up its own poses, states its conditions and hands over its figures, whose
// order matters where vertex numbers, presses and values are mixed in one list.
std::vector<Claim> aSecondLight()
{
    return {
        {"lights-summed",
         [](Proof& p) {
             const model::Terms t = vertex(at(kRight15, secondLight()), rim(4)).terms;
             // Clamps at 1 and rounds to the nearest byte, since the cast alone would cut off: 0.5
             // gives 127.5 + 0.5 = 128, and 1.3 gives 255.
             const auto byte = [](double c) { return static_cast<int>(std::min(c, 1.0) * 255.0 + 0.5); };
             bool summed = true;
             // The sum is compared before clamping, channel by channel, with all seven terms of
             // both lights. The small tolerance allows for additions made in another order.
             for (std::size_t c = 0; c < 3; ++c)
                 summed = summed
                          && std::abs(t.sum[c]
                                      - (t.emission[c] + t.ambientLight[c] + t.ambientScene[c] + t.diffuse[c]
                                         + t.specular[c] + t.secondDiffuse[c] + t.secondSpecular[c]))
                                 < 1e-12;
             // The bytes must match exactly, which shows that the clamp is applied to the whole
             // sum and not to each light's share.
             p.proves("every",
                      summed && t.rgb.r == byte(t.sum[0]) && t.rgb.g == byte(t.sum[1]) && t.rgb.b == byte(t.sum[2]),
                      "that the two lights' terms are summed and the sum of all of them clamped");
         }},
        {"second-light-place",
         [](Proof& p) {
             const model::Variant v = secondLight();
             const model::Triple& c = v.secondLightColour;
             const model::Triple& position = v.secondLightPosition;
             // The cone's apex stands at height 0.5, so a larger y is above the whole cone.
             p.expects(position[0] > 0 && position[1] > 0.5,
                       "that the second light stands to the right of the cone, above it");
             const model::Explanation a = at({}, v), b = at(kRight15, v);
             // An unchanged distance to rim vertex 4 would also hold if nothing had moved at all,
             // so the light must have moved by more than 0.1 as well. The lights are tested first
             // because the distances dereference them.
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
             // The same pose with and without the second light, so that a difference in colour
             // comes from that light alone.
             const model::Explanation plain = at(keys), e = at(keys, secondLight());
             std::vector<double> reached;
             p.expects(vertex(e, "apex").terms.secondNDotL > 0, "that the second light reaches the apex");
             for (int i = 0; i < 10; ++i) {
                 const model::Terms& t = vertex(e, rim(i)).terms;
                 const picture::Rgb before = vertex(plain, rim(i)).terms.rgb;
                 if (t.secondNDotL > 0) {
                     reached.push_back(i);
                     // The rises in blue and red are compared, not the colours themselves: this
                     // takes away what the vertex shows without the second light, such as the red
                     // emission.
                     p.expects(t.nDotL <= 0 && t.rgb.b - before.b > t.rgb.r - before.r,
                               "that the first light leaves the vertices the second reaches dark, and the second "
                               "tints them blue");
                 }
             }
             // It turns with the cone: in each of the poses of the table below, and a few more, it reaches the
             // same vertices.
             bool same = true;
             // Each pose is held against the list from 20 presses down. Light and normals turn
             // together, so n.L, and with it the list, must not depend on the pose.
             for (const auto& pose : kSecondLightPoses)
                 same = same && reachedBySecond(at(pose, secondLight())) == reachedBySecond(e);
             // One result backs two words of the claim, "same" and "every".
             p.proves("same", same, "that the second light reaches the same vertices in every pose");
             p.proves("every", same, "that the second light reaches the same vertices in every pose");
             const picture::Rgb a = vertex(plain, rim(1)).terms.rgb, b = vertex(e, rim(1)).terms.rgb;
             p.numbers(reached);
             p.numbers({elevation(e)});
             // The vertex number 1 comes first, then its colour without the second light, then its
             // colour with it.
             p.numbers({1, double(a.r), double(a.g), double(a.b), double(b.r), double(b.g), double(b.b)});
         }},
        {"second-light-n-dot-l",
         [](Proof& p) {
             // The rim vertex numbers lead; then each pose gives its number of presses, the apex's
             // value and those of rim vertices 0 to 2.
             p.numbers({0, 1, 2});
             for (const auto& pose : {std::vector<std::string>{}, std::vector<std::string>{"20*Down"},
                                      std::vector<std::string>{"45*Right"}, std::vector<std::string>{"30*Up"}}) {
                 // stod stops at the asterisk, so "20*Down" gives 20. The unturned pose has no key
                 // to read and adds no number of presses.
                 if (!pose.empty())
                     p.numbers({std::stod(pose[0])});
                 const model::Explanation e = at(pose, secondLight());
                 p.numbers({vertex(e, "apex").terms.secondNDotL});
                 for (int i = 0; i < 3; ++i)
                     p.numbers({vertex(e, rim(i)).terms.secondNDotL});
             }
         }},
        {"second-light-highlight",
         [](Proof& p) {
             // At 2 degrees a press, 20 presses give the view from 40 degrees above. The 117
             // presses to the right, another 234 degrees, are added to that pose and do not start
             // afresh.
             const Setting above{{"20*Down"}, {"--second-light", "on"}};
             const Setting turned = measures::morePresses(above, {"117*Right"});
             const Setting first{{}, {"--second-light", "on"}};
             const Highlight hidden = highlightOf(above), seen = highlightOf(turned), glow = highlightOf(first);
             const model::Explanation e = measures::explained(turned), f = measures::explained(first);
             p.expects(!hidden.shows, "that from 40 degrees above the second light's highlight is out of sight");
             p.expects(seen.shows && seen.rims == std::vector<double>{0},
                       "that after 117 presses more its highlight stands at rim vertex 0");
             // Built from the keys alone, this setting drops the option and with it the second
             // light: the pose is the same, with only the first light shining.
             p.expects(!highlightOf(Setting{turned.keys}).shows,
                       "that in that pose the first light has no highlight of its own");
             // Light blue: the part it adds rises more in blue than in red, and so does the first frame's glow.
             const auto tint = [](const Setting& s, const Highlight& h, measures::Channel c) {
                 // The layer holds one channel, while the region is found without naming a
                 // channel. Both calls for a setting thus add up the same pixels, and blue and red
                 // can be compared.
                 const measures::Layer part = measures::specularPart(s, c);
                 const measures::Region region = measures::halfPeak(measures::specularPart(s));
                 double sum = 0;
                 for (std::size_t i = 0; i < part.values.size(); ++i)
                     sum += region.in[i] ? part.values[i] : 0.0;
                 // The lower bound of 1 avoids a division by zero when the highlight has no area.
                 return sum / std::max(1, h.area);
             };
             p.expects(tint(turned, seen, measures::Channel::Blue) > tint(turned, seen, measures::Channel::Red)
                           && tint(first, glow, measures::Channel::Blue) > tint(first, glow, measures::Channel::Red),
                       "that the second light's highlight is tinted blue");
             // The list of rim vertices must be exactly this one, so a glow that also reached a
             // neighbour would fail.
             p.expects(glow.shows && glow.rims == std::vector<double>{2},
                       "that in the first frame it glows at rim vertex 2");
             p.provesByItsNumbers("brightest", "the cone's brightest pixel");
             const picture::Rgb c = seen.brightest.rgb;
             // The order is: the elevation, vertex 2 with its factor while the highlight is
             // hidden, the 117 presses, vertex 0 with its factor after them, the brightest pixel's
             // colour, and vertex 2 with its factor in the first frame.
             p.numbers({elevation(measures::explained(above)), 2,
                        vertex(measures::explained(above), rim(2)).terms.secondSpecularFactor, 117, 0,
                        vertex(e, rim(0)).terms.secondSpecularFactor, double(c.r), double(c.g), double(c.b), 2,
                        vertex(f, rim(2)).terms.secondSpecularFactor});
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
                     // A vertex facing the first light must be turned away from the second, or
                     // edge-on to it, and its colour must equal, byte for byte, the one without
                     // the second light. A single exception makes the result false for good.
                     firstOnly = firstOnly && t.secondNDotL <= 0 && t.rgb == vertex(plain, rim(i)).terms.rgb;
                 }
             }
             p.proves("only", firstOnly,
                      "that the vertices the first light reaches face only it and keep their colours");
             // The vertices come from the model's own n.L and are not written in here, so the
             // numbers follow the scene if the light or the normals change.
             p.numbers(facing);
         }},
    };
}

}  // namespace claims
