// The figures: the rim's numbering, where the arrows start, and the view from
// the left.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"
#include "tools/figure.hpp"

namespace claims {

std::vector<Claim> thePoseAtAGlance()
{
    return {
        {"rim-numbering",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             const int last = model::Variant{}.segments;
             p.expects(distance(vertex(e, rim(last)).position, vertex(e, rim(0)).position) < 1e-9,
                       "that the last rim vertex repeats the first");
             // Rim vertices 0 to last make last + 1, and the apex adds one more: ten segments give
             // 12 vertices.
             p.expects(e.vertices.size() == static_cast<std::size_t>(last) + 2,
                       "that the rim vertices are 0 to the last");
             p.numbers({0, double(last)});
         }},
        {"fan-closes",
         [](Proof& p) {
             const model::Explanation& e = firstFrame();
             // The last triangle must end on the last index, the repeated vertex, and not return
             // to index 1, which has the same position. Rim vertex 10 is written out, so the check
             // assumes ten segments.
             p.proves("first",
                      distance(vertex(e, rim(10)).position, vertex(e, rim(0)).position) < 1e-9
                          && e.triangles.back()[2] == e.vertices.size() - 1,
                      "that the last rim vertex is the first one again and closes the fan");
         }},
        // The figures' poses: the arrows start at the vertices facing the
        // light and, if it does not face the light, at the vertex whose n·H
        // is highest.
        {"figure-arrows",
         [](Proof& p) {
             for (const auto& keys :
                  {std::vector<std::string>{"10*Down"}, std::vector<std::string>{"10*Down", "17*Right"}}) {
                 const model::Explanation e = at(keys);
                 std::vector<std::size_t> expected;
                 // The search starts at the apex, and an exact tie keeps the lower index.
                 std::size_t nearest = 0;
                 for (std::size_t i = 0; i < e.vertices.size(); ++i) {
                     if (e.vertices[i].terms.nDotL > 0)
                         expected.push_back(i);
                     if (e.vertices[i].terms.nDotH > e.vertices[nearest].terms.nDotH)
                         nearest = i;
                 }
                 // A vertex that faces the light is already in the list. Adding it again would
                 // make a duplicate, and the comparison with drawn would fail.
                 if (e.vertices[nearest].terms.nDotL <= 0)
                     expected.push_back(nearest);
                 std::vector<std::size_t> drawn = tools::verticesThatMatter(e);
                 // Both lists are sorted because only which vertices are drawn matters, not their
                 // order.
                 std::sort(drawn.begin(), drawn.end());
                 std::sort(expected.begin(), expected.end());
                 p.proves("nearest", drawn == expected,
                          "that the figure's arrows start at the vertices facing the light and at the one whose normal "
                          "is nearest the halfway vector");
             }
         }},
        // The arrows as the figure draws them: perspective shortens what
        // points at the viewer and lengthens what comes nearer the camera,
        // and an arrow whose tip leaves the view volume is left out.
        {"figure-arrow-lengths",
         [](Proof& p) {
             const model::Explanation above = measures::explained(Setting{{"10*Down"}}),
                                      highlight = measures::explained(Setting{{"10*Down", "17*Right"}});
             // Dividing by the length needs a vector that is not zero. Only normals go through it;
             // the halfway vectors are used as they are.
             const auto unit = [](const model::Triple& v) {
                 const double n = length(v);
                 return model::Triple{v[0] / n, v[1] / n, v[2] / n};
             };
             const auto normal = [&](const model::Explanation& e, int i) {
                 return measures::arrowOnScreen(e, rim(i), unit(vertex(e, rim(i)).normal));
             };
             const auto halfway = [&](const model::Explanation& e, int i) {
                 return measures::arrowOnScreen(e, rim(i), vertex(e, rim(i)).terms.halfway);
             };
             // Where an arrow's tip lands: nearer than the near plane (in clip coordinates, z below -w), or
             // off the window's left edge.
             const auto tip = [](const model::Explanation& e, int i, const model::Triple& d) {
                 const model::Triple& v = vertex(e, rim(i)).position;
                 // The tip is half the length of d away: from (0, 0, -3) along (0, 0, 1) it lands
                 // at (0, 0, -2.5).
                 return model::Triple{v[0] + 0.5 * d[0], v[1] + 0.5 * d[1], v[2] + 0.5 * d[2]};
             };
             const auto nearerThanTheNearPlane = [](const model::Explanation& e, const model::Triple& x) {
                 // One clip coordinate is a row of the projection times (x, y, z, 1), which is why
                 // r[3] is added without a factor.
                 const auto clip = [&](std::size_t row) {
                     const auto& r = e.projection[row];
                     return r[0] * x[0] + r[1] * x[1] + r[2] * x[2] + r[3];
                 };
                 // Row 2 gives z and row 3 gives w. A tip with z = -1.2 and w = 1 is cut off,
                 // since -1.2 < -1; one with z = -0.9 is not.
                 return clip(2) < -clip(3);
             };
             const measures::Arrow n5 = normal(above, 5), h5 = halfway(above, 5), h4 = halfway(above, 4);
             p.expects(n5.drawn && h5.drawn && h4.drawn, "that the figure draws rim vertex 5's n and H and rim vertex "
                                                         "4's H");
             p.proves("only", h5.pixels < 0.5 * n5.pixels, "that rim vertex 5's H is less than half as long as its n");
             p.proves("nearer", n5.share > 1.0,
                      "that perspective lengthens rim vertex 5's normal, which comes nearer the camera");
             const model::ExplainedVertex& three = vertex(above, rim(3));
             // The reason is tested along with the result: an arrow left out for some other cause,
             // such as the window's edge, would not pass.
             p.proves("nearer",
                      !normal(above, 3).drawn && !halfway(above, 3).drawn
                          && nearerThanTheNearPlane(above, tip(above, 3, unit(three.normal)))
                          && nearerThanTheNearPlane(above, tip(above, 3, three.terms.halfway)),
                      "that rim vertex 3's n and H are left out, their tips nearer than the near plane");
             // Screen x counts from the window's left edge, so a negative value lies outside it.
             p.expects(!normal(above, 4).drawn
                           && model::toScreen(above, tip(above, 4, unit(vertex(above, rim(4)).normal))).x < 0,
                       "that rim vertex 4's n is left out, its tip off the picture's left edge");
             // Here only the omission is checked, not which limit of the view volume causes it.
             p.expects(!normal(highlight, 4).drawn && !halfway(highlight, 4).drawn,
                       "that at the highlight rim vertex 4's n and H are left out");
             p.numbers({5, n5.pixels, h5.pixels, 4, h4.pixels, 3, 4, 4});
         }},
        {"figure-side-view",
         [](Proof& p) {
             const model::ExplainedVertex& v = vertex(at({"10*Down", "17*Right"}), rim(4));
             const double n = length(v.normal);
             // Seen along the x axis, only y and z remain. A unit vector with x = 0.3 shows at
             // sqrt(1 - 0.09), about 0.954, and just passes the limit of 0.95.
             const auto side = [](const model::Triple& d) { return std::hypot(d[1], d[2]); };
             // The normal is divided by its length first; H is taken to have unit length.
             p.expects(side(v.normal) / n > 0.95 && side(v.terms.halfway) > 0.95,
                       "that seen from the left n and H show at nearly their full length");
             p.expects(v.terms.nDotH > 0.9, "that at the highlight n lies close to H");
         }},
    };
}

}  // namespace claims
