// The table of the lesson's questions, each with the model's computation of its answer. Where a question is about
// what the student sees (where the highlight is, which vertices are lit, how large or how bright the highlight is,
// what colour a part shows), the answer is measured in the model's picture of the state, as the student would look
// at it; where it is about a vertex's terms, it is the model's number.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "options/variant_options.hpp"
#include "questions/questions.hpp"

namespace questions {

namespace {

using measures::Setting;

// The size that at() gives to every state. The loops that walk a picture pixel by pixel, and some
// calls that compute terms without a picture, use these two numbers directly, so a state of
// another size would not fit them.
constexpr int kWidth = 400, kHeight = 300;

// A state of the page: presses ("15*Right") and variant options, in litcone's 400x300 picture.
Setting at(std::vector<std::string> keys, std::vector<std::string> options = {})
{
    // Filled by position: presses, options, width, height. Both lists arrive by value and are
    // moved on, so lists written in place in the table are not copied again here.
    return {std::move(keys), std::move(options), kWidth, kHeight};
}

// The same state with the light's (or the second light's) own colours black: what is left where that light adds
// nothing.
const std::vector<std::string> kFirstLightOff{"--light-diffuse", "0,0,0", "--light-specular", "0,0,0"};
// One colour option does for this light, where the first light needs its diffuse and its specular
// colour. The question about the second light's own highlight subtracts the specular part with
// this option from the part without it.
const std::vector<std::string> kSecondLightOff{"--second-light-color", "0,0,0"};

// A vertex whose light rises above this many levels, summed over its channels (about 8/255 a channel), is lit: a
// little of an unlit vertex's neighbours reaches the pixel next to it, by interpolation, never as much.
constexpr int kLitRise = 24;

// Only the options enter into the variant. The presses and the size are no part of it, which is
// why the calls to explainTerms pass them separately.
model::Variant variantOf(const Setting& setting)
{
    return options::variantOf(setting.options);
}

// Every vertex's terms after 0, 1, ... `count` more presses of `key`, from the terms alone (no picture).
std::vector<model::Explanation> turning(const Setting& setting, const std::string& key, std::size_t count)
{
    // The list grows by one press per round, and the turns are worked out anew from the whole
    // list. The result has count + 1 entries, and entry i is the pose i presses after the setting.
    // From a setting without presses the index is the number of presses itself: entry 15 of a turn
    // to the right is the pose of "15*Right".
    std::vector<std::string> keys = pressesOf(setting);
    std::vector<model::Explanation> out;
    for (std::size_t press = 0; press <= count; ++press) {
        out.push_back(model::explainTerms(model::turnsAfter(keys), setting.width, setting.height, variantOf(setting)));
        keys.push_back(key);
    }
    return out;
}

// The channels are added as int, so the sum runs from 0 to 765 without wrapping and the difference
// of two sums may be negative. The comparisons with kLitRise need both.
int sum(picture::Rgb c)
{
    return c.r + c.g + c.b;
}

// Whether the vertex is the fan's closing one, rim N of N segments: rim vertex 0 again.
bool closing(const model::ExplainedVertex& v, const model::Explanation& e)
{
    // With 10 segments this is "rim 10". It reads the name and the segment count and no pixel, so
    // it also serves explanations made from the terms alone.
    return v.name == "rim " + std::to_string(e.picture.segments);
}

// The pixel a student looks at for a vertex's colour: of those that show one of its own triangles, the one whose
// centre lies nearest to the vertex on the screen, within 3 pixels; none where the vertex is out of sight.
std::optional<measures::Pixel> pixelAt(const model::Explanation& e, const model::ExplainedVertex& v)
{
    // The coordinates are read only for a vertex that is shown. Whether something stands in front
    // of it is settled further down, pixel by pixel.
    if (v.screen.placement != model::Placement::Shown)
        return std::nullopt;
    std::optional<measures::Pixel> best;
    // The limit of 3 pixels is the starting value of the search: a pixel must come strictly nearer
    // than the best so far, so one exactly 3 pixels away is not taken.
    double nearest = 3.0;
    const picture::Image& image = e.picture.image;
    // The square of 7 by 7 pixels around the vertex holds every pixel whose centre is less than 3
    // away. For x = 200.2 the columns 197 to 203 are tried, with centres from 197.5 to 203.5. The
    // loops cut the square off at the picture's borders.
    const int cx = static_cast<int>(v.screen.x), cy = static_cast<int>(v.screen.y);
    for (int y = std::max(0, cy - 3); y <= std::min(image.height() - 1, cy + 3); ++y)
        for (int x = std::max(0, cx - 3); x <= std::min(image.width() - 1, cx + 3); ++x) {
            // Half a pixel is added because the vertex's place is continuous while x and y count
            // whole pixels: pixel 200 has its centre at 200.5.
            const double d = std::hypot(x + 0.5 - v.screen.x, y + 0.5 - v.screen.y);
            const int t = e.picture.surfaceAt(x, y);
            // The pixel must show one of the vertex's own triangles. Without this test a vertex
            // behind the cone would take the colour of the surface in front of it, and one at the
            // outline that of the background.
            if (d < nearest && std::count(v.triangles.begin(), v.triangles.end(), t) > 0) {
                nearest = d;
                // The place is kept with the colour, so that litVertices can read the very same
                // pixel in a second picture.
                best = measures::Pixel{x, y, image.at(x, y)};
            }
        }
    return best;
}

// The colour a student sees at the named vertex; none where it is out of sight.
std::optional<picture::Rgb> colourAt(const model::Explanation& e, const std::string& name)
{
    // The pixel is looked for afresh in each explanation, so two pictures can be compared at a
    // vertex even if it lies elsewhere in the second. A vertex out of sight is passed on as no
    // colour, not as black.
    const auto pixel = pixelAt(e, measures::vertexNamed(e, name));
    return pixel ? std::optional<picture::Rgb>(pixel->rgb) : std::nullopt;
}

// The vertices in sight that a light lights up: at each, the picture rises above the same picture with that
// light's colours black (`off`) by more than kLitRise. The fan's closing vertex counts as rim vertex 0.
std::vector<std::string> litVertices(const Setting& setting, const std::vector<std::string>& off)
{
    // The dark picture has the same presses and size and differs only in the colours laid over it,
    // so a pixel found in the first picture shows the same spot of the surface in the second.
    const model::Explanation e = measures::explained(setting);
    const model::Picture dark = measures::pictured(measures::moreOptions(setting, off));
    std::vector<std::string> lit;
    for (const auto& v : e.vertices) {
        const auto pixel = pixelAt(e, v);
        // The closing vertex lies where rim vertex 0 lies. Counted too, it would put a second name
        // for one point into the list, and the question that asks for the number of lit vertices
        // would be one too high.
        if (closing(v, e) || !pixel)
            continue;
        // Against a dark pixel of (77, 51, 51), which sums to 179, the lit one must sum to at
        // least 204. The names come out in the order of e.vertices, and the questions that compare
        // whole lists, such as rim 5 and rim 6, depend on that order.
        if (sum(pixel->rgb) - sum(dark.image.at(pixel->x, pixel->y)) > kLitRise)
            lit.push_back(v.name);
    }
    return lit;
}

// The vertex a pixel of the cone lies at: of the corners of the triangle it shows, the one nearest to it on the
// screen (the fan's closing vertex as rim vertex 0); none for a pixel off the cone.
std::string vertexAtPixel(const model::Explanation& e, int x, int y)
{
    // The search is kept to the corners of the triangle that the pixel shows. A vertex on the far
    // side of the cone may be projected nearer to the pixel, but it has no part in its colour.
    const int t = e.picture.surfaceAt(x, y);
    std::string best;
    if (t < 0)
        return best;
    double nearest = 1e9;
    for (const std::size_t corner : e.triangles[static_cast<std::size_t>(t)]) {
        const auto& v = e.vertices[corner];
        const double d = std::hypot(v.screen.x - (x + 0.5), v.screen.y - (y + 0.5));
        // Of two corners equally near, the one listed first in the triangle stays.
        if (d < nearest) {
            nearest = d;
            best = closing(v, e) ? "rim 0" : v.name;
        }
    }
    return best;
}

// Where the highlight is: the cone's brightest pixel, and the vertex it lies at.
struct Highlight {
    // Kept whole, not just as a vertex, because some questions also tell how many pixels the
    // highlight has moved.
    measures::Pixel pixel;
    // Empty if the pixel lies off the cone, and "rim 0" for the closing vertex, so it can be
    // compared with the names that the questions are written with.
    std::string vertex;
};

// Needs an explanation that carries a picture, as measures::explained returns; those from
// turning() hold terms alone. The brightest pixel is sought in the whole picture and not in the
// specular part, so diffuse light counts as well.
Highlight highlightOf(const model::Explanation& e)
{
    const measures::Pixel p = measures::brightest(e.picture);
    return {p, vertexAtPixel(e, p.x, p.y)};
}

// The highlight's extent, whatever its strength: the pixels where the specular part the student sees is at least
// half its peak, and that peak (in blue, which litcone's pale yellow leaves most room).
struct Extent {
    // Counted against the highlight's own peak, not against a fixed level.
    int pixels = 0;
    // In levels of the blue channel. The questions that ask whether a highlight is there at all
    // compare it with a small number of levels.
    double peak = 0;
};

// Because the threshold is half of the part's own peak, a highlight that merely dims keeps its
// extent. With a peak of 200 the pixels from 100 up count; dimmed to a peak of 100, the same
// pixels count from 50 up. Only a change of shape alters the number, which is how sizeChange tells
// smaller from dimmer.
Extent extentOf(const Setting& setting)
{
    const measures::Layer part = measures::specularPart(setting);
    return {measures::area(measures::halfPeak(part)), measures::peak(part)};
}

// "narrower", "same-size-dimmer", "same-size-brighter" or "wider": how the highlight changes from one state to the
// other, by its extent (a change of less than a fifth is none) and its peak.
std::string sizeChange(const Extent& from, const Extent& to)
{
    // From 1000 pixels to 790 the ratio is 0.79, narrower; to 1260 it is 1.26, wider. The two
    // limits are each other's reciprocal, so swapping the states turns one answer into the other.
    // The max keeps a first state without any highlight from dividing by zero.
    const double ratio = static_cast<double>(to.pixels) / std::max(1, from.pixels);
    if (ratio < 0.8)
        return "narrower";
    if (ratio > 1.25)
        return "wider";
    // Reached when the extent has stayed much the same. An equal or higher peak gives
    // "same-size-brighter", a token that kSizeChoices does not offer, so the model's answer would
    // then agree with none of the choices.
    return to.peak < from.peak ? "same-size-dimmer" : "same-size-brighter";
}

// How a vertex looks in one picture against another: "brighter", "darker" or "same", by more than kLitRise levels;
// nothing where it is out of sight in either.
std::string brightness(const model::Explanation& to, const model::Explanation& from, const std::string& name)
{
    const auto is = colourAt(to, name), was = colourAt(from, name);
    // The empty word is no choice's token, so a question about a vertex out of sight gets no
    // answer instead of a wrong one.
    if (!is || !was)
        return "";
    const int rise = sum(*is) - sum(*was);
    // The limit itself still counts as unchanged: a rise of 24 is "same", 25 is "brighter", and
    // -25 is "darker".
    return rise > kLitRise ? "brighter" : rise < -kLitRise ? "darker" : "same";
}

// Both points must be given in the same coordinates. The attenuation question uses it for the
// light and a vertex's position.
double distance(const model::Triple& a, const model::Triple& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The press of the turn at which the vertex's specular factor is highest, and that factor.
struct Peak {
    // An index into the turn, counted from its beginning even when the search starts later.
    std::size_t press = 0;
    double factor = 0;
};

// Searches the turn from entry `from` on. A factor must be strictly higher to replace the best
// one, so of equal peaks the earliest press is kept. If the vertex has no factor above 0 in that
// stretch, the result is press 0 with factor 0, even where `from` is larger.
Peak peakOf(const std::vector<model::Explanation>& turn, const std::string& name, std::size_t from = 0)
{
    Peak best;
    for (std::size_t press = from; press < turn.size(); ++press) {
        const double factor = measures::vertexNamed(turn[press], name).terms.specularFactor;
        if (factor > best.factor)
            best = {press, factor};
    }
    return best;
}

// The vertices whose n·L (of the first light, or of the second) is above 0, but the closing one.
std::vector<std::string> facing(const model::Explanation& e, bool second = false)
{
    // This goes by the terms alone: a vertex hidden from the viewer is listed too, unlike in
    // litVertices. The names keep the order of e.vertices, so two lists can be compared with ==.
    std::vector<std::string> names;
    for (const auto& v : e.vertices)
        if (!closing(v, e) && (second ? v.terms.secondNDotL : v.terms.nDotL) > 0)
            names.push_back(v.name);
    return names;
}

// A vertex's terms in the state, from the terms alone (no picture).
model::Terms termsOf(const Setting& setting, const std::string& name)
{
    // The terms are returned by value, because the explanation they are taken from ends with this
    // call. Nothing is drawn, so this is the way for a question that needs numbers but no pixel.
    const model::Explanation e =
        model::explainTerms(model::turnsAfter(pressesOf(setting)), setting.width, setting.height, variantOf(setting));
    return measures::vertexNamed(e, name).terms;
}

// The choices of a question about the highlight's size.
const std::vector<Choice> kSizeChoices{
    {"narrower", {"a smaller spot", "ein kleinerer Fleck"}},
    {"same-size-dimmer", {"the same size, only dimmer", "gleich groß, nur matter"}},
    {"wider", {"a larger spot", "ein größerer Fleck"}},
};

// The tokens are the words that brightness() returns, so a question with these choices can hand on
// its result as the answer.
const std::vector<Choice> kBrightnessChoices{
    {"brighter", {"brighter", "heller"}},
    {"same", {"unchanged", "unverändert"}},
    {"darker", {"darker", "dunkler"}},
};

// Shared by the two questions that raise the shininess from 20 to 80, one with Gouraud shading and
// one per pixel. All that differs between them lies in their states, so nothing here depends on
// the kind of shading.
Answer highlightSize(const Question& q)
{
    // Each extent is measured against its own state's peak, and the order matters: the asked state
    // is the one that the change starts from.
    const Extent from = extentOf(q.asked), to = extentOf(q.shows);
    // The braces fill an Answer in its order: word, number, tolerance, given, why. A choice leaves
    // both numbers at 0, and this question tells the student nothing beforehand, so `given` stays
    // empty. The four values are the two extents and the two brightest colours, for {1} to {4}.
    return {sizeChange(from, to),
            0,
            0,
            {},
            {figure(from.pixels, 0), figure(to.pixels, 0), colour(measures::brightest(measures::pictured(q.asked)).rgb),
             colour(measures::brightest(measures::pictured(q.shows)).rgb)}};
}

}  // namespace

const std::vector<Question>& table()
{
    // Built at the first call and kept until the program ends, so references to a question stay
    // valid. Each row is filled by position in the order of Question's fields. The computations
    // are lambdas without captures, since the field is a plain function pointer: what they need
    // from the row they read from the question passed to them. sections() lists the sections in
    // the order in which they first occur here.
    static const std::vector<Question> kTable{
        // Try this first.
        {"five-more-presses",
         "try-this-first",
         {"After 15 presses of Right the white highlight is at {1}. Press Right five times more: where is the "
          "highlight then?",
          "Nach 15 Tastendrücken (Right) sitzt das weiße Glanzlicht an {1}. Drücken Sie noch fünfmal Right: Wo ist "
          "das Glanzlicht dann?"},
         at({"15*Right"}),
         Kind::Vertex,
         {},
         "rim 4",
         at({"20*Right"}),
         {"The specular factor of {1} falls from {2} to {3}, but the brightest pixel stays beside it: it moves {4} "
          "pixels, and the vertex itself {5}, with the turning surface.",
          "Der Glanzfaktor von {1} fällt von {2} auf {3}, doch das hellste Pixel bleibt neben ihm: Es bewegt sich um "
          "{4} Pixel, der Eckpunkt selbst um {5}, mit der sich drehenden Fläche."},
         [](const Question& q) {
             // Both states are drawn, because the answer is where the brightest pixel lies and not
             // which vertex has the highest factor.
             const model::Explanation before = measures::explained(q.asked), after = measures::explained(q.shows);
             const Highlight from = highlightOf(before), to = highlightOf(after);
             // v and w are one vertex in two poses: the one that the highlight lies at afterwards,
             // first as it is after the turn, then as it was before. Taking the vertex of `from`
             // for w would compare two different vertices if the highlight had changed its place.
             const auto& v = measures::vertexNamed(after, to.vertex);
             const auto& w = measures::vertexNamed(before, to.vertex);
             // The factors are given as before and after, hence w ahead of v. The last two values
             // are distances on the screen in whole pixels, the highlight's and then the vertex's,
             // so that the sentence can set one against the other.
             return Answer{to.vertex,
                           0,
                           0,
                           {vertex(from.vertex)},
                           {vertex(to.vertex), figure(w.terms.specularFactor, 3), figure(v.terms.specularFactor, 3),
                            figure(std::hypot(to.pixel.x - from.pixel.x, to.pixel.y - from.pixel.y), 0),
                            figure(std::hypot(v.screen.x - w.screen.x, v.screen.y - w.screen.y), 0)}};
         }},
        {"shininess-80-gouraud",
         "try-this-first",
         {"After 15 presses of Right, set the shininess from 20 to 80, with litcone's Gouraud shading. What does the "
          "highlight on the screen become?",
          "Setzen Sie nach 15 Tastendrücken (Right) den Glanzexponenten von 20 auf 80, bei der Gouraud-Schattierung "
          "von litcone. Was wird aus dem Glanzlicht auf dem Bildschirm?"},
         at({"15*Right"}),
         Kind::Choice,
         kSizeChoices,
         "same-size-dimmer",
         at({"15*Right"}, {"--shininess", "80"}),
         {"Gouraud shading spreads the specular term from the vertices over the same triangles: the highlight covers "
          "{1} pixels at half its peak at shininess 20 and {2} at 80, while its brightest pixel dims from {3} to {4}.",
          "Die Gouraud-Schattierung verteilt den spekularen Term von den Eckpunkten über dieselben Dreiecke: Das "
          "Glanzlicht bedeckt bei halber Spitzenstärke mit dem Glanzexponenten 20 {1} Pixel und mit 80 {2}, während "
          "sein hellstes Pixel von {3} auf {4} dunkler wird."},
         highlightSize},
        {"shininess-80-factor",
         "try-this-first",
         {"After 15 presses of Right the n·H of rim vertex 4 is {1}. What is its specular factor at shininess 80?",
          "Nach 15 Tastendrücken (Right) hat Randeckpunkt 4 das n·H {1}. Wie groß ist sein Glanzfaktor beim "
          "Glanzexponenten 80?"},
         at({"15*Right"}),
         Kind::Number,
         {},
         "0.22",
         at({"15*Right"}, {"--shininess", "80"}),
         {"The specular factor is n·H raised to the shininess: {1}^80 = {2}.",
          "Der Glanzfaktor ist n·H, potenziert mit dem Glanzexponenten: {1}^80 = {2}."},
         [](const Question& q) {
             // The terms come from the shown state, whose shininess is 80. The n·H told to the
             // student can be taken from it as well, since the exponent does not enter into n·H
             // itself.
             const model::Terms t = termsOf(q.shows, "rim 4");
             const double nDotH = t.nDotH, factor = t.specularFactor;
             // The tolerance makes room for the rounding of the n·H in the question. A shown 0.981
             // may be anything from 0.9805 to 0.9815, and the 80th power then lies between about
             // 0.207 and 0.225, within 0.01 of the 0.216 that 0.981 gives.
             return Answer{"", factor, 0.01, {figure(nDotH, 3)}, {figure(nDotH, 3), figure(factor, 2)}};
         }},

        // The lighting equation at one vertex.
        {"worked-blue",
         "the-lighting-equation-at-one-vertex",
         {"In the first frame the n·L of rim vertex 4 is {1} and its specular factor {2}. With the light's ambient "
          "0.2 and the blue 0.4 of its diffuse colour, what is the vertex's blue in 8 bits (0 to 255)?",
          "Im ersten Bild ist n·L an Randeckpunkt 4 gleich {1} und sein Glanzfaktor {2}. Das ambiente Licht der "
          "Lichtquelle ist 0,2, das Blau ihrer diffusen Farbe 0,4: Welchen Blauwert hat der Eckpunkt in 8 Bit (0 "
          "bis 255)?"},
         at({}),
         Kind::Number,
         {},
         "87",
         at({}),
         {"Its blue is 0.2 + {1} × 0.4 + {2} = {3}, and {3} × 255 rounded is {4}.",
          "Sein Blau ist 0,2 + {1} × 0,4 + {2} = {3}, und {3} × 255 gerundet ergibt {4}."},
         [](const Question& q) {
             // The asked and the shown state are the same first frame, so either would do. No
             // picture is needed, as the question is about the vertex's computed colour.
             const model::Terms t = termsOf(q.asked, "rim 4");
             // Answers one level off are taken, because the student starts from factors rounded to
             // three decimals and may land on the other side of a rounding step. t.sum[2] is the
             // blue before it is turned into 8 bits: a blue of 87 belongs to a sum of about 0.341,
             // of which the ambient light gives 0.2.
             return Answer{"",
                           double(t.rgb.b),
                           1,
                           {figure(t.nDotL, 3), figure(t.specularFactor, 3)},
                           {figure(t.nDotL, 3), figure(t.specularFactor, 3), figure(t.sum[2], 3), figure(t.rgb.b, 0)}};
         }},
        {"highest-n-dot-h",
         "the-lighting-equation-at-one-vertex",
         {"In the first frame {1} has the highest n·H of all vertices, {2}. How much specular light does it get?",
          "Im ersten Bild hat {1} das höchste n·H aller Eckpunkte, {2}. Wie viel spekulares Licht bekommt er?"},
         at({}),
         Kind::Choice,
         {{"most", {"the most of any vertex", "am meisten von allen Eckpunkten"}},
          {"some", {"a little", "ein wenig"}},
          {"none", {"none at all", "gar keines"}}},
         "none",
         at({}),
         {"Its n·L is {1}: it faces away from the light, so f is 0, and the specular term with it.",
          "Sein n·L ist {1}: Er ist vom Licht abgewandt, also ist f 0, und mit f fällt der spekulare Term weg."},
         [](const Question& q) {
             const model::Explanation e = measures::explained(q.asked);
             // The search starts with the first vertex, so `top` points at a vertex from the
             // beginning, and of equals the earlier one stays. The list must not be empty.
             const model::ExplainedVertex* top = &e.vertices.front();
             double most = 0;
             for (const auto& v : e.vertices) {
                 if (v.terms.nDotH > top->terms.nDotH)
                     top = &v;
                 // The highest specular factor of all vertices is gathered in the same pass,
                 // independently of `top`: the vertex with the highest n·H need not be the one
                 // with the highest factor, and this is what the question turns on.
                 most = std::max(most, v.terms.specularFactor);
             }
             const double factor = top->terms.specularFactor;
             // Zero is tested first. If no vertex had any specular light, `most` would be 0 as
             // well, and the second test alone would call a factor of 0 the most of all.
             return Answer{factor == 0      ? "none"
                           : factor >= most ? "most"
                                            : "some",
                           0,
                           0,
                           {vertex(top->name), figure(top->terms.nDotH, 3)},
                           {figure(top->terms.nDotL, 3)}};
         }},

        // The pose at a glance.
        {"nearest-halfway",
         "the-pose-at-a-glance",
         {"Besides the vertices that face the light, the figure of the pose picks the vertex whose normal lies nearest "
          "the halfway vector. Seen from 20 degrees above (10 presses of Down), which vertex is that?",
          "Außer den Eckpunkten, die dem Licht zugewandt sind, wählt die Abbildung der Pose den Eckpunkt, dessen "
          "Normale dem Halbvektor am nächsten liegt. Welcher ist das unter 20 Grad von oben gesehen (10-mal Down "
          "gedrückt)?"},
         at({"10*Down"}),
         Kind::Vertex,
         {},
         "rim 3",
         at({"10*Down"}),
         {"Its n·H is {1}, the highest of all vertices, but its n·L is {2}: it faces away from the light, and its "
          "specular factor is 0.",
          "Sein n·H ist {1}, das höchste aller Eckpunkte, aber sein n·L ist {2}: Er ist vom Licht abgewandt, und sein "
          "Glanzfaktor ist 0."},
         [](const Question& q) {
             // Computed from the terms without drawing, since the question asks for the nearest
             // normal and not for anything seen. The n·H is compared whether or not the vertex
             // faces the light; it is the specular factor that drops to 0 for one turned away.
             const model::Explanation e =
                 model::explainTerms(model::turnsAfter(pressesOf(q.asked)), kWidth, kHeight, variantOf(q.asked));
             const model::ExplainedVertex* top = &e.vertices.front();
             for (const auto& v : e.vertices)
                 if (v.terms.nDotH > top->terms.nDotH)
                     top = &v;
             // The word comes from the same search as the numbers, so the sentence speaks of the
             // vertex that the answer names. Its second value, n·L, is there to show that the
             // highest n·H does not suffice for a highlight.
             return Answer{top->name, 0, 0, {}, {figure(top->terms.nDotH, 3), figure(top->terms.nDotL, 3)}};
         }},
        {"arrows-at-rim-5",
         "the-pose-at-a-glance",
         {"In the same figure, which of the arrows at rim vertex 5 is longer on the screen: its normal n or its "
          "halfway vector H, both half a unit long in the scene?",
          "Welcher der Pfeile an Randeckpunkt 5 ist in derselben Abbildung auf dem Bildschirm länger: seine Normale n "
          "oder sein Halbvektor H, in der Szene beide eine halbe Einheit lang?"},
         at({"10*Down"}),
         Kind::Choice,
         {{"normal", {"the normal n", "die Normale n"}},
          {"halfway", {"the halfway vector H", "der Halbvektor H"}},
          {"same", {"neither: they are as long", "keiner: Beide sind gleich lang"}}},
         "normal",
         at({"10*Down"}),
         {"Its n is {1} pixels long on the screen and its H only {2}: H points more nearly at the viewer (its z is {3} "
          "against the {4} of n), and an arrow is shortened as far as it points at the viewer.",
          "Sein n ist auf dem Bildschirm {1} Pixel lang und sein H nur {2}: H zeigt genauer auf den Betrachter (seine "
          "z-Koordinate ist {3} gegenüber {4} bei n), und ein Pfeil wird umso kürzer, je genauer er auf den "
          "Betrachter zeigt."},
         [](const Question& q) {
             const model::Explanation e = measures::explained(q.asked);
             const model::ExplainedVertex& v = measures::vertexNamed(e, "rim 5");
             // The vertex's normal need not have length 1; with `--rim-normals raw`, for one, it
             // is 1.414 long. Divided by its length it gives an arrow that depends on direction
             // alone, and n[2] is the z of a unit vector, fit to be set beside the z of the
             // halfway vector.
             const double length = std::hypot(v.normal[0], v.normal[1], v.normal[2]);
             const model::Triple n{v.normal[0] / length, v.normal[1] / length, v.normal[2] / length};
             const measures::Arrow normal = measures::arrowOnScreen(e, "rim 5", n);
             const measures::Arrow halfway = measures::arrowOnScreen(e, "rim 5", v.terms.halfway);
             // Compared in whole pixels, as the sentence prints them. Lengths of 41.6 and 42.3
             // both read 42, so the answer is then "same" and does not contradict the numbers
             // beside it.
             const double a = std::round(normal.pixels), b = std::round(halfway.pixels);
             // An arrow that was not drawn has no length to compare. The word stays empty then,
             // which matches none of the choices.
             const std::string word = !normal.drawn || !halfway.drawn ? ""
                                      : a > b                         ? "normal"
                                      : a < b                         ? "halfway"
                                                                      : "same";
             // The lengths are handed over unrounded and printed without decimals. The two z
             // values follow in the sentence's order, the halfway vector's before the normal's.
             return Answer{
                 word,
                 0,
                 0,
                 {},
                 {figure(normal.pixels, 0), figure(halfway.pixels, 0), figure(v.terms.halfway[2], 3), figure(n[2], 3)}};
         }},

        // The highlight does not wander.
        {"next-vertex",
         "the-highlight-does-not-wander",
         {"Keep turning to the right after the highlight at rim vertex 4 has faded. At which vertex does it flare up "
          "next?",
          "Drehen Sie weiter nach rechts, nachdem das Glanzlicht an Randeckpunkt 4 verblasst ist. An welchem "
          "Eckpunkt leuchtet es als Nächstes auf?"},
         at({"15*Right"}),
         Kind::Vertex,
         {},
         "rim 5",
         at({"59*Right"}),
         {"Only {1} face the light; the specular factor of {2} passes 0.01 after {3} presses and is at its most, {4}, "
          "after {5}, and the brightest pixel then lies beside it.",
          "Nur {1} sind dem Licht zugewandt; der Glanzfaktor von {2} übersteigt nach {3} Tastendrücken 0,01 und ist "
          "nach {5} mit {4} am höchsten, und dann liegt das hellste Pixel neben ihm."},
         [](const Question& q) {
             // The turn starts from the first frame and not from the asked pose, so the index of
             // an entry is the number of presses that the sentence reports. With 180 presses of 2
             // degrees it covers a full turn, and its last entry is the first pose again.
             const std::vector<model::Explanation> turn = turning(at({}), "Right", 180);
             // The asked state has 15 presses, so the search begins at entry 15.
             const std::size_t from = pressesOf(q.asked).size();
             // The first other vertex whose factor passes 0.01 after the asked pose.
             std::string next;
             std::size_t rises = 0;
             // The outer loop ends as soon as a name is found, so `rises` is the earliest press at
             // which another vertex passes 0.01. If two vertices passed it at the same press, the
             // one earlier in the list would be taken. Rim vertex 4 is left out because its own
             // highlight may still be fading there.
             for (std::size_t press = from; press < turn.size() && next.empty(); ++press)
                 for (const auto& v : turn[press].vertices)
                     if (v.name != "rim 4" && !closing(v, turn[press]) && v.terms.specularFactor > 0.01) {
                         next = v.name;
                         rises = press;
                         break;
                     }
             // If no other vertex passes 0.01, the search falls back on rim vertex 4, because
             // peakOf needs the name of a vertex. It starts at the asked pose, so a higher factor
             // earlier in the turn does not count.
             const Peak peak = peakOf(turn, next.empty() ? "rim 4" : next, from);
             // The answer itself is measured in the picture of the shown state, after 59 presses,
             // while `next` comes from the terms. The two ways are kept apart: the first is what
             // the student sees, the second explains it.
             const std::string seen = highlightOf(measures::explained(q.shows)).vertex;
             // The vertices that face the light are taken from the first entry of the turn. One
             // pose is enough for this list, as the light turns with the cone and n·L does not
             // change along the way.
             return Answer{seen,
                           0,
                           0,
                           {},
                           {vertices(facing(turn.front())), vertex(next), figure(double(rises), 0),
                            figure(peak.factor, 3), figure(double(peak.press), 0)}};
         }},
        {"per-pixel-glides",
         "the-highlight-does-not-wander",
         {"Light every pixel instead of the vertices (`--shading per-pixel`) and turn on from 15 to 59 presses of "
          "Right. What does the highlight do on its way from rim vertex 4 to rim vertex 5?",
          "Beleuchten Sie jedes Pixel statt der Eckpunkte (`--shading per-pixel`) und drehen Sie weiter, von 15 bis "
          "59 Tastendrücken (Right). Was tut das Glanzlicht auf dem Weg von Randeckpunkt 4 zu Randeckpunkt 5?"},
         at({"15*Right"}, {"--shading", "per-pixel"}),
         Kind::Choice,
         {{"glides", {"glides across the surface", "gleitet über die Fläche"}},
          {"jumps",
           {"fades at rim vertex 4 and flares up at rim vertex 5",
            "verblasst an Randeckpunkt 4 und leuchtet an Randeckpunkt 5 auf"}},
          {"stays", {"stays at rim vertex 4", "bleibt an Randeckpunkt 4"}}},
         "glides",
         at({"37*Right"}, {"--shading", "per-pixel"}),
         {"Lit per pixel, the middle of the highlight lies at {1} degrees round the cone after 15 presses, at {2} "
          "after 37 and at {3} after 59, never weaker than {4}/255 at its peak: it moves over the surface between the "
          "vertices, which stand at 144 and 180 degrees.",
          "Pro Pixel beleuchtet liegt die Mitte des Glanzlichts nach 15 Tastendrücken bei {1} Grad um die Achse, nach "
          "37 bei {2} und nach 59 bei {3} Grad, an seiner stärksten Stelle nie schwächer als {4}/255: Es "
          "wandert über die Fläche zwischen den Eckpunkten, die bei 144 und 180 Grad stehen."},
         [](const Question& q) {
             // One entry for each of the three poses in the order of the presses, so index 0 is
             // the start, 1 the middle and 2 the end of the way.
             std::vector<double> degrees, peaks;
             for (const char* keys : {"15*Right", "37*Right", "59*Right"}) {
                 // The options come from the asked state, so all three poses are lit per pixel,
                 // and the presses are the only thing that differs between them.
                 const Setting s = at({keys}, q.asked.options);
                 const measures::Layer part = measures::specularPart(s);
                 // The place is the middle of the region at half the peak or more, not the single
                 // brightest pixel. A region's middle moves evenly, where one pixel could hop
                 // between equals.
                 degrees.push_back(measures::conePlace(measures::halfPeak(part), measures::explained(s)).degrees);
                 peaks.push_back(measures::peak(part));
             }
             const double weakest = *std::min_element(peaks.begin(), peaks.end());
             // The highlight must move on by more than 5 degrees on both halves of the way. The
             // places are subtracted as they are, which suits the stretch from 144 to 180 degrees,
             // as it does not cross from 360 back to 0.
             const bool onward = degrees[1] > degrees[0] + 5 && degrees[2] > degrees[1] + 5;
             // Less than 5 degrees in all is staying. To glide, the highlight must also keep at
             // least half its strength in the middle: with peaks of 200, 150 and 190 the middle
             // passes, as 150 is above 95; with 80 in the middle it has faded on the way, which
             // makes it a jump.
             const std::string word = degrees[2] - degrees[0] < 5                                ? "stays"
                                      : onward && peaks[1] >= 0.5 * std::min(peaks[0], peaks[2]) ? "glides"
                                                                                                 : "jumps";
             // The last value is the weakest of the three peaks, and the sentence's "never weaker"
             // therefore speaks of these three poses.
             return Answer{word,
                           0,
                           0,
                           {},
                           {figure(degrees[0], 0), figure(degrees[1], 0), figure(degrees[2], 0), figure(weakest, 0)}};
         }},

        // Gouraud interpolation.
        {"flat-triangle-3",
         "gouraud-interpolation",
         {"With flat shading (`--shading flat`) every triangle has one colour. Triangle 3, after 15 presses of Right, "
          "has the apex and rim vertices 3 and 4 as corners: which vertex gives it its colour?",
          "Bei flacher Schattierung (`--shading flat`) hat jedes Dreieck eine einzige Farbe. Dreieck 3 hat nach 15 "
          "Tastendrücken (Right) die Spitze und die Randeckpunkte 3 und 4 als Ecken: Welcher Eckpunkt gibt ihm seine "
          "Farbe?"},
         at({"15*Right"}, {"--shading", "flat"}),
         Kind::Vertex,
         {},
         "rim 4",
         at({"15*Right"}, {"--shading", "flat"}),
         {"Triangle 3 shows {1} all over, the colour of {2}, its last vertex: GL_FLAT lights that vertex with its own "
          "normal and gives its colour to the whole triangle.",
          "Dreieck 3 zeigt überall {1}, die Farbe von {2}, seinem letzten Eckpunkt: GL_FLAT beleuchtet diesen "
          "Eckpunkt mit seiner eigenen Normalen und gibt dessen Farbe dem ganzen Dreieck."},
         [](const Question& q) {
             const model::Explanation e = measures::explained(q.shows);
             // The colour is measured over all pixels of triangle 3 first; which vertex it belongs
             // to is then found by comparison, without taking for granted that it is the last one.
             const measures::ColourSpread seen =
                 measures::colourOf(e.picture.image, measures::triangleRegion(e.picture, 3));
             std::string nearest;
             double least = 1e9;
             // The corner whose computed colour lies nearest to the mean is the one that gives it.
             // For a mean of (161, 136, 87), a corner of (162, 136, 87) is 1 away and one of (77,
             // 51, 51) far off. Where two corners have the same colour, the earlier one in the
             // triangle is named.
             for (const std::size_t corner : e.triangles[3]) {
                 const picture::Rgb c = e.vertices[corner].terms.rgb;
                 const double d = std::hypot(c.r - seen.mean[0], c.g - seen.mean[1], c.b - seen.mean[2]);
                 if (d < least) {
                     least = d;
                     nearest = e.vertices[corner].name;
                 }
             }
             // Rounded to the nearest level, not cut off: a mean of 135.9 is told as 136. A mean
             // of 8-bit channels stays within 0 to 255, so the narrowing loses nothing.
             const picture::Rgb mean{static_cast<std::uint8_t>(std::lround(seen.mean[0])),
                                     static_cast<std::uint8_t>(std::lround(seen.mean[1])),
                                     static_cast<std::uint8_t>(std::lround(seen.mean[2]))};
             // A vertex is named only if the triangle has one colour throughout, to within one
             // level. Some corner is the nearest in a smoothly shaded triangle too, but there it
             // would not be the one that gives the colour.
             return Answer{measures::uniform(e.picture.image, measures::triangleRegion(e.picture, 3), 1) ? nearest : "",
                           0,
                           0,
                           {},
                           {colour(mean), vertex(nearest)}};
         }},
        {"per-pixel-brighter",
         "gouraud-interpolation",
         {"After 15 presses of Right, light every pixel instead of the vertices (`--shading per-pixel`). Away from the "
          "highlight, does the lit side of the cone look brighter, the same or darker?",
          "Beleuchten Sie nach 15 Tastendrücken (Right) jedes Pixel statt der Eckpunkte (`--shading per-pixel`). "
          "Wirkt die beleuchtete Seite des Kegels abseits des Glanzlichts heller, gleich hell oder dunkler?"},
         at({"15*Right"}),
         Kind::Choice,
         {{"brighter", {"brighter", "heller"}},
          {"same", {"the same", "gleich hell"}},
          {"darker", {"darker", "dunkler"}}},
         "brighter",
         at({"15*Right"}, {"--shading", "per-pixel"}),
         {"Off the highlight and the edges, {1} pixels are brighter lit per pixel and {2} darker: in the middle of "
          "triangle 4, n·L lit per pixel is {3}, higher than at any of its corners ({4} at most), mostly because the "
          "light is near, so that L changes fast across the triangle.",
          "Abseits des Glanzlichts und der Kanten sind bei Beleuchtung pro Pixel {1} Pixel heller und {2} dunkler: "
          "In der Mitte von Dreieck 4 ist n·L pro Pixel {3}, höher als an jeder seiner Ecken (dort höchstens {4}), vor "
          "allem, weil das Licht nahe ist, sodass sich L über das Dreieck hinweg schnell ändert."},
         [](const Question& q) {
             // Counted as the lesson counts them: every pixel of the cone off
             // the triangles' edges and off the highlight lit per pixel (a
             // specular term of at most 5/255 in red), but the unlit side,
             // the ambient floor either way.
             const model::Explanation gouraud = measures::explained(q.asked), perPixel = measures::explained(q.shows);
             // Drawn from the per-pixel state with the specular term alone, to tell which pixels
             // belong to the highlight. It is used as a mask and does not enter into the
             // comparison of the two pictures.
             const model::Picture specular = measures::pictured(q.shows, model::Term::Specular);
             const picture::Rgb unlit{77, 51, 51};
             int brighter = 0, darker = 0;
             for (int y = 0; y < kHeight; ++y)
                 for (int x = 0; x < kWidth; ++x) {
                     const picture::Rgb g = gouraud.picture.image.at(x, y), u = perPixel.picture.image.at(x, y);
                     // Cone and edges are read from the Gouraud picture for both, since the two
                     // states have the same pose and size and differ only in shading. The
                     // background is ruled out first, by a negative surface number.
                     if (gouraud.picture.surfaceAt(x, y) < 0 || model::isEdge(gouraud.picture, x, y)
                         || specular.image.at(x, y).r > 5 || (g == u && g == unlit))
                         continue;
                     // A comparison adds 1 or 0. A pixel of equal sums in both pictures adds to
                     // neither count.
                     brighter += sum(u) > sum(g);
                     darker += sum(u) < sum(g);
                 }
             // Starts at the lowest value that a dot product of two unit vectors can take, so that
             // even corners turned away from the light would replace it.
             double corners = -1;
             // The highest n·L among the three corners is what interpolation between them cannot
             // exceed. This is why the sentence sets it against the value at the middle of the
             // triangle.
             for (const std::size_t corner : gouraud.triangles[4])
                 corners = std::max(corners, gouraud.vertices[corner].terms.nDotL);
             // One side must outnumber the other by more than two to one. 300 brighter pixels
             // against 100 darker ones make "brighter"; 300 against 200 make "same", as do two
             // counts of zero.
             return Answer{brighter > 2 * darker   ? "brighter"
                           : darker > 2 * brighter ? "darker"
                                                   : "same",
                           0,
                           0,
                           {},
                           {figure(brighter, 0), figure(darker, 0), figure(gouraud.centres[4].terms.nDotL, 3),
                            figure(corners, 3)}};
         }},

        // Moving the light.
        {"light-at-108",
         "moving-the-light",
         {"From 40 degrees above, with the light at 72 degrees round the cone (`--light-position 0.464,1,1.427`), the "
          "brightest pixel lies beside {1}. Move the light on to 108 degrees (`--light-position -0.464,1,1.427`): "
          "where is the brightest pixel then?",
          "Unter 40 Grad von oben gesehen, mit dem Licht bei 72 Grad um die Achse (`--light-position "
          "0.464,1,1.427`), liegt das hellste Pixel neben {1}. Rücken Sie das Licht weiter auf 108 Grad "
          "(`--light-position -0.464,1,1.427`): Wo liegt das hellste Pixel dann?"},
         at({"20*Down"}, {"--light-position", "0.464,1,1.427"}),
         Kind::Vertex,
         {},
         "rim 3",
         at({"20*Down"}, {"--light-position", "-0.464,1,1.427"}),
         {"Gouraud shading has a highlight only where a vertex has one: the specular factor of {1} is {2} there, and "
          "the brightest pixel has jumped {3} pixels, a whole segment.",
          "Die Gouraud-Schattierung hat ein Glanzlicht nur dort, wo ein Eckpunkt eines hat: Der Glanzfaktor von {1} "
          "ist dort {2}, und das hellste Pixel ist um {3} Pixel gesprungen, ein ganzes Segment weit."},
         [](const Question& q) {
             // Both states have the same presses and differ only in the light's position. Whatever
             // distance the highlight covers is therefore due to the light and not to a turn of
             // the cone.
             const model::Explanation before = measures::explained(q.asked), after = measures::explained(q.shows);
             const Highlight from = highlightOf(before), to = highlightOf(after);
             // The vertex from before goes into the question and the one after into the answer. If
             // the highlight had not moved on, both would have the same name and the distance
             // would be small.
             return Answer{to.vertex,
                           0,
                           0,
                           {vertex(from.vertex)},
                           {vertex(to.vertex), figure(measures::vertexNamed(after, to.vertex).terms.specularFactor, 2),
                            figure(std::hypot(to.pixel.x - from.pixel.x, to.pixel.y - from.pixel.y), 0)}};
         }},
        {"light-at-90",
         "moving-the-light",
         {"Halfway, at 90 degrees (`--light-position 0,1,1.5`), no vertex lies in the mirror direction. What does "
          "the picture show between rim vertices 2 and 3?",
          "Auf halbem Weg, bei 90 Grad (`--light-position 0,1,1.5`), liegt kein Eckpunkt in der Spiegelrichtung. Was "
          "zeigt das Bild zwischen den Randeckpunkten 2 und 3?"},
         at({"20*Down"}, {"--light-position", "0.464,1,1.427"}),
         Kind::Choice,
         {{"spot", {"a white spot between them", "einen weißen Fleck zwischen ihnen"}},
          {"band",
           {"a band of one colour along the rim from one to the other, the brightest thing in the picture",
            "ein einfarbiges Band entlang des Rands vom einen zum anderen, das Hellste im Bild"}},
          {"gone", {"nothing bright: the highlight goes out", "nichts Helles: Das Glanzlicht erlischt"}}},
         "band",
         at({"20*Down"}, {"--light-position", "0,1,1.5"}),
         {"Rim vertices 2 and 3 are both {1} (specular factor {2} each), so the colour along the rim between them is "
          "the same all the way, and no pixel of the cone is brighter than {3}.",
          "Die Randeckpunkte 2 und 3 haben beide die Farbe {1} (Glanzfaktor je {2}), also ist die Farbe entlang des "
          "Rands zwischen ihnen überall dieselbe, und kein Pixel des Kegels ist heller als {3}."},
         [](const Question& q) {
             // Everything is measured in the shown state, with the light at 90 degrees. The asked
             // state, with the light still at 72, only sets the scene for the question.
             const model::Explanation e = measures::explained(q.shows);
             const measures::Region band = measures::bandRegion(e, "rim 2", "rim 3", 2.0);
             const measures::Pixel top = measures::brightest(e.picture);
             // The brightest pixel is looked for twice, on the cone and within the band along the
             // rim, to find out whether the band is the brightest thing or merely an even one.
             const measures::Pixel inBand = measures::brightest(e.picture, band);
             // The band must have one colour to within 3 levels and reach the cone's brightest
             // pixel to within 6 levels of the summed channels: if that pixel sums to 600, the
             // band's best must sum to at least 594.
             const bool one = measures::uniform(e.picture.image, band, 3) && sum(inBand.rgb) >= sum(top.rgb) - 6;
             // Whether there is a highlight at all is settled first, by a specular peak under 10
             // levels. An evenly lit rim without any highlight could otherwise pass for a band.
             const std::string word = extentOf(q.shows).peak < 10 ? "gone" : one ? "band" : "spot";
             // Colour and factor are those of rim vertex 2 alone, although the sentence speaks of
             // both vertices: with the light half-way between them they are lit alike.
             return Answer{word,
                           0,
                           0,
                           {},
                           {colour(measures::vertexNamed(e, "rim 2").terms.rgb),
                            figure(measures::vertexNamed(e, "rim 2").terms.specularFactor, 2), colour(top.rgb)}};
         }},
        {"light-behind",
         "moving-the-light",
         {"Seen from 40 degrees above, move litcone's light straight back, to the cone's far side: from z = 0.3 to "
          "z = -0.3 (`--light-position -0.8,0.4,-0.3`). Which vertices light up?",
          "Unter 40 Grad von oben gesehen: Rücken Sie das Licht von litcone geradewegs nach hinten, auf die andere "
          "Seite des Kegels, von z = 0,3 nach z = −0,3 (`--light-position -0.8,0.4,-0.3`). Welche Eckpunkte leuchten "
          "auf?"},
         at({"20*Down"}),
         Kind::Choice,
         {{"4-and-5", {"rim vertices 4 and 5, as before", "die Randeckpunkte 4 und 5, wie zuvor"}},
          {"5-and-6", {"rim vertices 5 and 6", "die Randeckpunkte 5 und 6"}},
          {"none", {"none: the cone stands in the way", "keine: Der Kegel steht im Weg"}}},
         "5-and-6",
         at({"20*Down"}, {"--light-position", "-0.8,0.4,-0.3"}),
         {"The light now stands at the mirror image of its place across the plane z = 0, and rim vertices 5 and 6 "
          "are the mirror images of rim vertices 5 and 4: they face it as those did, with n·L {2} and {3}, and rim "
          "vertex 4 now has {4}.",
          "Das Licht steht nun spiegelbildlich zu seinem alten Ort bezüglich der Ebene z = 0, und die Randeckpunkte 5 "
          "und 6 sind die Spiegelbilder der Randeckpunkte 5 und 4: Sie sind ihm zugewandt wie jene, mit n·L {2} und "
          "{3}; Randeckpunkt 4 hat nun {4}."},
         [](const Question& q) {
             // Measured in the picture, by taking the light's colours away, and not read from the
             // n·L. A vertex that faces the light but is hidden from the viewer is thus not
             // counted as lighting up.
             const std::vector<std::string> lit = litVertices(q.shows, kFirstLightOff);
             const model::Explanation e = measures::explained(q.shows);
             // Counts through the lit vertices, not through all of them. If fewer than two are lit
             // the value is 0.000, where reading the list without the test would run past its end.
             const auto nDotL = [&](std::size_t i) {
                 return figure(i < lit.size() ? measures::vertexNamed(e, lit[i]).terms.nDotL : 0.0, 3);
             };
             // The mirror image: rim vertex 5 keeps its n·L, rim vertex 6 has rim vertex 4's from before.
             const model::Explanation before = measures::explained(q.asked);
             // Compares a vertex after the light's move with another one before it. Both numbers
             // are computed by different steps, so they may differ in their last digits, and 1e-9
             // leaves room for that and for nothing larger.
             const auto same = [&](const char* now, const char* was) {
                 return std::abs(measures::vertexNamed(e, now).terms.nDotL
                                 - measures::vertexNamed(before, was).terms.nDotL)
                        < 1e-9;
             };
             // Rim vertex 5 is compared with itself and rim vertex 6 with rim vertex 4, which is
             // what the sentence claims. "5-and-6" and "none" are answered only if this holds.
             const bool mirrored = same("rim 5", "rim 5") && same("rim 6", "rim 4");
             // The order decides: the old pair is recognised whatever the mirror test says; then a
             // failed mirror test gives the empty word; only after that do the remaining lists
             // count. A list that fits no choice gives the empty word too.
             const std::string word = lit == std::vector<std::string>{"rim 4", "rim 5"}   ? "4-and-5"
                                      : !mirrored                                         ? ""
                                      : lit == std::vector<std::string>{"rim 5", "rim 6"} ? "5-and-6"
                                      : lit.empty()                                       ? "none"
                                                                                          : "";
             return Answer{
                 word,
                 0,
                 0,
                 {},
                 {vertices(lit), nDotL(0), nDotL(1), figure(measures::vertexNamed(e, "rim 4").terms.nDotL, 3)}};
         }},

        // Normals.
        {"slant-normals",
         "normals",
         {"Seen from 40 degrees above, litcone lights {1} with its rim normals at 45 degrees. Give the rim the slant's "
          "own normals, which lean less far out (`--normals slant`): how many rim vertices are lit then?",
          "Unter 40 Grad von oben gesehen beleuchtet litcone mit seinen Randnormalen unter 45 Grad {1}. Geben Sie dem "
          "Rand die eigenen Normalen der Mantelfläche, die weniger weit nach außen geneigt sind (`--normals slant`): "
          "Wie viele Randeckpunkte werden dann beleuchtet?"},
         at({"20*Down"}),
         Kind::Number,
         {},
         "4",
         at({"20*Down"}, {"--normals", "slant"}),
         {"With the slant's normals {1} are lit, with n·L from {2} to {3}.",
          "Mit den Normalen der Mantelfläche werden {1} beleuchtet, mit n·L von {2} bis {3}."},
         [](const Question& q) {
             // The number asked for is the length of this list. It is counted in the picture of
             // the shown state, at the vertices in sight.
             const std::vector<std::string> lit = litVertices(q.shows, kFirstLightOff);
             const model::Explanation e = measures::explained(q.shows);
             // The limits start the wrong way round, low at the top and high at the bottom of the
             // range that a lit vertex's n·L can have, so the first vertex sets both. With no
             // vertex lit they would stay at 1 and 0.
             double low = 1, high = 0;
             for (const std::string& name : lit) {
                 low = std::min(low, measures::vertexNamed(e, name).terms.nDotL);
                 high = std::max(high, measures::vertexNamed(e, name).terms.nDotL);
             }
             // The tolerance is 0, as a count is either right or wrong: 3.9 is not taken for 4.
             // The list given in the question comes from the asked state, with the rim normals as
             // litcone has them.
             return Answer{"",
                           double(lit.size()),
                           0,
                           {vertices(litVertices(q.asked, kFirstLightOff))},
                           {vertices(lit), figure(low, 3), figure(high, 3)}};
         }},
        {"raw-normals",
         "normals",
         {"Leave the rim normals unnormalised, 1.414 long, as (cos a, 1, sin a) (`--rim-normals raw`), and look at "
          "the first frame. What does rim vertex 4 look like?",
          "Lassen Sie die Randnormalen unnormiert, mit der Länge 1,414, als (cos a, 1, sin a) (`--rim-normals raw`), "
          "und betrachten Sie das erste Bild. Wie sieht Randeckpunkt 4 aus?"},
         at({}),
         Kind::Choice,
         {{"white", {"white", "weiß"}},
          {"brighter",
           {"brighter than in litcone's picture, but not white", "heller als im Bild von litcone, aber nicht weiß"}},
          {"same", {"as in litcone's picture", "wie im Bild von litcone"}}},
         "white",
         at({}, {"--rim-normals", "raw"}),
         {"Every dot product comes out 1.414 times too large: n·H is {1}, and {1}^20 = {2}, so the vertex's sum is "
          "clamped to {3}, against {4} in litcone's picture.",
          "Jedes Skalarprodukt fällt um den Faktor 1,414 zu groß aus: n·H ist {1}, und {1}^20 = {2}, also wird die "
          "Summe des Eckpunkts auf {3} begrenzt, gegenüber {4} im Bild von litcone."},
         [](const Question& q) {
             const model::Explanation before = measures::explained(q.asked), after = measures::explained(q.shows);
             const auto is = colourAt(after, "rim 4");
             // Computed from the same vertex in both pictures. It is empty if the vertex is out of
             // sight in one of them, and then no choice is the answer.
             const std::string change = brightness(after, before, "rim 4");
             // 250 and not 255, because the pixel beside a vertex takes in a little of its
             // neighbours' colours even when the vertex is at full white. All three channels are
             // tested, since a high sum alone would also let a bright yellow through.
             const bool white = is && is->r >= 250 && is->g >= 250 && is->b >= 250;
             // The colour at the end of the clamping comes from the vertex's terms, while the
             // choice is made from the pixel. With normals longer than 1, n·H can exceed 1, and
             // the power then grows quickly: 1.1 to the 20th is about 6.7.
             const model::Terms& t = measures::vertexNamed(after, "rim 4").terms;
             // White comes first, since a vertex that has turned white is brighter than before as
             // well and would otherwise get the weaker answer. "darker" is not among the choices
             // and ends as the empty word.
             return Answer{white                  ? "white"
                           : change == "brighter" ? "brighter"
                           : change == "same"     ? "same"
                                                  : "",
                           0,
                           0,
                           {},
                           {figure(t.nDotH, 3), figure(t.specularFactor, 1), colour(t.rgb),
                            colour(measures::vertexNamed(before, "rim 4").terms.rgb)}};
         }},
        {"apex-dark",
         "normals",
         {"The apex's normal points straight up. Does the apex ever face litcone's light (n·L > 0), seen from above or "
          "from below?",
          "Die Normale der Spitze zeigt senkrecht nach oben. Ist die Spitze dem Licht von litcone je zugewandt "
          "(n·L > 0), von oben oder von unten gesehen?"},
         at({}),
         Kind::Choice,
         {{"never", {"never", "nie"}},
          {"from-above", {"only seen from above", "nur von oben gesehen"}},
          {"always", {"in every pose", "in jeder Pose"}}},
         "never",
         at({"20*Down"}),
         {"The light stands below the apex (at the height 0.4 against 0.5) and turns with the cone, so the apex's n·L "
          "is {1} in every pose, and the picture shows the apex unlit from above (20 presses of Down), level and from "
          "below (30 presses of Up).",
          "Das Licht steht unterhalb der Spitze (auf der Höhe 0,4, die Spitze auf 0,5) und dreht sich mit dem Kegel, "
          "also ist das n·L der Spitze in jeder Pose {1}, und das Bild zeigt die Spitze unbeleuchtet, von oben (20-mal "
          "Down gedrückt), von der Seite und von unten (30-mal Up gedrückt)."},
         [](const Question& q) {
             std::vector<bool> lit;  // from above, level, from below
             // The order of the poses matters: entry 0 of `lit` is the view from above, and the
             // choice below refers to it by that index.
             for (const Setting& s : {at({"20*Down"}), at({}), at({"30*Up"})}) {
                 // Each pose is compared with its own dark picture, so the test is whether the
                 // light adds anything at the apex, not how bright it is.
                 const std::vector<std::string> names = litVertices(s, kFirstLightOff);
                 lit.push_back(std::count(names.begin(), names.end(), "apex") > 0);
             }
             const auto count = std::count(lit.begin(), lit.end(), true);
             // Lit in one pose only counts as "from-above" if that pose is the first. Lit in two
             // of the three, or only level or from below, fits no choice and leaves the word
             // empty.
             const std::string word = count == 0             ? "never"
                                      : count == 3           ? "always"
                                      : count == 1 && lit[0] ? "from-above"
                                                             : "";
             // One n·L is given for all poses, taken from the first frame, since the light turns
             // with the cone. The answer rests on three pictures, and this number explains why
             // they agree.
             return Answer{word, 0, 0, {}, {figure(termsOf(q.asked, "apex").nDotL, 3)}};
         }},

        // Phong gloss.
        {"shininess-80-per-pixel",
         "phong-gloss",
         {"Lighting every pixel (`--shading per-pixel`), after 15 presses of Right, set the shininess from 20 to 80. "
          "What does the highlight on the screen become?",
          "Setzen Sie bei Beleuchtung pro Pixel (`--shading per-pixel`) nach 15 Tastendrücken (Right) den "
          "Glanzexponenten von 20 auf 80. Was wird aus dem Glanzlicht auf dem Bildschirm?"},
         at({"15*Right"}, {"--shading", "per-pixel"}),
         Kind::Choice,
         kSizeChoices,
         "narrower",
         at({"15*Right"}, {"--shading", "per-pixel", "--shininess", "80"}),
         {"Lit at every pixel, the exponent acts between the vertices too: the highlight covers {1} pixels at half its "
          "peak at shininess 20 and {2} at 80, and its brightest pixel is {3} at 20 and {4} at 80.",
          "Pro Pixel beleuchtet wirkt der Glanzexponent auch zwischen den Eckpunkten: Das Glanzlicht bedeckt bei "
          "halber Spitzenstärke mit dem Glanzexponenten 20 {1} Pixel und mit 80 {2}; sein hellstes Pixel ist bei 20 "
          "{3} und bei 80 {4}."},
         highlightSize},
        {"phong-factor",
         "phong-gloss",
         {"Phong's own highlight raises R·V to the shininess instead of n·H (`--highlight phong`). At rim vertex 4 "
          "after 15 presses of Right, R·V is {1}: what is Phong's specular factor at shininess 20?",
          "Phongs eigenes Glanzlicht potenziert R·V statt n·H mit dem Glanzexponenten (`--highlight phong`). Nach 15 "
          "Tastendrücken (Right) ist R·V an Randeckpunkt 4 gleich {1}: Wie groß ist Phongs Glanzfaktor beim "
          "Glanzexponenten 20?"},
         at({"15*Right"}, {"--highlight", "phong"}),
         Kind::Number,
         {},
         "0.23",
         at({"15*Right"}, {"--highlight", "phong"}),
         {"{1}^20 = {2}, against Blinn's {3}^20 = {4}: at the same shininess Phong's highlight is the weaker one here.",
          "{1}^20 = {2}, gegenüber Blinns {3}^20 = {4}: Beim gleichen Glanzexponenten ist Phongs Glanzlicht hier das "
          "schwächere."},
         [](const Question& q) {
             // The asked state has `--highlight phong`, so specularFactor is the power of R·V
             // here. An R·V of 0.929, for example, gives about 0.229 at a shininess of 20.
             const model::Terms phong = termsOf(q.asked, "rim 4");
             // The same presses without the option give the same pose with the n·H highlight. Only
             // the keys are passed on, so whatever options the asked state has are dropped.
             const model::Terms blinn = termsOf(at(q.asked.keys), "rim 4");
             // The student is told R·V to three decimals, and the tolerance covers what that
             // rounding does to the 20th power: for an R·V near 0.93, half a thousandth shifts the
             // factor by less than 0.003.
             return Answer{"",
                           phong.specularFactor,
                           0.01,
                           {figure(phong.rDotV, 3)},
                           {figure(phong.rDotV, 3), figure(phong.specularFactor, 3), figure(blinn.nDotH, 3),
                            figure(blinn.specularFactor, 3)}};
         }},

        // Where the light lives.
        {"w-zero",
         "where-the-light-lives",
         {"Set the light's w from 1 to 0 (`--light-w 0`): the same four numbers now give a direction instead of a "
          "point. How does rim vertex 4 look in the first frame then?",
          "Setzen Sie das w der Lichtposition von 1 auf 0 (`--light-w 0`): Dieselben vier Zahlen geben nun eine "
          "Richtung statt eines Punkts an. Wie sieht Randeckpunkt 4 dann im ersten Bild aus?"},
         at({}),
         Kind::Choice,
         kBrightnessChoices,
         "brighter",
         at({}, {"--light-w", "0"}),
         {"Infinitely far away along the same vector, the light falls more steeply on it: n·L is {1} instead of {2}, "
          "and its colour turns from {3} to {4}.",
          "Aus unendlicher Ferne in derselben Richtung fällt das Licht steiler auf ihn: n·L ist {1} statt {2}, und "
          "seine Farbe wechselt von {3} zu {4}."},
         [](const Question& q) {
             // The choice is made from pixels, by brightness(), and the sentence from the vertex's
             // own terms. The new n·L comes first in it and the old one second, while the colours
             // go from old to new.
             const model::Explanation before = measures::explained(q.asked), after = measures::explained(q.shows);
             const model::Terms& was = measures::vertexNamed(before, "rim 4").terms;
             const model::Terms& is = measures::vertexNamed(after, "rim 4").terms;
             return Answer{brightness(after, before, "rim 4"),
                           0,
                           0,
                           {},
                           {figure(is.nDotL, 3), figure(was.nDotL, 3), colour(was.rgb), colour(is.rgb)}};
         }},
        {"fixed-to-eye",
         "where-the-light-lives",
         {"Fix the light to the eye instead of the cone (`--light-fixed-to eye`) and turn the cone by 45 presses of "
          "Right. Where is the highlight then?",
          "Binden Sie das Licht an die Kamera statt an den Kegel (`--light-fixed-to eye`) und drücken Sie 45-mal "
          "Right. Wo ist das Glanzlicht dann?"},
         at({}, {"--light-fixed-to", "eye"}),
         Kind::Vertex,
         {},
         "rim 6",
         at({"45*Right"}, {"--light-fixed-to", "eye"}),
         {"The light stays where it is while the cone turns under it: after 45 presses it reaches {1}, and the "
          "specular factor of {2} is {3}.",
          "Das Licht bleibt stehen, während sich der Kegel unter ihm dreht: Nach 45 Tastendrücken erreicht es {1}, "
          "und der Glanzfaktor von {2} ist {3}."},
         [](const Question& q) {
             // The light does not turn with the cone in this state, so which vertices face it
             // depends on the pose. The list must therefore come from the shown state itself; the
             // asked one, without presses, would give another pose's vertices.
             const model::Explanation e = measures::explained(q.shows);
             // This local name hides the function at() from here to the end of the lambda, so a
             // further state cannot be built with it below this line.
             const std::string at = highlightOf(e).vertex;
             return Answer{
                 at,
                 0,
                 0,
                 {},
                 {vertices(facing(e)), vertex(at), figure(measures::vertexNamed(e, at).terms.specularFactor, 3)}};
         }},

        // A second light.
        {"second-light-below",
         "a-second-light",
         {"Seen from 40 degrees above, the second light (`--second-light on`) reaches {1}. Which vertices does it "
          "reach seen from below (30 presses of Up)?",
          "Unter 40 Grad von oben gesehen erreicht die zweite Lichtquelle (`--second-light on`) {1}. Welche "
          "Eckpunkte erreicht sie von unten gesehen (30-mal Up gedrückt)?"},
         at({"20*Down"}, {"--second-light", "on"}),
         Kind::Choice,
         {{"same", {"the same vertices", "dieselben Eckpunkte"}},
          {"other", {"other vertices", "andere Eckpunkte"}},
          {"none", {"none", "keine"}}},
         "same",
         at({"30*Up"}, {"--second-light", "on"}),
         {"It turns with the cone, as the first light does, so no vertex's n·L changes with the pose: that of {1} is "
          "{2} in both.",
          "Sie dreht sich mit dem Kegel, wie die erste Lichtquelle, also ändert sich n·L an keinem Eckpunkt mit der "
          "Pose: An {1} ist es in beiden Posen {2}."},
         [](const Question& q) {
             const model::Explanation above = measures::explained(q.asked), below = measures::explained(q.shows);
             // The second light's n·L decides here, through the flag, and not the picture. A
             // vertex that faces this light counts as reached even if the viewer cannot see it
             // from above or from below.
             const std::vector<std::string> from = facing(above, true), to = facing(below, true);
             bool unchanged = true;
             // All vertices are compared by name between the two poses, also those that the light
             // does not reach. The same vertices with other values would not bear out the
             // sentence, which says that no n·L changes.
             for (const auto& v : above.vertices)
                 unchanged =
                     unchanged
                     && std::abs(v.terms.secondNDotL - measures::vertexNamed(below, v.name).terms.secondNDotL) < 1e-9;
             // An empty list is "none" even if it is equal to the first one. "same" needs both the
             // same names in the same order and unchanged values; anything else is "other".
             const std::string word = to.empty() ? "none" : to == from && unchanged ? "same" : "other";
             // The sentence takes one vertex as its example, the last of those reached from above.
             // The apex is used if there are none, because the lookup after it needs the name of a
             // vertex.
             const std::string first = from.empty() ? "apex" : from.back();
             return Answer{word,
                           0,
                           0,
                           {vertices(from)},
                           {vertex(first), figure(measures::vertexNamed(below, first).terms.secondNDotL, 3)}};
         }},
        {"second-light-highlight",
         "a-second-light",
         {"Turn on the second light (`--second-light on`) in the first frame. Where is its own, bluish highlight?",
          "Schalten Sie im ersten Bild die zweite Lichtquelle ein (`--second-light on`). Wo liegt ihr eigenes, "
          "bläuliches Glanzlicht?"},
         at({}, {"--second-light", "on"}),
         Kind::Vertex,
         {},
         "rim 2",
         at({}, {"--second-light", "on"}),
         {"The specular factor of {1} for the second light is {2} in the first frame, and only {3} after 20 presses of "
          "Down: seen from 40 degrees above, that highlight is out of sight.",
          "Der Glanzfaktor von {1} für die zweite Lichtquelle ist im ersten Bild {2} und nach 20 Tastendrücken (Down) "
          "nur noch {3}: Unter 40 Grad von oben ist dieses Glanzlicht nicht zu sehen."},
         [](const Question& q) {
             // What the second light's specular term adds to the picture: the specular part with it, less the
             // specular part with its colours black.
             const measures::Layer with = measures::specularPart(q.shows);
             // The same state with the second light's colour black, so that what is left comes
             // from the first light. Presses and size are unchanged, and the two layers match
             // value for value.
             const measures::Layer without = measures::specularPart(measures::moreOptions(q.shows, kSecondLightOff));
             // Copied for its width and height as well as its values, so that the difference is a
             // layer which halfPeak can take like any other.
             measures::Layer own = with;
             for (std::size_t i = 0; i < own.values.size(); ++i)
                 own.values[i] -= without.values[i];
             const model::Explanation e = measures::explained(q.shows);
             // Two measures meet here: the region is where the second light's own specular part
             // has at least half its peak, but within it the brightest pixel of the whole picture
             // is taken. Without the region the first light's highlight could win.
             const measures::Pixel top = measures::brightest(e.picture, measures::halfPeak(own));
             const std::string at = vertexAtPixel(e, top.x, top.y);
             // The last value belongs to the shown state with 20 presses of Down added, at the
             // same vertex. It is computed from the terms, as the highlight is then no longer in
             // sight.
             return Answer{at,
                           0,
                           0,
                           {},
                           {vertex(at), figure(measures::vertexNamed(e, at).terms.secondSpecularFactor, 3),
                            figure(termsOf(measures::morePresses(q.shows, {"20*Down"}), at).secondSpecularFactor, 3)}};
         }},

        // The viewer.
        {"local-viewer-projection",
         "the-viewer",
         {"Turn on the local viewer (`--viewer local`) and leave the step back in the projection matrix, as litcone "
          "keeps it. What does the highlight do as the cone turns?",
          "Schalten Sie den lokalen Betrachter ein (`--viewer local`) und lassen Sie den Betrachtungsabstand in der "
          "Projektionsmatrix, wo litcone ihn hat. Was tut das Glanzlicht, während sich der Kegel dreht?"},
         at({"15*Right"}, {"--viewer", "local"}),
         Kind::Choice,
         {{"never", {"never shows", "zeigt sich nie"}},
          {"moved", {"comes at other presses", "erscheint bei anderen Tastendrücken"}},
          {"unchanged",
           {"does the same as with the infinite viewer", "tut dasselbe wie mit dem unendlich fernen Betrachter"}}},
         "never",
         at({"15*Right"}, {"--viewer", "local"}),
         {"GL takes the viewer to stand at the origin of eye space, the cone's centre, where it turns with the cone "
          "and the light: the n·H of rim vertex 4 is {1} in every pose, and no vertex's specular factor reaches {2} in "
          "a full turn.",
          "GL nimmt an, der Betrachter stehe im Ursprung des Augkoordinatensystems, in der Mitte des Kegels, wo er "
          "sich mit dem Kegel und dem Licht dreht: Das n·H von Randeckpunkt 4 ist in jeder Pose {1}, und kein "
          "Glanzfaktor eines Eckpunkts erreicht in einer vollen Umdrehung {2}."},
         [](const Question& q) {
             // 179 more presses make 180 poses, from 0 to 179, at 2 degrees each: a full turn in
             // which no pose occurs twice.
             const std::vector<model::Explanation> local = turning(at({}, q.asked.options), "Right", 179);
             // The same poses with the viewer infinitely far away. Both lists must be made with
             // the same key and the same count, since the loop below uses one index for both.
             const std::vector<model::Explanation> infinite = turning(at({}), "Right", 179);
             double most = 0;
             bool same = true;
             // Walks all vertices of all poses, the vertices by index, which fits because the
             // options change the lighting and not the list of vertices. `most` is the highest
             // factor anywhere in the turn, and `same` fails at the first difference of 0.01 or
             // more.
             for (std::size_t press = 0; press < local.size(); ++press)
                 for (std::size_t v = 0; v < local[press].vertices.size(); ++v) {
                     const double factor = local[press].vertices[v].terms.specularFactor;
                     most = std::max(most, factor);
                     same = same && std::abs(factor - infinite[press].vertices[v].terms.specularFactor) < 0.01;
                 }
             // That the highlight does not show is confirmed twice: no factor of the turn reaches
             // 0.001, and in the picture of the shown state the specular part peaks below one
             // level. This comes first, as two turns without any highlight would also count as
             // unchanged.
             const std::string word = most < 0.001 && extentOf(q.shows).peak < 1 ? "never"
                                      : same                                     ? "unchanged"
                                                                                 : "moved";
             // The second value is the limit of the test above, printed in the sentence. If one is
             // changed, the other must follow, or the sentence states a limit that was not tested.
             return Answer{word, 0, 0, {}, {figure(termsOf(q.asked, "rim 4").nDotH, 3), figure(0.001, 3)}};
         }},
        {"local-viewer-modelview",
         "the-viewer",
         {"Move the step back into the modelview matrix (`--step-back modelview`), so that the local viewer is the "
          "camera. Is the highlight at rim vertex 4 at its strongest before, at or after 15 presses of Right?",
          "Legen Sie den Betrachtungsabstand in die Modelview-Matrix (`--step-back modelview`), sodass der lokale "
          "Betrachter die Kamera ist. Ist das Glanzlicht an Randeckpunkt 4 vor, bei oder nach 15 Tastendrücken "
          "(Right) am stärksten?"},
         at({"15*Right"}, {"--viewer", "local", "--step-back", "modelview"}),
         Kind::Choice,
         {{"before", {"before", "vorher"}},
          {"at", {"at 15 presses, as with the infinite viewer", "bei 15, wie mit dem unendlich fernen Betrachter"}},
          {"after", {"after", "danach"}}},
         "after",
         at({"21*Right"}, {"--viewer", "local", "--step-back", "modelview"}),
         {"V now points from each vertex to the camera: the specular factor of rim vertex 4 is at its most, {1}, "
          "after {2} presses, and after 15 only {3}.",
          "V zeigt nun von jedem Eckpunkt zur Kamera: Der Glanzfaktor von Randeckpunkt 4 ist nach {2} Tastendrücken "
          "mit {1} am höchsten und nach 15 nur {3}."},
         [](const Question& q) {
             // Starts without presses but with the asked state's options, so that an entry's index
             // is its number of presses. 90 presses are half a turn, and the search for the peak
             // goes no further.
             const std::vector<model::Explanation> turn = turning(at({}, q.asked.options), "Right", 90);
             const Peak peak = peakOf(turn, "rim 4");
             // 15 here. It is also used as an index into the turn, so the asked pose must be one
             // of its entries.
             const std::size_t asked = pressesOf(q.asked).size();
             // Compares the press of the highest factor with the asked one: a peak at 21 lies
             // after 15. The shown state's 21 presses are written into the row, while {2} is
             // computed here, so a change of the model that moves the peak calls for a new shown
             // state too.
             return Answer{peak.press < asked    ? "before"
                           : peak.press == asked ? "at"
                                                 : "after",
                           0,
                           0,
                           {},
                           {figure(peak.factor, 3), figure(double(peak.press), 0),
                            figure(measures::vertexNamed(turn[asked], "rim 4").terms.specularFactor, 3)}};
         }},

        // Two sides.
        {"from-below",
         "two-sides",
         {"Seen from below (30 presses of Up), which side of its triangles does the cone show you: their front or "
          "their back?",
          "Von unten gesehen (30-mal Up gedrückt): Welche Seite seiner Dreiecke zeigt Ihnen der Kegel, ihre "
          "Vorderseite oder ihre Rückseite?"},
         at({"30*Up"}),
         Kind::Choice,
         {{"front", {"their front", "ihre Vorderseite"}},
          {"back", {"their back", "ihre Rückseite"}},
          {"both", {"some their front, some their back", "teils die Vorderseite, teils die Rückseite"}}},
         "front",
         at({"30*Up"}, {"--cull", "back"}),
         {"Culling the back faces (`--cull back`) leaves {1} of the cone's {2} pixels, culling the front faces "
          "(`--cull front`) {3}: every triangle in view shows its front, the inner side.",
          "Das Culling der Rückseiten (`--cull back`) lässt {1} der {2} Pixel des Kegels stehen, das Culling der "
          "Vorderseiten (`--cull front`) {3}: Jedes sichtbare Dreieck zeigt seine Vorderseite, die Innenseite."},
         [](const Question& q) {
             // Counts the pixels in which the cone is seen at all, whatever their colour. Culled
             // triangles leave background or the surface behind them.
             const auto pixels = [](const Setting& s) {
                 return measures::area(measures::surfaceRegion(measures::pictured(s)));
             };
             // What is left with the back faces culled are pixels that show a front, and the other
             // way round for `backs`. The two need not add up to `all`, because culling can also
             // uncover a triangle that was hidden before.
             const int all = pixels(q.asked), fronts = pixels(measures::moreOptions(q.asked, {"--cull", "back"}));
             const int backs = pixels(measures::moreOptions(q.asked, {"--cull", "front"}));
             // One side counts as the only one in view if culling the other changes nothing and
             // culling it leaves nothing. With 20000 pixels in all, 20000 and 0 make "front",
             // while 12000 and 9000 make "both".
             const std::string word = fronts == all && backs == 0   ? "front"
                                      : backs == all && fronts == 0 ? "back"
                                                                    : "both";
             return Answer{word, 0, 0, {}, {figure(fronts, 0), figure(all, 0), figure(backs, 0)}};
         }},
        {"two-sided-dark",
         "two-sides",
         {"In the first frame the triangles in view show their backs. Turn on two-sided lighting (`--two-sided on`): "
          "which vertex in view goes dark?",
          "Im ersten Bild zeigen die sichtbaren Dreiecke ihre Rückseite. Schalten Sie die zweiseitige Beleuchtung ein "
          "(`--two-sided on`): Welcher sichtbare Eckpunkt wird dunkel?"},
         at({}),
         Kind::Vertex,
         {},
         "rim 4",
         at({}, {"--two-sided", "on"}),
         {"Two-sided lighting lights the back with the normal reversed: the n·L of {1} becomes {2}, and its colour "
          "turns from {3} to {4}.",
          "Die zweiseitige Beleuchtung beleuchtet die Rückseite mit umgekehrter Normale: Das n·L von {1} wird zu {2}, "
          "und seine Farbe wechselt von {3} zu {4}."},
         [](const Question& q) {
             const model::Explanation before = measures::explained(q.asked), after = measures::explained(q.shows);
             std::string darkest;
             // The search for the largest fall starts at kLitRise, so a vertex must darken by more
             // than 24 levels to be named at all. After that each larger fall raises the bar for
             // the next vertex.
             int drop = kLitRise;
             for (const auto& v : before.vertices) {
                 // Each vertex gets its pixel in both pictures. A vertex without one in either
                 // picture is passed over, as the question is about vertices in view.
                 const auto was = pixelAt(before, v);
                 const auto is = pixelAt(after, measures::vertexNamed(after, v.name));
                 if (!closing(v, before) && was && is && sum(was->rgb) - sum(is->rgb) > drop) {
                     drop = sum(was->rgb) - sum(is->rgb);
                     darkest = v.name;
                 }
             }
             // The sentence needs the terms of some vertex, so rim vertex 4 is used if none has
             // gone dark. The answer itself stays empty in that case.
             const std::string name = darkest.empty() ? "rim 4" : darkest;
             const auto& v = measures::vertexNamed(after, name);
             // {2} and {4} come from the terms with the reversed normal, and {3} from those with
             // the normal as it is. If the vertex has no such second set, the n·L is printed as 0
             // and the colour as unchanged.
             return Answer{darkest,
                           0,
                           0,
                           {},
                           {vertex(name), figure(v.back ? v.back->nDotL : 0.0, 3), colour(v.terms.rgb),
                            colour(v.back ? v.back->rgb : v.terms.rgb)}};
         }},

        // Distance and a spot.
        {"attenuation",
         "distance-and-a-spot",
         {"After 15 presses of Right, the light is {1} from rim vertex 4. With the attenuation k0 = 1 and k1 = 0.5 "
          "(`--attenuation 1,0.5,0`), what factor of the light does the vertex keep?",
          "Nach 15 Tastendrücken (Right) ist das Licht {1} von Randeckpunkt 4 entfernt. Mit der Abschwächung k0 = 1 "
          "und k1 = 0,5 (`--attenuation 1,0.5,0`): Welchen Anteil des Lichts behält der Eckpunkt?"},
         at({"15*Right"}, {"--attenuation", "1,0.5,0"}),
         Kind::Number,
         {},
         "0.80",
         at({"15*Right"}, {"--attenuation", "1,0.5,0"}),
         {"The factor is 1 / (1 + 0.5 × {1}) = {2}; the far rim vertex 9, {3} from the light, keeps only {4}.",
          "Der Faktor ist 1 / (1 + 0,5 × {1}) = {2}; der ferne Randeckpunkt 9, {3} vom Licht entfernt, behält nur "
          "{4}."},
         [](const Question& q) {
             // No picture is drawn, as the question is about one term of one vertex. The asked and
             // the shown state are the same.
             const model::Explanation e =
                 model::explainTerms(model::turnsAfter(pressesOf(q.asked)), kWidth, kHeight, variantOf(q.asked));
             const auto& near = measures::vertexNamed(e, "rim 4");
             const auto& far = measures::vertexNamed(e, "rim 9");
             // The factor falls with the distance from the light: at a distance of 0.5 it is 1 /
             // (1 + 0.5 × 0.5) = 0.8. Answers within 0.01 are taken. Rim vertex 9 serves the
             // sentence only, as an example of a vertex farther away.
             return Answer{"",
                           near.terms.attenuation,
                           0.01,
                           {figure(distance(e.light, near.position), 3)},
                           {figure(distance(e.light, near.position), 3), figure(near.terms.attenuation, 3),
                            figure(distance(e.light, far.position), 3), figure(far.terms.attenuation, 3)}};
         }},
        {"spot-edge",
         "distance-and-a-spot",
         {"A spot light aimed near rim vertex 4, with a half angle of 30 degrees (`--spot-direction 0,-1,0.4 "
          "--spot-cutoff 30 --spot-exponent 5`), reaches that vertex and no other. How does the edge of its light "
          "look on the surface?",
          "Ein Spotlicht, knapp neben Randeckpunkt 4 gerichtet, mit einem halben Öffnungswinkel von 30 Grad "
          "(`--spot-direction 0,-1,0.4 --spot-cutoff 30 --spot-exponent 5`), erreicht diesen Eckpunkt und keinen "
          "anderen. Wie sieht der Rand seines Lichts auf der Fläche aus?"},
         at({"15*Right"}, {"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"}),
         Kind::Choice,
         {{"sharp",
           {"a sharp curve where the spot's cone meets the surface",
            "eine scharfe Kurve, wo der Spotkegel die Fläche schneidet"}},
          {"smeared",
           {"smeared across the vertex's two triangles, fading towards their other corners",
            "über die beiden Dreiecke des Eckpunkts verschmiert, zu ihren anderen Ecken hin verblassend"}},
          {"none", {"none: the spot lights nothing", "keiner: Das Spotlicht beleuchtet nichts"}}},
         "smeared",
         at({"15*Right"}, {"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"}),
         {"GL evaluates the spot at the vertices only: {1} gets {2} of the light and every other vertex none, so "
          "Gouraud shading spreads it over triangles {3} and {4} and nowhere else.",
          "GL wertet das Spotlicht nur an den Eckpunkten aus: {1} bekommt {2} des Lichts und jeder andere Eckpunkt "
          "nichts, also verteilt die Gouraud-Schattierung es über die Dreiecke {3} und {4} und nirgends sonst."},
         [](const Question& q) {
             // The spot's light: where the picture rises above the same picture with a cone of no width.
             const model::Explanation e = measures::explained(q.shows);
             const model::Picture dark = measures::pictured(measures::moreOptions(q.shows, {"--spot-cutoff", "0"}));
             // The values start empty and are added row by row from the top, x running fastest,
             // which must match the order in which the picture is read.
             measures::Layer rise{kWidth, kHeight, {}};
             for (int y = 0; y < kHeight; ++y)
                 for (int x = 0; x < kWidth; ++x)
                     rise.values.push_back(sum(e.picture.image.at(x, y)) - sum(dark.image.at(x, y)));
             // A pixel counts as lit by the spot from a rise of 9 levels on, summed over the
             // channels. The map is keyed by triangle and gives its keys in rising order, which
             // the comparison of lists below makes use of.
             const std::map<int, int> covered = measures::trianglesCovered(measures::atLeast(rise, 9), e.picture);
             std::vector<std::string> reached;
             // The closing vertex is left out, so that rim vertex 0 would not count as two
             // vertices reached; the answer depends on exactly one being reached.
             for (const auto& v : e.vertices)
                 if (!closing(v, e) && v.terms.spot > 0)
                     reached.push_back(v.name);
             // The sentence and the comparison below speak of the first vertex reached, or of rim
             // vertex 4 if the spot reaches none.
             const auto& v = measures::vertexNamed(e, reached.empty() ? "rim 4" : reached.front());
             // The triangles that meet at the vertex. They are compared with `seen` in order, so
             // they must be listed in rising order too, and there must be at least one, as the
             // sentence takes the first and the last.
             std::vector<int> own(v.triangles.begin(), v.triangles.end()), seen;
             for (const auto& [t, pixels] : covered)
                 seen.push_back(t);
             // "smeared" needs exactly one vertex reached and light on exactly its triangles: 3
             // and 4 lit and 3 and 4 its own. Light on triangle 5 as well would mean that the edge
             // does not follow the triangles, and the answer would be "sharp".
             const std::string word = seen.empty() ? "none" : reached.size() == 1 && seen == own ? "smeared" : "sharp";
             return Answer{word,
                           0,
                           0,
                           {},
                           {vertex(v.name), figure(v.terms.spot, 3), figure(own.front(), 0), figure(own.back(), 0)}};
         }},

        // Colour.
        {"coloured-specular",
         "colour",
         {"After 15 presses of Right, give the material a yellow specular colour, (1, 0.8, 0.2), and the light a cyan "
          "one, (0.5, 1, 1): `--material-specular 1,0.8,0.2 --light-specular 0.5,1,1`. What colour is the highlight?",
          "Geben Sie nach 15 Tastendrücken (Right) dem Material eine gelbe spekulare Farbe, (1; 0,8; 0,2), und dem "
          "Licht eine cyanfarbene, (0,5; 1; 1): `--material-specular 1,0.8,0.2 --light-specular 0.5,1,1`. Welche "
          "Farbe hat das Glanzlicht?"},
         at({"15*Right"}),
         Kind::Choice,
         {{"yellow-green", {"yellow-green", "gelbgrün"}},
          {"white", {"white", "weiß"}},
          {"cyan", {"cyan", "cyan"}},
          {"yellow", {"yellow", "gelb"}}},
         "yellow-green",
         at({"15*Right"}, {"--material-specular", "1,0.8,0.2", "--light-specular", "0.5,1,1"}),
         {"The specular term multiplies the two channel by channel, (1 × 0.5, 0.8 × 1, 0.2 × 1) = (0.5, 0.8, 0.2), "
          "and where the highlight is strongest it adds {1} to the picture.",
          "Der spekulare Term multipliziert beide Kanal für Kanal, (1 × 0,5; 0,8 × 1; 0,2 × 1) = (0,5; 0,8; 0,2), und "
          "wo das Glanzlicht am stärksten ist, fügt es dem Bild {1} hinzu."},
         [](const Question& q) {
             // The specular part's colour where it is strongest, by its largest channel, against each choice's.
             const measures::Layer mean = measures::specularPart(q.shows, measures::Channel::Mean);
             // The region holds just the pixels that reach the peak of the mean, which may be
             // several. Among them the brightest in the finished picture is taken.
             const measures::Pixel top =
                 measures::brightest(measures::pictured(q.shows), measures::atLeast(mean, measures::peak(mean)));
             std::array<double, 3> part{};
             const measures::Channel channels[] = {measures::Channel::Red, measures::Channel::Green,
                                                   measures::Channel::Blue};
             // The specular part is measured once per channel, at the one pixel found above, so
             // the three values belong together as one colour.
             for (std::size_t c = 0; c < 3; ++c)
                 part[c] = measures::specularPart(q.shows, channels[c]).at(top.x, top.y);
             // Dividing by the largest channel removes the strength and leaves the hue. The 1.0 in
             // the list keeps the divisor from being 0 where the highlight adds nothing.
             const double largest = std::max({part[0], part[1], part[2], 1.0});
             // The choices' colours, scaled so that the largest channel is 1, like the measured
             // one. Yellow-green is the product (0.5, 0.8, 0.2) divided by 0.8, that is (0.625, 1,
             // 0.25). A measured part of (100, 160, 40) divided by 160 gives the same, at a
             // distance of 0.
             const struct {
                 const char* token;
                 std::array<double, 3> rgb;
             } named[] = {{"yellow-green", {0.5 / 0.8, 1, 0.2 / 0.8}},
                          {"white", {1, 1, 1}},
                          {"cyan", {0.5, 1, 1}},
                          {"yellow", {1, 0.8, 0.2}}};
             std::string word;
             double least = 1e9;
             // The nearest colour wins, however far away it is, so this yields a token in any
             // case; of two equally near, the one earlier in the list.
             for (const auto& n : named) {
                 const double d = std::hypot(part[0] / largest - n.rgb[0], part[1] / largest - n.rgb[1],
                                             part[2] / largest - n.rgb[2]);
                 if (d < least) {
                     least = d;
                     word = n.token;
                 }
             }
             // Rounds a measured value to an 8-bit level. The limits are written as long because
             // std::lround returns long and std::clamp needs all three of one type; without the
             // clamp a value outside 0 to 255 would wrap round.
             const auto level = [](double v) {
                 return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
             };
             return Answer{word, 0, 0, {}, {colour({level(part[0]), level(part[1]), level(part[2])})}};
         }},
        {"color-material",
         "colour",
         {"After 15 presses of Right, turn on GL_COLOR_MATERIAL (`--color-material on`); in litcone's frame the "
          "current colour is the marker's red. What colour does the cone turn where no light falls?",
          "Schalten Sie nach 15 Tastendrücken (Right) GL_COLOR_MATERIAL ein (`--color-material on`); die aktuelle "
          "Farbe ist im Bild von litcone das Rot der Markierung. Welche Farbe bekommt der Kegel dort, wo kein Licht "
          "hinfällt?"},
         at({"15*Right"}),
         Kind::Choice,
         {{"red", {"red", "rot"}},
          {"same", {"the same dark red-grey as before", "dasselbe dunkle Rotgrau wie zuvor"}},
          {"black", {"black", "schwarz"}}},
         "red",
         at({"15*Right"}, {"--color-material", "on"}),
         {"The current colour becomes the material's ambient and diffuse colour: where no light falls the cone shows "
          "{1} instead of {2}.",
          "Die aktuelle Farbe wird zur ambienten und diffusen Farbe des Materials: Wo kein Licht hinfällt, zeigt der "
          "Kegel {1} statt {2}."},
         [](const Question& q) {
             // Rim vertex 0, which the light does not reach in this pose: its
             // colour as GL lights it, the lesson's (a pixel at the apex mixes
             // in the lit triangles' colours).
             const auto colourOf = [](const Setting& s) {
                 // The colour is taken from the vertex's terms and returned by value, so the
                 // explanation behind it may end with the call.
                 return measures::vertexNamed(measures::explained(s), "rim 0").terms.rgb;
             };
             const auto was = colourOf(q.asked), is = colourOf(q.shows);
             // Sums that differ by at most 3 count as unchanged, one level a channel. Black is
             // tested before red; red then needs green and blue of at most 10 and a red of at
             // least 40. A change from (77, 51, 51) to (60, 0, 0) is "red", while (30, 0, 0) fits
             // no choice.
             const std::string word = std::abs(sum(is) - sum(was)) <= 3        ? "same"
                                      : is.r <= 10 && is.g <= 10 && is.b <= 10 ? "black"
                                      : is.g <= 10 && is.b <= 10 && is.r >= 40 ? "red"
                                                                               : "";
             return Answer{word, 0, 0, {}, {colour(is), colour(was)}};
         }},

        // The vertices, term by term.
        {"why-the-specular-rises",
         "the-vertices-term-by-term",
         {"From 10 presses of Down to 10 of Down and 17 of Right, the specular term of rim vertex 4 rises from {1} to "
          "{2}. What changes it?",
          "Von 10-mal Down zu 10-mal Down und 17-mal Right steigt der spekulare Term von Randeckpunkt 4 von {1} auf "
          "{2}. Was ändert ihn?"},
         at({"10*Down"}),
         Kind::Choice,
         {{"light", {"the light, which falls on it otherwise", "das Licht, das anders auf ihn fällt"}},
          {"viewer",
           {"the viewer, who does not turn with the cone, so that H changes",
            "der Betrachter, der sich nicht mit dem Kegel dreht, sodass sich H ändert"}},
          {"normal", {"the normal, which grows longer", "die Normale, die länger wird"}}},
         "viewer",
         at({"10*Down", "17*Right"}),
         {"Its n·L is {1} in both poses, since the light turns with the cone, while its n·H rises from {2} to {3}.",
          "Sein n·L ist in beiden Posen {1}, da sich das Licht mit dem Kegel dreht, während sein n·H von {2} auf {3} "
          "steigt."},
         [](const Question& q) {
             // Both poses are taken from the terms. The specular factors of rim vertex 4 are told
             // in the question, and the answer is found from the two dot products behind them.
             const model::Terms before = termsOf(q.asked, "rim 4"), after = termsOf(q.shows, "rim 4");
             // A changed n·L means that the light falls otherwise, and this is tested first, to
             // within rounding. Only with n·L unchanged can a change of n·H be put down to the
             // viewer. Its limit is wider, 0.001, so that the change also shows in the three
             // decimals of the sentence.
             const std::string word = std::abs(after.nDotL - before.nDotL) > 1e-9   ? "light"
                                      : std::abs(after.nDotH - before.nDotH) > 1e-3 ? "viewer"
                                                                                    : "";
             return Answer{word,
                           0,
                           0,
                           {figure(before.specularFactor, 3), figure(after.specularFactor, 3)},
                           {figure(before.nDotL, 3), figure(before.nDotH, 3), figure(after.nDotH, 3)}};
         }},
        {"brightest-from-above",
         "the-vertices-term-by-term",
         {"Seen from 20 degrees above (10 presses of Down), which vertex does the brightest pixel of the cone lie "
          "beside?",
          "Unter 20 Grad von oben gesehen (10-mal Down gedrückt): Neben welchem Eckpunkt liegt das hellste Pixel des "
          "Kegels?"},
         at({"10*Down"}),
         Kind::Vertex,
         {},
         "rim 4",
         at({"10*Down"}),
         {"Its colour, {1}, is the brightest of the vertices': its n·L, {2}, is the largest, and its specular term "
          "adds {3}.",
          "Seine Farbe, {1}, ist die hellste aller Eckpunkte: Sein n·L, {2}, ist das größte, und sein spekularer Term "
          "fügt {3} hinzu."},
         [](const Question& q) {
             const model::Explanation e = measures::explained(q.asked);
             // Hides the function at() for the rest of this lambda, as in the question about the
             // light fixed to the eye.
             const std::string at = highlightOf(e).vertex;
             const model::Terms& t = measures::vertexNamed(e, at).terms;
             // The largest n·L of all vertices, against which the sentence's claim about the
             // vertex found in the picture is tested.
             double most = 0;
             for (const auto& v : e.vertices)
                 most = std::max(most, v.terms.nDotL);
             // Comparing with == is exact here, because `most` is a copy of one of the values it
             // is compared with. If the vertex beside the brightest pixel did not have the largest
             // n·L, the sentence would not hold, and the answer is left empty.
             return Answer{
                 t.nDotL == most ? at : "", 0, 0, {}, {colour(t.rgb), figure(t.nDotL, 3), figure(t.specularFactor, 3)}};
         }},

        // The picture taken apart.
        {"uniform-term",
         "the-picture-taken-apart",
         {"The term sheet's bottom row shows the colour that each group of terms adds, after 15 presses of Right. "
          "Which of them is one colour all over the cone?",
          "Die untere Reihe des Termblatts zeigt die Farbe, die jede Gruppe von Termen beiträgt, nach 15 "
          "Tastendrücken (Right). Welche davon hat auf dem ganzen Kegel eine einzige Farbe?"},
         at({"15*Right"}),
         Kind::Choice,
         {{"emission-and-ambient", {"emission and ambient light", "Emission und ambientes Licht"}},
          {"diffuse", {"the diffuse light", "das diffuse Licht"}},
          {"specular", {"the specular light", "das spekulare Licht"}}},
         "emission-and-ambient",
         at({"15*Right"}),
         {"Emission and the light's ambient term are the same at every vertex, {1} on the screen, while the diffuse "
          "light runs from {2} to {3} in red.",
          "Emission und der ambiente Term der Lichtquelle sind an jedem Eckpunkt gleich, {1} auf dem Bildschirm, "
          "während das diffuse Licht im Rotkanal von {2} bis {3} reicht."},
         [](const Question& q) {
             // Pairs each choice's token with the group of terms to be drawn for it. The tokens
             // must be spelt as in the choices above, since they become the answer.
             const struct {
                 const char* token;
                 model::Term term;
             } groups[] = {{"emission-and-ambient", model::Term::EmissionAndAmbient},
                           {"diffuse", model::Term::Diffuse},
                           {"specular", model::Term::Specular}};
             std::string word;
             for (const auto& g : groups) {
                 const model::Picture p = measures::pictured(q.asked, g.term);
                 // One colour means within one level over all pixels of the cone; the background
                 // is left out. The tokens of all groups that pass are joined with spaces, so if
                 // two passed, the word would be something like "diffuse specular" and match no
                 // choice.
                 if (measures::uniform(p.image, measures::surfaceRegion(p), 1))
                     word += (word.empty() ? "" : " ") + std::string(g.token);
             }
             const model::Picture floor = measures::pictured(q.asked, model::Term::EmissionAndAmbient);
             const model::Picture diffuse = measures::pictured(q.asked, model::Term::Diffuse);
             // Measured over the cone alone. If the picture is of one colour, its lowest and
             // highest values are at most a level apart, so the lowest can be given as the colour
             // of the whole.
             const measures::ColourSpread seen = measures::colourOf(floor.image, measures::surfaceRegion(floor));
             // Index 0 is red, the channel that the sentence speaks of; low and high are the ends
             // of the range that the diffuse light covers on the cone.
             const measures::ColourSpread spread = measures::colourOf(diffuse.image, measures::surfaceRegion(diffuse));
             return Answer{word,
                           0,
                           0,
                           {},
                           {colour({static_cast<std::uint8_t>(seen.low[0]), static_cast<std::uint8_t>(seen.low[1]),
                                    static_cast<std::uint8_t>(seen.low[2])}),
                            figure(spread.low[0], 0), figure(spread.high[0], 0)}};
         }},
        {"faint-red",
         "the-picture-taken-apart",
         {"The sheet's difference between GL's picture and the model's, 16 times amplified, shows a faint red over "
          "the unlit triangles. Why?",
          "Der Unterschied zwischen dem Bild von GL und dem des Modells, 16-fach verstärkt, zeigt über den "
          "unbeleuchteten Dreiecken ein schwaches Rot. Warum?"},
         at({"15*Right"}),
         Kind::Choice,
         {{"lit-otherwise", {"GL lights them otherwise than the model", "GL beleuchtet sie anders als das Modell"}},
          {"rounding",
           {"their red lies exactly half-way between two levels, and GL and the model round it to different sides",
            "ihr Rot liegt genau zwischen zwei Stufen, und GL und das Modell runden es verschieden, der eine auf, "
            "der andere ab"}},
          {"marker", {"the marker's red light falls on them", "das rote Licht der Markierung fällt auf sie"}}},
         "rounding",
         at({"15*Right"}),
         {"Their red is {1}, and {1} × 255 = {2}: one level of difference, amplified 16 times, is {3}/255 of red.",
          "Ihr Rot ist {1}, und {1} × 255 = {2}: Eine Stufe Unterschied, 16-fach verstärkt, ergibt {3}/255 Rot."},
         [](const Question& q) {
             // The unlit vertices' red, where it lies on the 8-bit levels.
             const model::Terms t = termsOf(q.asked, "apex");
             const double level = t.sum[0] * 255.0;
             // A red of 0.3 times 255 is 76.5; less its whole part 76 and less 0.5 this leaves 0.
             // The 1e-6 is needed because 0.3 has no exact binary form. The n·L must not be
             // positive, or the vertex would not be an unlit one.
             const bool half = std::abs(level - std::floor(level) - 0.5) < 1e-6 && t.nDotL <= 0;
             // With any other red, rounding would not explain the difference, and the word stays
             // empty. The 16 is the amplification named in the question: one level times 16.
             return Answer{half ? "rounding" : "", 0, 0, {}, {figure(t.sum[0], 1), figure(level, 1), figure(16, 0)}};
         }},
    };
    return kTable;
}

std::vector<std::string> sections()
{
    // A section is added at its first question and skipped at its later ones. The search compares
    // the strings' characters, not their addresses, so rows may spell the same section in separate
    // literals.
    std::vector<std::string> out;
    for (const Question& q : table())
        if (std::find(out.begin(), out.end(), q.section) == out.end())
            out.push_back(q.section);
    return out;
}

// The reference points into the table, which lives until the program ends, so callers may keep it.
// The rows are searched in order; if two had the same id, the first would be found, so an id has
// to be unique for its question to be reached.
const Question& questionNamed(const std::string& id)
{
    for (const Question& q : table())
        if (id == q.id)
            return q;
    throw texts::Refusal(texts::Message("question.unknown", {id}));
}

}  // namespace questions
