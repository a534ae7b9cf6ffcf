// Measurements in the picture a student sees, for the documents' claims
// about what a sentence says the picture does and for the answers to the
// lesson's questions: where a vertex lands on
// the screen, the specular part of a picture and the area where it is
// strong, where that area lies on the screen and on the cone, the brightest
// pixel, and the colour of a region. Each is taken from the model's
// pictures (never from one vertex's factor), so that a sentence that says
// "moves", "narrows" or "a band" is checked where the student looks. The
// model and the option table alone: no X, no GL (the page's WebAssembly
// builds it too).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "picture/image.hpp"

namespace measures {

// A pose and variant as a student sets them: presses ("15*Right"), variant options ({"--shininess", "80"}), window.
struct Setting {
    std::vector<std::string> keys{};
    std::vector<std::string> options{};
    int width = 400, height = 300;
};

// The setting with more presses, or more options, after its own (of an option given twice, the later value wins).
Setting morePresses(Setting setting, const std::vector<std::string>& keys);
Setting moreOptions(Setting setting, const std::vector<std::string>& options);

// The setting's pose taken apart, and its picture (or the picture of one group of terms).
model::Explanation explained(const Setting& setting);
model::Picture pictured(const Setting& setting, model::Term term = model::Term::All);

// The named vertex ("apex", "rim 4") taken apart, and where it lands on the screen; each throws for a name that the
// fan does not have.
const model::ExplainedVertex& vertexNamed(const model::Explanation& explanation, const std::string& vertex);
model::ScreenPoint screenOf(const model::Explanation& explanation, const std::string& vertex);

// A point on the screen, in pixels from the top left.
struct Point {
    double x = 0, y = 0;
};

// A value for each pixel, top row first, in steps of 1/255 of a channel.
struct Layer {
    int width = 0, height = 0;
    std::vector<double> values;

    double at(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }
};

// A colour's channel, or the mean of the three; blue by default, which litcone's pale yellow leaves most room.
enum class Channel { Red, Green, Blue, Mean };

// The specular part the student sees: each pixel's rise over the same picture with --material-specular 0,0,0.
Layer specularPart(const Setting& setting, Channel channel = Channel::Blue);
// The model's specular term on the cone: the part the student sees where no sum is clamped, more where one is.
Layer specularTerm(const Setting& setting, Channel channel = Channel::Blue);
// The largest value of the layer (0 for an empty picture).
double peak(const Layer& layer);

// A set of pixels of one picture.
struct Region {
    int width = 0, height = 0;
    std::vector<char> in;  // per pixel, top row first

    bool contains(int x, int y) const { return in[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The pixels whose value is at least the given one (and above 0).
Region atLeast(const Layer& layer, double value);
// The pixels at least half the layer's peak: the highlight's extent, whatever its strength (none for a black layer).
Region halfPeak(const Layer& layer);
// The pixels of one triangle of the fan; all the cone's pixels (neither the marker nor the background).
Region triangleRegion(const model::Picture& picture, int triangle);
Region surfaceRegion(const model::Picture& picture);
// The cone's pixels within the distance (in pixels) of the stretch of the screen between two named vertices.
Region bandRegion(const model::Explanation& explanation, const std::string& from, const std::string& to, double within);
// The pixels of one row of the picture.
Region rowRegion(int width, int height, int row);
// The pixels in both regions, which must be of one picture's size.
Region both(const Region& a, const Region& b);

// How many pixels the region holds.
int area(const Region& region);
// The mean of the region's pixel centres; throws for an empty region.
Point centroid(const Region& region);
// The smallest box of whole pixels round the region, its edges included; throws for an empty region.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};
Box bounds(const Region& region);
// The triangles of the fan that the region has pixels of, with how many.
std::map<int, int> trianglesCovered(const Region& region, const model::Picture& picture);
// The shown vertices within the distance (in pixels) of a pixel of the region on one of their own triangles.
std::vector<std::string> verticesCovered(const Region& region, const model::Explanation& explanation,
                                         double within = 2.0);

// Where on the cone the region's pixels lie, whatever the turns; throws for a region with none of the cone's.
struct ConePlace {
    double degrees = 0;  // rim vertex i of ten at 36 i: a highlight that stays on the surface keeps this as it turns
    double height = 0;   // the rim at 0, the apex at 0.5
};
ConePlace conePlace(const Region& region, const model::Explanation& explanation);

// The cone's brightest pixel by its channels' sum (the first of equals in reading order); throws if none is the cone's.
struct Pixel {
    int x = 0, y = 0;
    picture::Rgb rgb;
};
Pixel brightest(const model::Picture& picture);
// The same among the region's pixels alone; throws if none of them is the cone's.
Pixel brightest(const model::Picture& picture, const Region& region);

// The colour of a region: each channel's mean, standard deviation, lowest and highest; throws for an empty region.
struct ColourSpread {
    int pixels = 0;
    std::array<double, 3> mean{}, deviation{};
    std::array<int, 3> low{}, high{};
};
ColourSpread colourOf(const picture::Image& image, const Region& region);
// Whether no channel varies by more than the tolerance (in steps of 1/255) across the region.
bool uniform(const picture::Image& image, const Region& region, int tolerance);

// The figure's arrow of a unit vector at a vertex: drawn or not, its pixels, its share of one laid across the view.
struct Arrow {
    bool drawn = false;  // the figure draws an arrow only if its tip lies in the view volume
    double pixels = 0;   // from the vertex to the tip, 0.5 in the scene
    double share = 0;    // 0 pointing straight at the camera; above 1 where perspective enlarges it coming nearer
};
Arrow arrowOnScreen(const model::Explanation& explanation, const std::string& vertex, const model::Triple& direction);

}  // namespace measures
