/*
 * Turns key words into poses, asks the model for its explanation or picture of them, and reduces
 * the answer to values a claim can compare, such as terms, angles, pixel counts and a highlight's
 * place. highlightOf measures one setting, highlightTrack repeats it over a run of presses, and
 * staysAtItsVertex and glidesAcross judge the run. The first frame, the turn of Right, the tracks
 * and the proofs are kept in local statics, so later callers share the first result.
 */
#include "tests/docs_claims/common.hpp"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "tests/docs_support.hpp"
#include "tools/capture.hpp"

namespace claims {

model::Explanation at(const std::vector<std::string>& keyWords, const model::Variant& variant)
{
    return model::explain(turnsAfter(keyWords), 160, 120, variant);
}

const model::Explanation& firstFrame()
{
    static const model::Explanation e = at({});
    return e;
}

model::Matrix turnsAfter(const std::vector<std::string>& keyWords)
{
    pose::Pose pose;
    tools::readKeys(keyWords, pose);
    return model::turnsAfter(pose.keys);
}

const model::ExplainedVertex& vertex(const model::Explanation& e, const std::string& name)
{
    for (const auto& v : e.vertices)
        if (v.name == name)
            return v;
    throw std::invalid_argument("no vertex " + name);
}

std::string rim(int i)
{
    return "rim " + std::to_string(i);
}

double nDotL(const model::Explanation& e, int i)
{
    return vertex(e, rim(i)).terms.nDotL;
}

double degrees(double cosine)
{
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
}

double dot(const model::Triple& a, const model::Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double length(const model::Triple& a)
{
    return std::sqrt(dot(a, a));
}

double distance(const model::Triple& a, const model::Triple& b)
{
    return length({a[0] - b[0], a[1] - b[1], a[2] - b[2]});
}

double argmax(const std::vector<double>& values)
{
    // An empty list gives 0, the same answer as a list whose first value is the largest.
    return static_cast<double>(std::max_element(values.begin(), values.end()) - values.begin());
}

bool white(picture::Rgb c)
{
    return c == picture::Rgb{255, 255, 255};
}

bool looksWhite(picture::Rgb c)
{
    return std::min({c.r, c.g, c.b}) >= 250;
}

std::vector<double> litRim(const model::Explanation& e)
{
    std::vector<double> out;
    for (int i = 0; i < 10; ++i)
        if (vertex(e, rim(i)).terms.nDotL > 0)
            out.push_back(i);
    return out;
}

std::vector<std::vector<model::Terms>> termsOverATurn(const std::string& key, const model::Variant& variant)
{
    std::vector<std::vector<model::Terms>> poses;
    std::vector<std::string> keys;
    // The key is added after the pose is stored, so entry k holds the terms after k presses and
    // entry 0 those before any. That makes 181 entries for 180 presses.
    for (int press = 0; press <= 180; ++press) {
        poses.emplace_back();
        for (const auto& v : model::explain(model::turnsAfter(keys), 160, 120, variant).vertices)
            poses.back().push_back(v.terms);
        keys.push_back(key);
    }
    return poses;
}

std::vector<double> factorsOf(const std::vector<std::vector<model::Terms>>& poses, int rimIndex)
{
    std::vector<double> out;
    for (const auto& pose : poses)
        out.push_back(pose[static_cast<std::size_t>(rimIndex + 1)].specularFactor);
    return out;
}

std::vector<double> specularOverATurn(int rimIndex)
{
    static const std::vector<std::vector<model::Terms>> turn = termsOverATurn("Right");
    return factorsOf(turn, rimIndex);
}

double commandNumber(const std::string& pattern)
{
    const std::string lesson = docs::readFile(docs::kSource / "docs/lesson.md");
    std::smatch found;
    if (!std::regex_search(lesson, found, std::regex(pattern)))
        throw std::invalid_argument("the lesson has no command " + pattern);
    return std::stod(found[1].str());
}

bool samePictures(const std::vector<std::string>& options)
{
    const model::Variant variant = variantOf(options);
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{}, kRight15, std::vector<std::string>{"30*Up"},
          std::vector<std::string>{"10*Down"}}) {
        const model::Matrix t = turnsAfter(keys);
        if (!(model::render(t, 160, 120).image == model::render(t, 160, 120, variant).image))
            return false;
    }
    return true;
}

int whitePixels(const picture::Image& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += white(image.at(x, y));
    return count;
}

double elevation(const model::Explanation& e)
{
    // The third component of the unit normal is its cosine with the view axis. A value of 0.5 is
    // 60 degrees from the axis, so the viewer looks from 30 degrees above the base.
    return 90.0 - degrees(vertex(e, "apex").normal[2]);
}

SpecularSpot specularSpot(const model::Variant& variant)
{
    const model::Picture p = model::render(turnsAfter(kRight15), 400, 300, variant, model::Term::Specular);
    SpecularSpot s;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            if (p.surfaceAt(x, y) < 0)  // the background or the light's red marker
                continue;
            s.area += p.image.at(x, y).r > 5;
            s.brightest = std::max<int>(s.brightest, p.image.at(x, y).r);
        }
    return s;
}

Highlight highlightOf(const Setting& setting)
{
    const model::Explanation e = measures::explained(setting);
    const measures::Layer part = measures::specularPart(setting);
    Highlight h;
    h.peak = measures::peak(part);
    h.shows = h.peak >= kSeen;
    h.brightest = measures::brightest(e.picture);
    // Half of a peak of 0 is 0, and every pixel would then belong to the region, so the extent and
    // place keep their defaults. A peak above 0 but under kSeen is still measured, with shows left
    // false.
    if (h.peak <= 0)
        return h;
    const measures::Region region = measures::halfPeak(part);
    h.area = measures::area(region);
    h.triangles = measures::trianglesCovered(region, e.picture);
    h.place = measures::conePlace(region, e).degrees;
    for (const std::string& name : measures::verticesCovered(region, e)) {
        if (name.rfind("rim ", 0) != 0)
            continue;
        // The remainder folds the fan's closing vertex onto the first: with ten segments, "rim 10"
        // becomes 0. A highlight over that seam can cover both names, hence the search before
        // adding.
        const double i = std::stoi(name.substr(4)) % e.picture.segments;
        if (std::find(h.rims.begin(), h.rims.end(), i) == h.rims.end())
            h.rims.push_back(i);
    }
    std::sort(h.rims.begin(), h.rims.end());
    return h;
}

const Track& highlightTrack(bool perPixel)
{
    static const auto track = [](bool lit) {
        Track t;
        for (int press = 0; press <= 75; press += 5) {
            Setting s;
            if (press > 0)
                s.keys = {std::to_string(press) + "*Right"};
            if (lit)
                s.options = {"--shading", "per-pixel"};
            const Highlight h = highlightOf(s);
            // Presses without a visible highlight are left out of both lists, so the two stay
            // parallel but neighbouring entries may be more than 5 presses apart.
            if (!h.shows)
                continue;
            t.presses.push_back(press);
            t.seen.push_back(h);
        }
        return t;
    };
    static const Track gouraud = track(false), everyPixel = track(true);
    return perPixel ? everyPixel : gouraud;
}

bool staysAtItsVertex(const Track& track)
{
    // Rim vertices 4 and 5 lie at 4 * 36 = 144 and 5 * 36 = 180 degrees. A place of 150 passes,
    // being 6 away from the first; 160 fails, being 16 and 20 away.
    for (const Highlight& h : track.seen)
        if (std::min(std::abs(h.place - 144.0), std::abs(h.place - 180.0)) > 9.0)
            return false;
    return !track.seen.empty();
}

bool glidesAcross(const Track& track)
{
    // Equal places fail too: 140, 150, 185 glides, but 140, 150, 150 does not. The test for an
    // empty track below has to come before front and back are read.
    for (std::size_t i = 1; i < track.seen.size(); ++i)
        if (track.seen[i].place <= track.seen[i - 1].place)
            return false;
    return !track.seen.empty() && track.seen.front().place < 144.0 && track.seen.back().place > 180.0;
}

const Proof& proofOf(const std::string& claim)
{
    static std::map<std::string, Proof> done;
    const auto found = done.find(claim);
    if (found != done.end())
        return found->second;
    for (const Claim& c : allClaims())
        if (c.name == claim) {
            // The proof is stored only after its computation ends, so that computation may itself
            // call proofOf for other claims, but claims that lead back to themselves would recurse
            // without end. Later insertions into a std::map leave the returned reference valid.
            Proof p;
            c.compute(p);
            return done.emplace(claim, p).first->second;
        }
    throw std::invalid_argument("no claim " + claim);
}

bool backs(const std::string& claim, const std::string& conclusion)
{
    const Proof& p = proofOf(claim);
    // One disagreement anywhere in the proof withholds all its conclusions, even those whose own
    // conditions hold.
    return p.disagreements().empty()
           && std::find(p.conclusions().begin(), p.conclusions().end(), conclusion) != p.conclusions().end();
}

}  // namespace claims
