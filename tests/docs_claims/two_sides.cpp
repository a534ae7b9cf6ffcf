// Two sides: one- and two-sided lighting, culling, and the front face.
#include <algorithm>
#include <cmath>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// The triangles in view, and those whose pixels change in a variant.
std::vector<int> trianglesInView(const model::Picture& p)
{
    std::vector<int> out;
    for (int y = 0; y < p.image.height(); ++y)
        for (int x = 0; x < p.image.width(); ++x)
            if (p.surfaceAt(x, y) >= 0 && std::find(out.begin(), out.end(), p.surfaceAt(x, y)) == out.end())
                out.push_back(p.surfaceAt(x, y));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> trianglesChanged(const model::Picture& a, const model::Picture& b)
{
    std::vector<int> out;
    for (int y = 0; y < a.image.height(); ++y)
        for (int x = 0; x < a.image.width(); ++x)
            if (a.image.at(x, y) != b.image.at(x, y) && b.surfaceAt(x, y) >= 0
                && std::find(out.begin(), out.end(), b.surfaceAt(x, y)) == out.end())
                out.push_back(b.surfaceAt(x, y));
    std::sort(out.begin(), out.end());
    return out;
}

model::Variant clockwiseTwoSided()
{
    return variantOf({"--front-face", "cw", "--two-sided", "on"});
}

// Whether the straight way from the light to a point of the rim runs
// through the inside of the cone, the solid under its slant: in the first
// frame eye space is the cone's own, its axis y.
bool throughTheWall(const model::Explanation& e, const model::Triple& to)
{
    const model::Triple& from = e.light;
    const double apex = vertex(e, "apex").position[1], base = to[1];
    const double radius = std::hypot(to[0], to[2]);
    const auto inside = [&](const model::Triple& x) {
        return x[1] > base && x[1] < apex && std::hypot(x[0], x[2]) < radius * (apex - x[1]) / (apex - base);
    };
    if (inside(from))
        return false;
    for (int step = 1; step < 100; ++step) {
        const double t = step / 100.0;
        if (inside({from[0] + t * (to[0] - from[0]), from[1] + t * (to[1] - from[1]), from[2] + t * (to[2] - from[2])}))
            return true;
    }
    return false;
}

}  // namespace

std::vector<Claim> twoSides()
{
    return {
        {"one-sided-same",
         [](Proof& p) {
             p.proves("none", samePictures({"--front-face", "cw"}),
                      "that with one-sided lighting which winding is the front changes no pixel");
         }},
        {"two-sided-first-frame",
         [](Proof& p) {
             const model::Variant twoSided = variantOf({"--two-sided", "on"});
             const model::Picture one = model::render(model::identity(), 400, 300),
                                  two = model::render(model::identity(), 400, 300, twoSided);
             const std::vector<int> inView = trianglesInView(one), changed = trianglesChanged(one, two);
             p.proves("every", inView == changed, "that every triangle in view in the first frame shows its back");
             const model::Explanation e = at({}, twoSided);
             const auto shows = [&](int i) {
                 for (const int t : vertex(e, rim(i)).triangles)
                     if (std::find(changed.begin(), changed.end(), t) != changed.end())
                         return true;
                 return false;
             };
             for (const char* lit : {"apex", "rim 1", "rim 2", "rim 3"})
                 p.expects(vertex(e, lit).back->nDotL > 0, std::string("that ") + lit + " lights up from the back");
             p.expects(!shows(5) && !shows(9), "that rim vertices 5 and 9 show no back colour");
             p.numbers(std::vector<double>(inView.begin(), inView.end()));
             p.numbers({4, 1, 2, 3, 5, 9});
         }},
        {"two-sided-vertices",
         [](Proof& p) {
             // Each vertex of the first frame: n·L with its normal reversed, its colour lit one-sided (litcone's)
             // and its back's colour lit two-sided.
             const model::Explanation e = at({}, variantOf({"--two-sided", "on"}));
             const std::vector<int> inView = trianglesInView(model::render(model::identity(), 400, 300));
             bool hidden = true;
             for (const int t : vertex(e, rim(9)).triangles)
                 hidden = hidden && std::find(inView.begin(), inView.end(), t) == inView.end();
             p.expects(hidden, "that neither triangle of rim vertex 9 is in view in the first frame");
             for (const std::string& name : {std::string("apex"), rim(1), rim(2), rim(3), rim(4), rim(9)}) {
                 const model::ExplainedVertex& v = vertex(e, name);
                 if (name != "apex")
                     p.numbers({std::stod(name.substr(4))});
                 p.numbers({v.back->nDotL, double(v.terms.rgb.r), double(v.terms.rgb.g), double(v.terms.rgb.b),
                            double(v.back->rgb.r), double(v.back->rgb.g), double(v.back->rgb.b)});
             }
         }},
        {"from-below-unchanged",
         [](Proof& p) {
             const double presses = commandNumber("script/snapshot docs/from-below.png --size 400x300 ([0-9]+)\\*Up");
             const model::Matrix t = turnsAfter({std::to_string(static_cast<int>(presses)) + "*Up"});
             const picture::Image own = model::render(t, 400, 300).image;
             const bool same = model::render(t, 400, 300, variantOf({"--two-sided", "on"})).image == own
                               && model::render(t, 400, 300, variantOf({"--cull", "back"})).image == own;
             p.proves("every", same, "that from below every triangle in view shows its front");
             p.proves("none", same,
                      "that from below neither two-sided lighting nor culling the back changes the picture");
             p.proves("therefore", same, "that from below neither two-sided lighting nor culling the back changes it");
             p.numbers({presses});
         }},
        {"front-face-cw",
         [](Proof& p) {
             const model::Matrix t = turnsAfter({"30*Down"});
             p.proves("then",
                      model::render(t, 400, 300, clockwiseTwoSided()).image == model::render(t, 400, 300).image
                          && model::render(model::identity(), 400, 300, clockwiseTwoSided()).image
                                 == model::render(model::identity(), 400, 300).image,
                      "that with the clockwise front two-sided lighting lights the outer side as litcone does");
         }},
        {"front-face-cw-from-below",
         [](Proof& p) {
             const model::Matrix t = turnsAfter({"30*Up"});
             const model::Explanation plain = model::explain(t, 400, 300),
                                      e = model::explain(t, 400, 300, clockwiseTwoSided());
             std::vector<double> lit;
             for (int i = 0; i < 10; ++i)
                 if (vertex(plain, rim(i)).terms.nDotL > 0) {
                     lit.push_back(i);
                     p.expects(vertex(e, rim(i)).back->rgb == kFloor,
                               "that the vertices litcone lights from the inside go dark");
                 }
             std::size_t brightest = 0;
             double most = -1;
             for (std::size_t i = 0; i < e.vertices.size(); ++i) {
                 const model::Triple& s = e.vertices[i].back->sum;
                 if (e.vertices[i].screen.placement == model::Placement::Shown && s[0] + s[1] + s[2] > most) {
                     most = s[0] + s[1] + s[2];
                     brightest = i;
                 }
             }
             p.provesByItsNumbers("brightest", "the shown vertex whose inner side is lit the most");
             const auto pixel = model::pixelNextTo(e, brightest);
             p.expects(pixel.has_value(), "that the brightest vertex of the inner side is shown");
             const picture::Rgb c = pixel ? e.picture.image.at(pixel->x, pixel->y) : picture::Rgb{};
             const picture::Rgb l = vertex(plain, rim(4)).terms.rgb;
             p.numbers(lit);
             p.numbers({double(l.r), double(l.g), double(l.b), 4, double(brightest) - 1, double(c.r), double(c.g),
                        double(c.b)});
         }},
        {"no-shadows",
         [](Proof& p) {
             // Rim vertex 9's inner side faces the light across the cone: the
             // way from the light runs through the wall, and GL lights it.
             const model::Explanation e = at({}, clockwiseTwoSided());
             const model::ExplainedVertex& nine = vertex(e, rim(9));
             const bool lit = nine.back->nDotL > 0 && nine.back->rgb != kFloor;
             p.proves("none", lit && throughTheWall(e, nine.position),
                      "that rim vertex 9's inner side is lit although the cone's wall stands between it and the light");
             p.proves("therefore", lit, "that the light reaches the inner side of rim vertex 9");
         }},
    };
}

}  // namespace claims
