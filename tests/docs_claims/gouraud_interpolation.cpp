// Gouraud interpolation: flat shading, the wedge and its ridge, lighting
// every pixel beside it, more segments, screen-linear interpolation, and the
// light moved along the rim.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "tests/docs_claims/common.hpp"
#include "tests/docs_support.hpp"

namespace claims {

namespace {

// The unit vector L from a point to the light: the difference of the two, divided by its length.
// For a light at (3, 0, 4) and a point at the origin the length is 5 and the result (0.6, 0, 0.8).
// The two points must differ, or the division is by zero, and both must be given in the same
// coordinates.
model::Triple toward(const model::Triple& light, const model::Triple& from)
{
    const double d = distance(light, from);
    return {(light[0] - from[0]) / d, (light[1] - from[1]) / d, (light[2] - from[2]) / d};
}

// The mean of the largest channel difference between Gouraud shading and
// per-pixel lighting with as many segments, off the edges and away from the
// highlight (where lit per pixel the specular term adds more than 5/255).
double meanFromPerPixel(int segments)
{
    const model::Matrix t = turnsAfter(kRight15);
    model::Variant perPixel = variantOf({"--shading", "per-pixel"});
    // Set on both variants, so the two pictures show the same triangles and differ in their
    // shading alone. With unequal segments the mean would measure the shape as well.
    perPixel.segments = segments;
    model::Variant gouraud;
    gouraud.segments = segments;
    const model::Picture p = model::render(t, 400, 300, perPixel), g = model::render(t, 400, 300, gouraud);
    // The specular term by itself, lit per pixel, serves as a mask: it says where the highlight
    // is, and its colours do not enter the sum.
    const model::Picture specular = model::render(t, 400, 300, perPixel, model::Term::Specular);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            // A pixel counts only if both pictures have a surface there. The edges are those of
            // the Gouraud picture, and the highlight is judged by the red channel of the mask, so
            // a value of exactly 5 still counts.
            if (p.surfaceAt(x, y) < 0 || g.surfaceAt(x, y) < 0 || model::isEdge(g, x, y)
                || specular.image.at(x, y).r > 5)
                continue;
            const picture::Rgb a = p.image.at(x, y), b = g.image.at(x, y);
            // Colours (120, 100, 40) and (110, 85, 42) differ by 10, 15 and 2 and add 15 to the
            // sum.
            sum += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            ++count;
        }
    }
    // Relies on at least one pixel having passed the filter; with a count of 0 the quotient is not
    // a number.
    return sum / count;
}

// The light of the lesson's row of a moving light: on a circle 1.5 from the
// cone's axis and 1 above its base, at the angle round the axis, each number
// to 3 decimals as the commands beside the pictures give it.
constexpr double kLightCircle = 1.5, kLightHeight = 1.0;

// The text serves twice, as the option's value and as the string that lightAround searches for in
// the lesson, so it must match the lesson's command character for character.
std::string lightPositionAround(double degreesRound)
{
    const double a = degreesRound * 3.14159265358979323846 / 180.0;
    // Rounds to thousandths. Adding 0.0 turns a negative zero, which a tiny negative cosine would
    // leave, into a plain one, so the text never reads "-0".
    const auto three = [](double x) { return std::round(x * 1000.0) / 1000.0 + 0.0; };
    std::ostringstream text;
    // At 72 degrees this gives "0.464,1,1.427", from 1.5 · cos 72° = 0.4635 and 1.5 · sin 72° =
    // 1.4266; at 90 degrees it gives "0,1,1.5". The stream writes no trailing zeros, so the height
    // is "1".
    text << three(kLightCircle * std::cos(a)) << "," << three(kLightHeight) << "," << three(kLightCircle * std::sin(a));
    return text.str();
}

// One position of the light in both shadings. The Gouraud side keeps the whole explanation,
// because claims need its vertices beside its picture; of the per-pixel side they need only the
// picture.
struct MovedLight {
    model::Explanation gouraud;
    model::Picture perPixel;
};

// The pose of the row, 20 presses of Down, at the pictures' size.
MovedLight lightAround(Proof& p, double degreesRound)
{
    // Each call reads the lesson again and checks that it has a command with this very position,
    // so a claim cannot go on about a light that the row no longer shows. The pose "20*Down"
    // stands in the searched text and in the turns below, and the two must stay equal.
    const std::string position = lightPositionAround(degreesRound);
    p.expects(docs::readFile(docs::kSource / "docs/lesson.md").find("--light-position " + position + " 20*Down")
                  != std::string::npos,
              "that a picture of the row has the light at " + position + " after 20*Down");
    const model::Matrix turns = turnsAfter({"20*Down"});
    return {model::explain(turns, 400, 300, variantOf({"--light-position", position})),
            model::render(turns, 400, 300, variantOf({"--light-position", position, "--shading", "per-pixel"}))};
}

// Whether a pixel lies within 2 pixels of a vertex's place on the screen, measured as a straight
// line: an offset of (1, 1.5) is 1.8 and passes, (2, 1) is 2.24 and does not. The slack is needed
// because a vertex falls between pixels.
bool isAt(const measures::Pixel& p, const model::ExplainedVertex& v)
{
    return std::hypot(p.x - v.screen.x, p.y - v.screen.y) <= 2.0;
}

// Triangle 4 after 15 presses, corner by corner: the corners' names, their distances from the light, each
// corner's normal with the L of the triangle's centre, and the centre's normal with each corner's own L; and the
// light's distance from the centre.
struct Triangle4 {
    // The three lists beside the names run in parallel: index i is the same corner in all of them,
    // in the order in which the triangle names its vertices.
    std::vector<std::string> names;
    std::vector<double> corners, cornerNormals, centreNormal;
    double centre = 0;
};

Triangle4 triangle4()
{
    // Both have the same pose and light, so corners taken from the one and the centre taken from
    // the other belong to the same triangle.
    const model::Explanation e = at(kRight15), lit = at(kRight15, variantOf({"--shading", "per-pixel"}));
    const model::TriangleCentre& c = lit.centres[4];
    Triangle4 t;
    for (const std::size_t index : e.triangles[4]) {
        const auto& v = e.vertices[index];
        t.names.push_back(v.name);
        t.corners.push_back(distance(e.light, v.position));
        // Each product exchanges one thing at a time. A corner's normal with the centre's L shows
        // what the normal alone changes; the centre's normal with a corner's L, on the next line,
        // shows what the light's direction alone changes. The claim "light-near-centre" compares
        // the two lists.
        t.cornerNormals.push_back(dot(v.normal, toward(e.light, c.position)));
        t.centreNormal.push_back(dot(c.normal, toward(e.light, v.position)));
    }
    t.centre = distance(e.light, c.position);
    return t;
}

}  // namespace

std::vector<Claim> gouraudInterpolation()
{
    // The entries share no state: each renders what it needs. The later ones, about the light
    // moved along the rim, all get their light from lightPositionAround, most of them through
    // lightAround, which also checks the lesson's commands.
    return {
        {"readme-vertices-and-triangles",
         [](Proof& p) {
             // No pixel of a few poses is brighter than the brightest of its
             // triangle's corners: the colours come from the vertices alone.
             bool vertices = true;
             for (const auto& keys : {std::vector<std::string>{}, kRight15, std::vector<std::string>{"10*Down"}}) {
                 const model::Explanation e = model::explain(turnsAfter(keys), 400, 300);
                 for (int y = 0; y < 300; ++y)
                     for (int x = 0; x < 400; ++x) {
                         const int s = e.picture.surfaceAt(x, y);
                         if (s < 0)
                             continue;
                         // The brightness of a corner is the plain sum of its channels, and the
                         // largest of the three corners is the bound for every pixel of that
                         // triangle.
                         int most = 0;
                         for (const std::size_t c : e.triangles[static_cast<std::size_t>(s)]) {
                             const picture::Rgb v = e.vertices[c].terms.rgb;
                             most = std::max(most, v.r + v.g + v.b);
                         }
                         const picture::Rgb c = e.picture.image.at(x, y);
                         // Allows one step of rounding in each channel: with a brightest corner of
                         // 300 a pixel may reach 303.
                         vertices = vertices && c.r + c.g + c.b <= most + 3;
                     }
             }
             p.proves("only", vertices, "that GL lights the vertices only and the pixels between take their colours");
             p.proves("stays", staysAtItsVertex(highlightTrack(false)),
                      "that the highlight stays at its vertex's place on the surface as the cone turns");
             const model::Explanation& e = firstFrame();
             p.numbers({double(e.vertices.size()), double(e.triangles.size())});
         }},
        {"flat-triangles",
         [](Proof& p) {
             const model::Explanation e = at(kRight15, variantOf({"--shading", "flat"}));
             const model::Picture flat =
                 model::render(turnsAfter(kRight15), 400, 300, variantOf({"--shading", "flat"}));
             bool last = true;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     const int s = flat.surfaceAt(x, y);
                     // Index 2 is the triangle's last corner, whose colour GL's flat shading gives
                     // to the whole triangle. The comparison is exact, with the pixels on edges
                     // left out.
                     if (s >= 0 && !model::isEdge(flat, x, y))
                         last = last && flat.image.at(x, y) == e.vertices[e.triangles[std::size_t(s)][2]].terms.rgb;
                 }
             p.proves("every", last, "that with flat shading every triangle shows its last vertex's colour");
             const auto& t3 = e.triangles[3];
             const auto& t4 = e.triangles[4];
             // The apex comes first among the vertices, so a vertex's index less 1 is its rim
             // number: the last corner of triangle 4 has index 6 and is rim vertex 5.
             p.numbers({3, double(t3[1]) - 1, double(t3[2]) - 1, double(t3[2]) - 1, 4, double(t4[2]) - 1});
         }},
        {"highlight-wedge",
         [](Proof& p) {
             const model::Explanation e = model::explain(turnsAfter(kRight15), 400, 300);
             bool mixed = true;
             for (std::size_t t = 0; t < e.triangles.size(); ++t) {
                 double red = 0;
                 // At the centre each corner weighs a third: reds of 255, 90 and 60 make 135. The
                 // tolerance of 1 below takes up the rounding to whole colours.
                 for (const std::size_t c : e.triangles[t])
                     red += e.vertices[c].terms.rgb.r / 3.0;
                 mixed = mixed && std::abs(e.centres[t].gouraud.r - red) <= 1;
             }
             p.proves("every", mixed, "that each triangle's centre shows the mean of its corners' colours");
             std::vector<double> factors;
             // Filled in the order of the rim, so the index that argmax returns is itself the
             // number of the rim vertex.
             for (int i = 0; i < 10; ++i)
                 factors.push_back(vertex(e, rim(i)).terms.specularFactor);
             const model::Picture s = model::render(turnsAfter(kRight15), 400, 300, {}, model::Term::Specular);
             bool wedge = true;
             // The triangles that meet at the brightest rim vertex. A pixel with more than 5/255
             // of specular red on another triangle would make the wedge false.
             const std::vector<int> own = vertex(e, rim(static_cast<int>(argmax(factors)))).triangles;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x)
                     if (s.surfaceAt(x, y) >= 0 && s.image.at(x, y).r > 5)
                         wedge = wedge && std::find(own.begin(), own.end(), s.surfaceAt(x, y)) != own.end();
             p.expects(wedge && own.size() == 2, "that the highlight spreads over the two triangles of its vertex");
             p.numbers({argmax(factors)});
         }},
        {"ridge",
         [](Proof& p) {
             // In every fourth row across rim vertex 4's two triangles, the brightest pixel lies on the edge from
             // the apex to rim vertex 4, within a pixel and a half: the ridge is in the numbers.
             const model::Explanation picture = measures::explained(Setting{kRight15});
             const model::ScreenPoint apex = measures::screenOf(picture, "apex"),
                                      four = measures::screenOf(picture, rim(4));
             bool onTheEdge = true;
             int rows = 0;
             // Starts a little below the apex and stops short of the rim, since near the tips the
             // triangles are too narrow to tell an edge from its neighbours. The apex must lie
             // above rim vertex 4 on the screen, or no row is visited.
             for (int y = int(std::ceil(apex.y)) + 2; y < int(four.y) - 1; y += 4) {
                 measures::Region lit = measures::rowRegion(400, 300, y);
                 // Triangles 3 and 4 are the two that share the edge from the apex to rim vertex
                 // 4, so the search in a row sees both sides of the ridge and nothing else.
                 for (std::size_t i = 0; i < lit.in.size(); ++i)
                     lit.in[i] = lit.in[i] && (picture.picture.surface[i] == 3 || picture.picture.surface[i] == 4);
                 if (measures::area(lit) == 0)
                     continue;
                 const measures::Pixel top = measures::brightest(picture.picture, lit);
                 // Where the edge crosses the middle of the row, hence y + 0.5. With the apex at
                 // (200, 100) and the vertex at (240, 180), row 139 gives 200 + 40 · 39.5 / 80 =
                 // 219.75, and pixel 219, whose middle is 219.5, lies 0.25 away.
                 const double edgeX = apex.x + (four.x - apex.x) * (y + 0.5 - apex.y) / (four.y - apex.y);
                 onTheEdge = onTheEdge && std::abs(top.x + 0.5 - edgeX) <= 1.5;
                 ++rows;
             }
             // The flag starts true, so without the lower bound on the rows a picture in which no
             // row was examined would prove the ridge.
             p.proves("brightest", onTheEdge && rows >= 10,
                      "that the brightest pixel of each row across triangles 3 and 4 lies on the edge to rim vertex 4");
             const model::Explanation e = at(kRight15);
             for (const int i : {3, 4, 5}) {
                 const picture::Rgb c = vertex(e, rim(i)).terms.rgb;
                 p.numbers({double(i), double(c.r), double(c.g), double(c.b)});
                 if (i > 3)
                     p.numbers({double(i - 1)});
             }
             p.numbers({4});
         }},
        {"per-pixel-changes-more",
         [](Proof& p) {
             p.proves("more", meanFromPerPixel(10) > 10,
                      "that lighting every pixel changes the picture off the highlight too");
         }},
        {"centre-n-dot-l",
         [](Proof& p) {
             const model::Explanation e = at(kRight15, variantOf({"--shading", "per-pixel"}));
             bool lit = true;
             // An interpolated normal is shorter than 1 when the corners' normals differ: the mean
             // of (1, 0, 0) and (0, 1, 0) is 0.707 long. Dividing by its length makes the product
             // a cosine again, as toward already gives a unit vector.
             for (const model::TriangleCentre& c : e.centres)
                 lit =
                     lit
                     && std::abs(c.terms.nDotL - dot(c.normal, toward(e.light, c.position)) / length(c.normal)) < 1e-9;
             p.proves("every", lit, "that every triangle's centre is lit with the normal interpolated there");
             p.numbers({4, e.centres[4].terms.nDotL});
         }},
        {"light-near-centre",
         [](Proof& p) {
             const Triangle4 t = triangle4();
             // Being below the smallest of the three distances means being nearer than to each
             // corner.
             const bool nearer = t.centre < *std::min_element(t.corners.begin(), t.corners.end());
             p.proves("nearer", nearer, "that the light is nearer to triangle 4's centre than to any of its corners");
             p.proves("therefore", nearer,
                      "that the light is nearer to triangle 4's centre than to any of its corners");
             // The cause: the centre's L does most of the work, its normal little.
             p.proves("only",
                      *std::min_element(t.cornerNormals.begin(), t.cornerNormals.end())
                          > *std::max_element(t.centreNormal.begin(), t.centreNormal.end()),
                      "that at triangle 4's centre the light's direction matters more than the normal");
             p.numbers({t.centre});
         }},
        {"triangle-4-corners",
         [](Proof& p) {
             const Triangle4 t = triangle4();
             // The order is checked first because the lists below are given corner by corner, and
             // the sentence reads them in this order.
             p.expects(t.names == std::vector<std::string>{"apex", rim(4), rim(5)},
                       "that triangle 4's corners are the apex and rim vertices 4 and 5, in that order");
             p.numbers({4, 15, 4, 5});
             p.numbers(t.corners);
             p.numbers(t.cornerNormals);
             p.numbers(t.centreNormal);
         }},
        {"per-pixel-brightens",
         [](Proof& p) {
             const model::Matrix t = turnsAfter(kRight15);
             const model::Variant perPixel = variantOf({"--shading", "per-pixel"});
             const model::Picture a = model::render(t, 400, 300, perPixel), g = model::render(t, 400, 300);
             const model::Picture specular = model::render(t, 400, 300, perPixel, model::Term::Specular);
             std::vector<int> triangles;
             int counted = 0, brighter = 0, darker = 0;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x) {
                     const int s = g.surfaceAt(x, y);
                     if (s < 0 || model::isEdge(g, x, y) || specular.image.at(x, y).r > 5)
                         continue;
                     const picture::Rgb u = a.image.at(x, y), w = g.image.at(x, y);
                     // Pixels at the floor colour in both pictures would only swell the count.
                     // Other pixels that are equal in both stay in it, so brighter and darker
                     // together may be less than counted.
                     if (u == w && w == kFloor)
                         continue;  // the unlit side, the same either way
                     if (std::find(triangles.begin(), triangles.end(), s) == triangles.end())
                         triangles.push_back(s);
                     ++counted;
                     // Adding the comparison adds 1 or 0. Brightness is the sum of the channels
                     // here, not a weighted luminance.
                     brighter += u.r + u.g + u.b > w.r + w.g + w.b;
                     darker += u.r + u.g + u.b < w.r + w.g + w.b;
                 }
             // They were gathered in the order in which the rows met them; sorting gives the
             // rising order that a sentence lists.
             std::sort(triangles.begin(), triangles.end());
             // More than half is asked for, in whole numbers: of 101 pixels, 51 must be brighter.
             // If no pixel counted, 0 > 0 is false and the claim fails.
             p.proves("brighter", brighter > counted / 2, "that lighting every pixel brightens much of the lit side");
             p.proves("only", brighter > counted / 2,
                      "that lighting every pixel brightens the lit side off the highlight");
             p.proves("therefore", brighter > counted / 2, "that lighting every pixel brightens much of the lit side");
             p.proves("darker", darker > 0, "that lighting every pixel darkens some pixels of the lit side");
             p.numbers({double(brighter), double(counted)});
             p.numbers(std::vector<double>(triangles.begin(), triangles.end()));
             p.numbers({double(darker)});
         }},
        {"segments",
         [](Proof& p) {
             // Counts the rim vertices that face the light. The apex is left out, so the result
             // depends on how finely the rim is divided.
             const auto litCount = [](int segments) {
                 model::Variant v;
                 v.segments = segments;
                 int n = 0;
                 for (const auto& vertex : at({}, v).vertices)
                     n += vertex.name != "apex" && vertex.terms.nDotL > 0;
                 return n;
             };
             p.proves("more", litCount(40) > litCount(10), "that more segments light more rim vertices");
             const double ten = meanFromPerPixel(10), forty = meanFromPerPixel(40);
             // Closer, but by less than a tenth: if the mean is 20 with 10 segments, it must lie
             // between 18 and 20 with 40.
             p.proves("nearer", forty < ten && forty > 0.9 * ten,
                      "that 40 segments bring the picture only a little closer to lighting every pixel");
             model::Variant many;
             many.segments = 40;
             p.proves("none", at({}, many).vertices.size() == 42,
                      "that 40 segments are 40 rim vertices and the apex: nothing between apex and rim");
         }},
        {"segments-mean-difference",
         [](Proof& p) {
             const double ten = meanFromPerPixel(10), forty = meanFromPerPixel(40);
             p.expects(forty < ten && ten - forty < 0.1 * ten, "that 40 segments bring the surface hardly closer");
             // These two words get no condition of their own; they describe how meanFromPerPixel
             // chooses its pixels, and they rest on the numbers given below. A change to its
             // filter must be carried over to these texts.
             p.provesByItsNumbers("every", "the mean over every pixel of the cone off the edges and the highlight");
             p.provesByItsNumbers("at-most", "the pixels where the specular term lit per pixel adds 5/255 or less");
             p.numbers({5, ten, 10, forty, 40});
         }},
        {"screen-linear",
         [](Proof& p) {
             const model::Matrix t = turnsAfter(kRight15);
             const model::Picture linear = model::render(t, 400, 300, variantOf({"--interpolation", "screen-linear"}));
             // No conclusion is drawn, only the largest difference between the two interpolations
             // is given, for the same pose and size.
             p.numbers({double(docs::worstDifference(linear.image, model::render(t, 400, 300)))});
         }},
        // The light moved along the rim.
        {"light-circle",
         [](Proof& p) {
             const MovedLight above2 = lightAround(p, 72);
             for (const double d : {72.0, 90.0, 108.0})
                 p.expects(lightAround(p, d).gouraud.marker.placement == model::Placement::OutOfView,
                           "that the light's marker is out of view in the row's pictures");
             const model::Variant v = variantOf({"--light-position", lightPositionAround(72)});
             // With ten segments this is 36 degrees, so 72 / 36 = 2 and 108 / 36 = 3 put the light
             // beside rim vertices 2 and 3, and 90 / 36 = 2.5 halfway between them.
             const double segment = 360.0 / v.segments;
             p.proves("farther", std::abs((108 - 72) / segment - 1) < 1e-9, "that the light moves on by one segment");
             // The chord of 36 degrees on a circle of 1.5 is 2 · 1.5 · sin 18°, about 0.93, so 0.5
             // leaves room for the rounded positions.
             p.proves("moves", distance(lightAround(p, 108).gouraud.light, above2.gouraud.light) > 0.5,
                      "that the light moves from the one place to the other");
             // The rim's radius, from where its vertices lie before any turn.
             const double radius =
                 std::hypot(vertex(firstFrame(), rim(0)).position[0] - vertex(firstFrame(), "apex").position[0],
                            vertex(firstFrame(), rim(0)).position[2] - vertex(firstFrame(), "apex").position[2]);
             p.expects(std::hypot(v.lightPosition[0], v.lightPosition[2]) > radius,
                       "that the light's circle lies outside the rim");
             p.numbers({elevation(above2.gouraud), 20, std::hypot(v.lightPosition[0], v.lightPosition[2]), radius,
                        v.lightPosition[1], 72, 108, 72 / segment, 108 / segment, segment});
         }},
        {"gouraud-highlight-at-vertex",
         [](Proof& p) {
             // The light halfway between rim vertices 2 and 3: no pixel is
             // brighter in the specular term than the brightest vertex's.
             const model::Variant v = variantOf({"--light-position", lightPositionAround(90)});
             // The variant and the turns are set up by hand because this claim needs the specular
             // term alone, which lightAround does not render. The pose has to stay the one of the
             // row.
             const model::Matrix t = turnsAfter({"20*Down"});
             const model::Explanation e = model::explain(t, 400, 300, v);
             double most = 0;
             for (const auto& vertex : e.vertices)
                 most = std::max(most, vertex.terms.specular[0]);
             const model::Picture s = model::render(t, 400, 300, v, model::Term::Specular);
             bool within = true;
             for (int y = 0; y < 300; ++y)
                 for (int x = 0; x < 400; ++x)
                     if (s.surfaceAt(x, y) >= 0)
                         within = within && s.image.at(x, y).r <= std::floor(most * 255.0 + 0.5);
             // The vertex's term runs as a fraction and the picture in whole steps, so the bound
             // is rounded to the nearest step first: 0.5 becomes 128.
             p.proves("only", within, "that Gouraud shading's highlight is nowhere brighter than at a vertex");
         }},
        {"light-at-72",
         [](Proof& p) {
             // Binding the reference to a member of the returned object keeps the whole object
             // alive until the lambda ends, so no copy is needed.
             const model::Explanation& e = lightAround(p, 72).gouraud;
             const auto& v = vertex(e, rim(2));
             for (const auto& other : e.vertices)
                 p.expects(other.terms.specularFactor <= v.terms.specularFactor, "that rim vertex 2 has the highlight");
             p.proves("brightest", isAt(measures::brightest(e.picture), v),
                      "that the brightest pixel of the Gouraud picture is at rim vertex 2");
             p.numbers({72, 2, v.terms.specularFactor, 2});
         }},
        {"light-at-90",
         [](Proof& p) {
             const model::Explanation& e = lightAround(p, 90).gouraud;
             const auto &a = vertex(e, rim(2)), &b = vertex(e, rim(3));
             // At 90 degrees the light is equally far from both vertices, so their factors agree
             // but for rounding in the last digits.
             p.expects(std::abs(a.terms.specularFactor - b.terms.specularFactor) < 1e-9,
                       "that rim vertices 2 and 3 have the same factor");
             const measures::Pixel top = measures::brightest(e.picture);
             const int vertexSum =
                 std::max(a.terms.rgb.r + a.terms.rgb.g + a.terms.rgb.b, b.terms.rgb.r + b.terms.rgb.g + b.terms.rgb.b);
             // Two things are asked at once: the picture's brightest pixel is no brighter than the
             // brighter vertex, and it lies at one of the two. A bright spot between them would
             // fail the second part.
             const bool none = top.rgb.r + top.rgb.g + top.rgb.b <= vertexSum && (isAt(top, a) || isAt(top, b));
             p.proves("brighter", none, "that no pixel of the Gouraud picture is brighter than rim vertices 2 and 3");
             p.proves("none", none, "that no pixel of the Gouraud picture is brighter than rim vertices 2 and 3");
             p.proves("same", a.terms.rgb == b.terms.rgb, "that rim vertices 2 and 3 have the same colour");
             // The band: the rim between them, on the triangle they share, one colour to 2/255, and that colour
             // the picture's brightest; with the light at 72 degrees the same stretch is no band.
             const auto band = [&](const model::Explanation& x) {
                 // The strip along the rim is cut down to triangle 2, the one that has rim
                 // vertices 2 and 3 as corners, so neighbouring triangles cannot disturb the
                 // colour.
                 return measures::both(measures::bandRegion(x, rim(2), rim(3), 4),
                                       measures::triangleRegion(x.picture, 2));
             };
             const int tolerance = 2;
             const measures::ColourSpread spread = measures::colourOf(e.picture.image, band(e));
             // More than 200 pixels are required, as a tiny region would be uniform by chance. The
             // same region with the light at 72 degrees must fail the test, which shows that the
             // tolerance can tell a band from a gradient.
             const bool flat = measures::uniform(e.picture.image, band(e), tolerance) && spread.pixels > 200
                               && !measures::uniform(lightAround(p, 72).gouraud.picture.image,
                                                     band(lightAround(p, 72).gouraud), tolerance);
             p.proves("band", flat, "that the rim between rim vertices 2 and 3 is one pale-yellow band, to 2/255");
             p.proves("brightest",
                      flat && top.rgb == a.terms.rgb
                          && spread.high == std::array<int, 3>{top.rgb.r, top.rgb.g, top.rgb.b}
                          && measures::bandRegion(e, rim(2), rim(3), 4).contains(top.x, top.y),
                      "that the band holds the picture's brightest pixel, in the vertices' colour");
             p.numbers({90, 2, 3, a.terms.specularFactor, double(a.terms.rgb.r), double(a.terms.rgb.g),
                        double(a.terms.rgb.b), double(tolerance)});
         }},
        {"light-at-108",
         [](Proof& p) {
             const model::Explanation& e = lightAround(p, 108).gouraud;
             // Pixels are counted from the left, so a smaller x at 108 degrees is a move to the
             // left. The jump must exceed 100 of the picture's 400 columns.
             const measures::Pixel from = measures::brightest(lightAround(p, 72).gouraud.picture),
                                   to = measures::brightest(e.picture);
             p.expects(isAt(to, vertex(e, rim(3))) && looksWhite(to.rgb),
                       "that the brightest pixel at 108 degrees is white, at rim vertex 3");
             p.proves("farther", from.x > to.x, "that the brightest pixel lies further to the left at 108 degrees");
             p.proves("moves", from.x - to.x > 100, "that the spot has jumped from rim vertex 2 to rim vertex 3");
             p.numbers({108, double(from.x - to.x), 3});
         }},
        {"per-pixel-glides",
         [](Proof& p) {
             const measures::Pixel a = measures::brightest(lightAround(p, 72).perPixel),
                                   b = measures::brightest(lightAround(p, 90).perPixel),
                                   c = measures::brightest(lightAround(p, 108).perPixel);
             p.proves("every", white(a.rgb) && white(b.rgb) && white(c.rgb),
                      "that the per-pixel highlight is white in every picture");
             // Both steps must go left, from 72 to 90 and from 90 to 108 degrees; a highlight that
             // stood still for one of them would fail. This also makes the two distances given
             // below positive: columns 250, 200 and 140 would give 50 and 60.
             p.proves("then", a.x > b.x && b.x > c.x, "that the brightest pixel moves to the left at each step");
             p.proves("moves", a.x > b.x && b.x > c.x, "that the brightest pixel moves to the left at each step");
             p.provesByItsNumbers("brightest", "the distances between the pictures' brightest pixels");
             p.numbers({double(a.x - b.x), double(b.x - c.x), 255, 255, 255});
         }},
    };
}

}  // namespace claims
