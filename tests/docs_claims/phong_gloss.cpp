// Phong gloss: the shininess, what it does to the highlight the student
// sees, and Phong's own highlight beside Blinn's.
#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// How many pixels of the cone a variant's specular term, lit at every pixel
// after 15 presses, brings to half strength or more in red (the light's
// marker, which the term's picture draws too, left out).
int halfStrength(const std::vector<std::string>& options)
{
    Setting lit{kRight15, {"--shading", "per-pixel"}};
    lit = measures::moreOptions(lit, options);
    return measures::area(measures::atLeast(measures::specularTerm(lit, measures::Channel::Red), 128));
}

// The highlight's area at half its peak after 15 presses, for a shininess:
// with Gouraud shading, lit at every pixel, and with Gouraud shading on 40
// segments.
struct Areas {
    Highlight gouraud, perPixel, forty;
};

Areas areasAt(const std::string& shininess)
{
    const Setting s{kRight15, {"--shininess", shininess}};
    return {highlightOf(s), highlightOf(measures::moreOptions(s, {"--shading", "per-pixel"})),
            highlightOf(measures::moreOptions(s, {"--segments", "40"}))};
}

const std::vector<std::string> kShininesses{"5", "20", "80", "128"};

// The angle between two directions, in degrees.
double angleBetween(const model::Triple& a, const model::Triple& b)
{
    return degrees(dot(a, b) / (length(a) * length(b)));
}

model::Triple cross(const model::Triple& a, const model::Triple& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// n, L, V, H and R at rim vertex 4 after 15 presses: L and V span the plane
// of incidence, and R is L mirrored about n.
struct Incidence {
    model::Triple n, l, v, h, r;
};

Incidence incidence()
{
    const model::ExplainedVertex& x = vertex(at(kRight15), rim(4));
    const double len = length(x.normal), nl = dot(x.normal, x.terms.toLight) / len;
    Incidence i;
    i.n = {x.normal[0] / len, x.normal[1] / len, x.normal[2] / len};
    i.l = x.terms.toLight;
    i.v = {0, 0, 1};  // the infinite viewer
    i.h = x.terms.halfway;
    for (std::size_t k = 0; k < 3; ++k)
        i.r[k] = 2 * nl * i.n[k] - i.l[k];
    return i;
}

constexpr double kPi = 3.14159265358979323846;

}  // namespace

std::vector<Claim> phongGloss()
{
    return {
        {"readme-shininess", [](Proof& p) { p.numbers({model::Variant{}.shininess}); }},
        {"shininess-factors",
         [](Proof& p) {
             std::vector<double> nh;
             for (const auto& pose : termsOverATurn("Right"))
                 nh.push_back(pose[5].nDotH);
             const double h = nh[static_cast<std::size_t>(argmax(nh))];
             p.numbers({2 * argmax(nh), 4, h});
             for (const double s : {5.0, 20.0, 80.0})
                 p.numbers({h, s, std::pow(h, s)});
         }},
        {"exponent-narrows",
         [](Proof& p) {
             const Areas twenty = areasAt("20"), eighty = areasAt("80");
             const bool narrower = eighty.perPixel.area < twenty.perPixel.area / 2;
             const bool keeps = std::abs(double(eighty.gouraud.area) / twenty.gouraud.area - 1.0) < 0.1;
             p.proves("higher", narrower, "that the higher the shininess, the narrower the highlight lit per pixel");
             p.proves("narrower", narrower, "that the highlight narrows lit at every pixel");
             p.proves("only", narrower && keeps,
                      "that only where the lighting is computed between the vertices does the highlight narrow");
             p.proves("keeps-size", keeps, "that with Gouraud shading the wedge keeps its size, within a tenth");
             p.proves("dimmer", eighty.gouraud.peak < 0.5 * twenty.gouraud.peak,
                      "that with Gouraud shading the wedge dims");
             // The cause: no vertex's n·H is 1, where lit at every pixel the
             // term is whole.
             double most = 0;
             for (const auto& v : at(kRight15).vertices)
                 most = std::max(most, v.terms.nDotH);
             p.proves("none", most < 0.99, "that no vertex lies at the mirror direction");
             p.proves("because", most < 0.99 && keeps, "that no vertex lies at the mirror direction");
             p.expects(twenty.gouraud.rims == std::vector<double>{4}, "that the wedge spreads from rim vertex 4");
             p.numbers({4});
         }},
        {"forty-segments-narrow",
         [](Proof& p) {
             const Areas twenty = areasAt("20"), eighty = areasAt("80");
             const auto on15and16 = [](const Highlight& h) {
                 return h.triangles.size() == 2 && h.triangles.count(15) && h.triangles.count(16);
             };
             p.proves("narrower", eighty.forty.area < twenty.forty.area,
                      "that with 40 segments the highlight of shininess 80 is narrower than that of 20");
             p.proves("stays", on15and16(twenty.forty) && on15and16(eighty.forty),
                      "that with 40 segments the highlight stays on rim vertex 16's two triangles");
             p.expects(twenty.forty.rims == std::vector<double>{16}, "that it spreads from rim vertex 16 of 40");
             p.numbers({40, 16, 400, 300, 15});
         }},
        {"shininess-areas",
         [](Proof& p) {
             p.numbers({10, 40});
             for (const std::string& s : kShininesses) {
                 const Areas a = areasAt(s);
                 p.numbers({std::stod(s), double(a.gouraud.area), double(a.perPixel.area), double(a.forty.area)});
             }
         }},
        {"per-pixel-shininess-80",
         [](Proof& p) {
             const model::Picture picture = model::render(
                 turnsAfter(kRight15), 400, 300, variantOf({"--shininess", "80", "--shading", "per-pixel"}));
             p.numbers({80, static_cast<double>(whitePixels(picture.image))});
         }},
        // Phong's own highlight.
        {"phong-at-rim-4",
         [](Proof& p) {
             const model::Terms phong = vertex(at(kRight15, variantOf({"--highlight", "phong"})), rim(4)).terms;
             const model::Terms blinn = vertex(at(kRight15), rim(4)).terms;
             p.proves("therefore",
                      std::abs(phong.specularFactor - std::pow(phong.rDotV, 20)) < 1e-12
                          && std::abs(blinn.specularFactor - std::pow(blinn.nDotH, 20)) < 1e-12,
                      "that Phong's factor is R·V to the shininess, and Blinn's n·H");
             p.numbers({4, 15, phong.rDotV, phong.nDotH, phong.specularFactor, blinn.specularFactor});
         }},
        {"blinn-four-times",
         [](Proof& p) {
             // n a small angle d off the mirror direction, in the plane of L
             // and V: H is d off n, R 2d off V, and cos(d)^(k s) = cos(2d)^s.
             const double d = 1e-3, ratio = std::log(std::cos(2 * d)) / std::log(std::cos(d));
             p.proves("same", std::abs(std::pow(std::cos(d), ratio * 20) - std::pow(std::cos(2 * d), 20)) < 1e-12,
                      "that Blinn's factor with the exponent times the ratio is Phong's");
             p.numbers({ratio});
         }},
        {"phong-blinn-plane",
         [](Proof& p) {
             const Incidence i = incidence();
             const model::Triple plane = cross(i.l, i.v);
             const double offPlane = std::abs(90.0 - angleBetween(i.n, plane)), nh = angleBetween(i.n, i.h),
                          rv = angleBetween(i.r, i.v);
             p.expects(offPlane < 5 && std::abs(rv / nh - 2) < 0.1,
                       "that at rim vertex 4 n lies nearly in the plane of L and V, R twice as far off V as n off H");
             p.numbers({4, 15, offPlane, rv, nh});
         }},
        {"phong-blinn-across",
         [](Proof& p) {
             // A normal tilted by a small angle t across the plane of incidence
             // turns R by 2 cos(i) t, with i the angle of incidence at the mirror
             // direction, half the angle between L and V; the matching exponent
             // is 4 along the plane and 4 cos²(i) across it.
             const Incidence x = incidence();
             const double lv = angleBetween(x.l, x.v), half = lv / 2, c = std::cos(half * kPi / 180.0);
             // The tilt measured: turn n by t about the axis in the plane of incidence that is perpendicular to
             // n, and see how far R turns.
             const double t = 1e-4;
             const model::Triple plane = cross(x.l, x.v);
             const double pl = length(plane);
             const model::Triple across{plane[0] / pl, plane[1] / pl, plane[2] / pl};
             model::Triple tilted{}, r{};
             for (std::size_t k = 0; k < 3; ++k)
                 tilted[k] = x.h[k] * std::cos(t) + across[k] * std::sin(t);
             const double nl = dot(tilted, x.l);
             for (std::size_t k = 0; k < 3; ++k)
                 r[k] = 2 * nl * tilted[k] - x.l[k];
             model::Triple mirror{};
             for (std::size_t k = 0; k < 3; ++k)
                 mirror[k] = 2 * dot(x.h, x.l) * x.h[k] - x.l[k];
             const double turned = angleBetween(r, mirror) * kPi / 180.0 / t;
             p.proves("only", std::abs(turned - 2 * c) < 1e-3 && 2 * c < 1.5,
                      "that across the plane R turns 2 cos(i) times as far as the normal tilts, not twice");
             // Blinn's factor at the tilt, cos(t)^k, is Phong's, cos(turned t)^1, for k = turned²: 4 cos²(i).
             const double k = std::log(std::cos(turned * t)) / std::log(std::cos(t));
             p.proves("same", std::abs(k - 4 * c * c) < 1e-3,
                      "that across the plane Blinn's factor with 4 cos²(i) times the exponent is Phong's");
             p.numbers({lv, 2, half, 2 * c, 4, half, 4 * c * c, 4, 4 * c * c, 4, half, 4 * c});
         }},
        {"phong-blinn-match",
         [](Proof& p) {
             const int phong = halfStrength({"--highlight", "phong"});
             const int blinn20 = halfStrength({});
             double match = 0;
             int closest = INT_MAX;
             for (double s = 20; s <= 128; s += 0.5) {
                 const int area = halfStrength({"--shininess", std::to_string(s)});
                 if (std::abs(area - phong) < closest) {
                     closest = std::abs(area - phong);
                     match = s;
                 }
             }
             p.proves("same", closest <= phong / 50,
                      "that Blinn's highlight at the matching shininess is Phong's size");
             p.expects(match / 20 > 4 * std::cos(121.0 / 2 * kPi / 180.0),
                       "that the measured ratio lies above the estimate from the grazing geometry");
             p.numbers({20, double(phong), 128, 20, double(blinn20), match, 20, match / 20});
         }},
    };
}

}  // namespace claims
