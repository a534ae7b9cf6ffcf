#include "cone_model.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <limits>

namespace model {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Matrix products, declared in the header, alongside the vector ones below.
using model::operator*;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 normalized(Vec3 a) { return (1.0 / std::sqrt(dot(a, a))) * a; }

struct Vec4 {
    double x = 0, y = 0, z = 0, w = 1;
};

Vec4 operator*(const Matrix& m, Vec4 v)
{
    const double in[4] = {v.x, v.y, v.z, v.w};
    double out[4] = {0, 0, 0, 0};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r] += m[r][c] * in[c];
    return {out[0], out[1], out[2], out[3]};
}

// Normals go through the inverse transpose of the modelview's upper 3x3.
// With normalisation off, GL uses the result as it comes out.
Vec3 transformNormal(const Matrix& m, Vec3 n)
{
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // Rows of the inverse transpose are the cofactors divided by the determinant.
    const double it[3][3] = {{(e * i - f * h), -(d * i - f * g), (d * h - e * g)},
                             {-(b * i - c * h), (a * i - c * g), -(a * h - b * g)},
                             {(b * f - c * e), -(a * f - c * d), (a * e - b * d)}};
    return {(it[0][0] * n.x + it[0][1] * n.y + it[0][2] * n.z) / det,
            (it[1][0] * n.x + it[1][1] * n.y + it[1][2] * n.z) / det,
            (it[2][0] * n.x + it[2][1] * n.y + it[2][2] * n.z) / det};
}

// The emission and the global ambient light, which no variant changes.
const Vec3 kSceneAmbient{0.0, 0.0, 0.0};
const Vec3 kMaterialEmission{0.1, 0.0, 0.0};
// The marker's colour, which is also GL's current colour when the cone is
// drawn: with GL_COLOR_MATERIAL it becomes the material's ambient and diffuse.
const Vec3 kMarkerColour{1.0, 0.0, 0.0};

Vec3 vec(const Triple& t)
{
    return {t[0], t[1], t[2]};
}

// The light as the lighting equation sees it, in eye coordinates.
struct Lighting {
    Vec4 light;          // the position (w = 1) or the direction towards the light (w = 0)
    Vec3 spotDirection;  // unit length
    const Variant* variant = nullptr;
};

// The OpenGL 1.x lighting equation for one light and no global ambient
// light:
//
//   c = e + a_m a_scene + att spot (a_m a_l + max(n.L, 0) d_m d_l + f max(n.h, 0)^s s_m s_l)
//
// L is the unit vector from the vertex to the light (the light's own
// direction when w is 0), h = |L + V| with V the direction to the viewer:
// (0, 0, 1) for the infinite viewer, from the vertex to the eye-space origin
// for the local one. f is 1 where the vertex faces the light (n.L > 0), 0
// elsewhere. att = 1 / (k0 + k1 d + k2 d^2) for a light at distance d, and
// spot is (-L.s)^exponent inside the spot cone, 0 outside. A directional
// light has no attenuation (att = 1) but does have a spot cone, around its
// own direction. The normal is used as it comes (GL does not
// make it unit length unless GL_NORMALIZE is on). Each channel is clamped to
// [0, 1] at the vertex, before interpolation.
struct Lit {
    double nDotL = 0, nDotH = 0, specularFactor = 0, attenuation = 1, spot = 1;
    Vec3 toLight, halfway;
    Vec3 emission, ambientLight, ambientScene, diffuse, specular;

    Vec3 sum() const { return emission + ambientScene + ambientLight + diffuse + specular; }
    Vec3 colour(Term term) const
    {
        switch (term) {
        case Term::EmissionAndAmbient:
            return clamped(emission + ambientScene + ambientLight);
        case Term::Diffuse:
            return clamped(diffuse);
        case Term::Specular:
            return clamped(specular);
        case Term::All:
            break;
        }
        return clamped(sum());
    }
    static Vec3 clamped(Vec3 c)
    {
        return {std::clamp(c.x, 0.0, 1.0), std::clamp(c.y, 0.0, 1.0), std::clamp(c.z, 0.0, 1.0)};
    }
};

Lit lightVertex(Vec3 position, Vec3 normal, const Lighting& lighting)
{
    const Variant& v = *lighting.variant;
    const Vec3 n = v.normalize ? normalized(normal) : normal;
    const Vec4& light = lighting.light;
    Lit lit;
    Vec3 toLight;
    if (light.w != 0.0) {
        const Vec3 offset = Vec3{light.x / light.w, light.y / light.w, light.z / light.w} - position;
        const double distance = std::sqrt(dot(offset, offset));
        // GL divides by this distance too, and has no direction to give.
        if (distance < 1e-9)
            throw std::domain_error("the light is at one of the cone's vertices, where the direction to the light "
                                    "is undefined: move it off the vertex");
        toLight = (1.0 / distance) * offset;
        lit.attenuation =
            1.0 / (v.attenuation[0] + v.attenuation[1] * distance + v.attenuation[2] * distance * distance);
    } else {
        toLight = normalized({light.x, light.y, light.z});
    }
    if (v.spotCutoff != 180.0) {
        const double along = -dot(toLight, lighting.spotDirection);
        lit.spot = along >= std::cos(v.spotCutoff * kPi / 180.0) ? std::pow(std::max(along, 0.0), v.spotExponent) : 0.0;
    }
    const Vec3 toViewer = v.localViewer ? normalized(-1.0 * position) : Vec3{0, 0, 1};
    const Vec3 halfway = normalized(toLight + toViewer);
    lit.toLight = toLight;
    lit.halfway = halfway;
    lit.nDotL = dot(n, toLight);
    lit.nDotH = dot(n, halfway);
    const double diffuse = std::max(lit.nDotL, 0.0);
    lit.specularFactor = lit.nDotL > 0.0 ? std::pow(std::max(lit.nDotH, 0.0), v.shininess) : 0.0;
    const Vec3 ambientMaterial = v.colorMaterial ? kMarkerColour : vec(v.materialAmbient);
    const Vec3 diffuseMaterial = v.colorMaterial ? kMarkerColour : vec(v.materialDiffuse);
    const double reach = lit.attenuation * lit.spot;
    lit.emission = kMaterialEmission;
    lit.ambientScene = ambientMaterial * kSceneAmbient;
    lit.ambientLight = reach * (ambientMaterial * vec(v.lightAmbient));
    lit.diffuse = (reach * diffuse) * (diffuseMaterial * vec(v.lightDiffuse));
    lit.specular = (reach * lit.specularFactor) * (vec(v.materialSpecular) * vec(v.lightSpecular));
    return lit;
}

Matrix stepBackMatrix()
{
    Matrix back = identity();
    back[2][3] = -2.0;
    return back;
}

// gluPerspective(fovy, aspect, near, far), followed on the projection stack
// by the step back of 2 units unless the modelview matrix takes it.
Matrix projection(double aspect, StepBack stepBack)
{
    const double f = 1.0 / std::tan(60.0 * kPi / 360.0);
    const double zNear = 1.0, zFar = 3.0;
    Matrix p{};
    p[0][0] = f / aspect;
    p[1][1] = f;
    p[2][2] = (zFar + zNear) / (zNear - zFar);
    p[2][3] = 2.0 * zFar * zNear / (zNear - zFar);
    p[3][2] = -1.0;
    return stepBack == StepBack::Projection ? p * stepBackMatrix() : p;
}

// A vertex after projection: window position, window depth, 1/w for
// perspective-correct interpolation, its lit colours (front, and back for
// two-sided lighting), and (for lighting at every pixel) its eye position
// and normal.
struct WindowVertex {
    double x = 0, y = 0, z = 0, inverseW = 0;
    bool clipped = false;  // outside the view volume
    Vec3 colour, backColour;
    Vec3 eye, normal;
};

WindowVertex toWindow(const Matrix& project, Vec4 eye, int width, int height)
{
    const Vec4 clip = project * eye;
    WindowVertex v;
    v.clipped = !(std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w);
    v.inverseW = 1.0 / clip.w;
    v.x = (clip.x * v.inverseW + 1.0) * width / 2.0;
    v.y = (clip.y * v.inverseW + 1.0) * height / 2.0;
    v.z = (clip.z * v.inverseW + 1.0) / 2.0;
    v.eye = {eye.x, eye.y, eye.z};
    return v;
}

// How the pixels inside a triangle get their colour.
struct Fill {
    Shading shading = Shading::Gouraud;
    Interpolation interpolation = Interpolation::Perspective;
    bool twoSided = false;
    Cull cull = Cull::Off;
    // For lighting at every pixel: the light, and the terms that count.
    const Lighting* lighting = nullptr;
    Term term = Term::All;
};

// A colour as GL stores it in an 8-bit channel.
harness::Rgb toRgb(Vec3 c)
{
    // Rounded half away from zero, as std::lround does, for values from 0 up.
    const auto toByte = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return {toByte(c.x), toByte(c.y), toByte(c.z)};
}

// The frame as it is drawn, kept as the picture will hold it (top row
// first, 8-bit colours), so that handing it over copies nothing.
class Framebuffer {
public:
    Framebuffer(int width, int height)
        : width_(width),
          height_(height), picture_{harness::Image(width, height),
                                    std::vector<int>(static_cast<std::size_t>(width * height), kBackground),
                                    std::vector<double>(static_cast<std::size_t>(width * height), 1.0)}
    {
    }

    // A fragment at (x, y), counted from the bottom left as in GL, passes
    // the depth test GL_LESS against what is there.
    void fragment(int x, int y, double depth, Vec3 colour, int surface)
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || depth < 0.0 || depth > 1.0)
            return;
        const int row = height_ - 1 - y;
        const std::size_t i = static_cast<std::size_t>(row * width_ + x);
        if (!(depth < picture_.depth[i]))
            return;
        picture_.depth[i] = depth;
        picture_.image.at(x, row) = toRgb(colour);
        picture_.surface[i] = surface;
    }

    // A non-antialiased point of even size 4: the 4x4 pixels whose centres
    // lie within the square around the point's pixel corner. A point outside
    // the view volume is clipped whole.
    void point(const WindowVertex& v, Vec3 colour)
    {
        if (v.clipped)
            return;
        const int cx = static_cast<int>(std::floor(v.x + 0.5));
        const int cy = static_cast<int>(std::floor(v.y + 0.5));
        for (int y = cy - 2; y < cy + 2; ++y)
            for (int x = cx - 2; x < cx + 2; ++x)
                fragment(x, y, v.z, colour, kMarker);
    }

    // Fills the pixels whose centres lie in the triangle, with colours (or,
    // lit at every pixel, eye positions and normals) interpolated
    // perspective-correctly or linearly in the window, and depth linearly in
    // the window. The triangle shows its front when its corners run
    // counter-clockwise on the screen.
    void triangle(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, int surface, const Fill& fill)
    {
        const auto edge = [](const WindowVertex& p, const WindowVertex& q, double x, double y) {
            return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        };
        const double area = edge(a, b, c.x, c.y);
        if (std::abs(area) < 1e-12)
            return;
        const bool front = area > 0;
        if ((fill.cull == Cull::Back && !front) || (fill.cull == Cull::Front && front))
            return;
        const bool back = fill.twoSided && !front;
        const auto colourOf = [&](const WindowVertex& v) { return back ? v.backColour : v.colour; };
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        const bool perspective = fill.interpolation == Interpolation::Perspective;
        for (int y = y0; y <= y1; ++y) {
            // Only the stretch of the row that can lie inside is visited: each
            // edge's function is linear along the row, and a pixel of margin
            // on either side leaves the test below to decide every pixel.
            int from = x0, to = x1;
            const double py = y + 0.5;
            for (const auto& [p, q] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
                const double slope = -(q->y - p->y) * (area > 0 ? 1.0 : -1.0);  // along x, with the inside positive
                const double at0 = edge(*p, *q, 0.5, py) * (area > 0 ? 1.0 : -1.0);
                if (slope == 0.0) {
                    if (at0 < 0.0)
                        from = x1 + 1;
                    continue;
                }
                // Where the function is 0, in pixels from x = 0, kept within the row.
                const double crossing = std::clamp(-at0 / slope, -1.0, static_cast<double>(width_));
                if (slope > 0.0)
                    from = std::max(from, static_cast<int>(std::floor(crossing)) - 1);
                else
                    to = std::min(to, static_cast<int>(std::ceil(crossing)) + 1);
            }
            for (int x = from; x <= to; ++x) {
                const double px = x + 0.5;
                const double wa = edge(b, c, px, py) / area;
                const double wb = edge(c, a, px, py) / area;
                const double wc = edge(a, b, px, py) / area;
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                double qa = wa, qb = wb, qc = wc;
                if (perspective) {
                    qa *= a.inverseW;
                    qb *= b.inverseW;
                    qc *= c.inverseW;
                    const double q = qa + qb + qc;
                    qa /= q;
                    qb /= q;
                    qc /= q;
                }
                const auto blend = [&](Vec3 va, Vec3 vb, Vec3 vc) { return qa * va + qb * vb + qc * vc; };
                Vec3 colour;
                switch (fill.shading) {
                case Shading::Gouraud:
                    colour = blend(colourOf(a), colourOf(b), colourOf(c));
                    break;
                case Shading::Flat:
                    colour = colourOf(c);
                    break;
                case Shading::PerPixel: {
                    const Vec3 normal = normalized(blend(a.normal, b.normal, c.normal));
                    colour = lightVertex(blend(a.eye, b.eye, c.eye), back ? -1.0 * normal : normal, *fill.lighting)
                                 .colour(fill.term);
                    break;
                }
                }
                fragment(x, y, wa * a.z + wb * b.z + wc * c.z, colour, surface);
            }
        }
    }

    Picture take() { return std::move(picture_); }

private:
    int width_;
    int height_;
    Picture picture_;
};

Triple triple(Vec3 v)
{
    return {v.x, v.y, v.z};
}

// The scene in eye and window coordinates: the light, its marker, and the
// vertices, lit, with the triangles that they make.
struct Scene {
    Matrix project;
    Lighting lighting;
    WindowVertex marker;
    std::vector<WindowVertex> vertices;
    std::vector<Lit> lit, litBack;  // the same order; litBack only with two-sided lighting
    std::vector<std::string> names;
    std::vector<std::array<std::size_t, 3>> triangles;
};

Scene buildScene(const Matrix& turns, int width, int height, const Variant& variant, Term term)
{
    Scene scene;
    scene.project = projection(height == 0 ? 1.0 : static_cast<double>(width) / height, variant.stepBack);
    const Matrix& project = scene.project;
    const Matrix modelview = variant.stepBack == StepBack::Modelview ? stepBackMatrix() * turns : turns;
    // A light fixed to the eye is given, and its marker drawn, with the turns
    // left out of the modelview matrix (the step back stays, if it is there).
    const Matrix lightMatrix = variant.lightFixedTo == LightFixedTo::Eye
                                   ? (variant.stepBack == StepBack::Modelview ? stepBackMatrix() : identity())
                                   : modelview;
    const Vec4 lightModel{variant.lightPosition[0], variant.lightPosition[1], variant.lightPosition[2], variant.lightW};
    scene.lighting.variant = &variant;
    scene.lighting.light = lightMatrix * lightModel;
    // The spot direction goes through the upper 3x3 of the same matrix.
    const Vec4 spot =
        lightMatrix * Vec4{variant.spotDirection[0], variant.spotDirection[1], variant.spotDirection[2], 0.0};
    scene.lighting.spotDirection = normalized({spot.x, spot.y, spot.z});
    scene.marker = toWindow(project, scene.lighting.light, width, height);

    const auto vertex = [&](const std::string& name, Vec3 position, Vec3 normal) {
        const Vec4 eye = modelview * Vec4{position.x, position.y, position.z, 1.0};
        WindowVertex v = toWindow(project, eye, width, height);
        v.normal = transformNormal(modelview, normal);
        scene.lit.push_back(lightVertex(v.eye, v.normal, scene.lighting));
        v.colour = scene.lit.back().colour(term);
        if (variant.twoSided) {
            scene.litBack.push_back(lightVertex(v.eye, -1.0 * v.normal, scene.lighting));
            v.backColour = scene.litBack.back().colour(term);
        }
        scene.vertices.push_back(v);
        scene.names.push_back(name);
    };
    // The apex at height 0.5, with the upward normal or, one apex for each
    // triangle, with the slant's normal halfway round it; the rim on the unit
    // circle, its normals leaning 45 degrees, or along the slant's own
    // normal, which for this height and radius is (cos a / 2, 1, sin a / 2).
    const int n = variant.segments;
    const auto angle = [n](double i) { return 2.0 * kPi * i / n; };
    const bool perTriangle = variant.apexNormal == ApexNormal::PerTriangle;
    if (perTriangle) {
        for (int i = 0; i < n; ++i) {
            const double a = angle(i + 0.5);
            vertex("apex " + std::to_string(i), {0.0, 0.5, 0.0},
                   normalized({0.5 * std::cos(a), 1.0, 0.5 * std::sin(a)}));
        }
    } else {
        vertex("apex", {0.0, 0.5, 0.0}, {0.0, 1.0, 0.0});
    }
    const std::size_t firstRim = scene.vertices.size();
    const double lean = variant.normals == Normals::Slant ? 0.5 : 1.0;
    for (int i = 0; i <= n; ++i) {
        const double a = angle(i);
        const Vec3 raw{lean * std::cos(a), 1.0, lean * std::sin(a)};
        vertex("rim " + std::to_string(i), {std::cos(a), 0.0, std::sin(a)},
               variant.unitRimNormals ? normalized(raw) : raw);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        scene.triangles.push_back({perTriangle ? i : 0, firstRim + i, firstRim + i + 1});
    return scene;
}

Picture draw(const Scene& scene, int width, int height, const Variant& variant, Term term)
{
    Framebuffer frame(width, height);
    frame.point(scene.marker, kMarkerColour);
    Fill fill;
    fill.shading = variant.shading;
    fill.interpolation = variant.interpolation;
    fill.twoSided = variant.twoSided;
    fill.cull = variant.cull;
    fill.lighting = &scene.lighting;
    fill.term = term;
    for (std::size_t t = 0; t < scene.triangles.size(); ++t) {
        const auto& corners = scene.triangles[t];
        frame.triangle(scene.vertices[corners[0]], scene.vertices[corners[1]], scene.vertices[corners[2]],
                       static_cast<int>(t), fill);
    }
    Picture picture = frame.take();
    picture.segments = variant.segments;
    // Neighbouring triangles share their colours along their edge only when
    // they share their corners' colours: not with flat shading, one apex for
    // each triangle, or two-sided lighting (where a neighbour may show the
    // other side).
    picture.smooth = variant.shading != Shading::Flat && variant.apexNormal == ApexNormal::Shared && !variant.twoSided;
    return picture;
}

// Where a point lands: out of view if outside the view volume or the
// window, hidden if something nearer covers its pixel.
ScreenPoint place(const WindowVertex& v, const Picture& picture, double allowance)
{
    ScreenPoint point;
    point.x = v.x;
    point.y = picture.image.height() - v.y;
    const int px = static_cast<int>(std::floor(point.x)), py = static_cast<int>(std::floor(point.y));
    if (v.clipped || px < 0 || py < 0 || px >= picture.image.width() || py >= picture.image.height())
        return point;
    point.placement = picture.depthAt(px, py) < v.z - allowance ? Placement::Hidden : Placement::Shown;
    return point;
}

Terms terms(const Lit& lit)
{
    Terms t;
    t.nDotL = lit.nDotL;
    t.nDotH = lit.nDotH;
    t.specularFactor = lit.specularFactor;
    t.toLight = triple(lit.toLight);
    t.halfway = triple(lit.halfway);
    t.attenuation = lit.attenuation;
    t.spot = lit.spot;
    t.emission = triple(lit.emission);
    t.ambientLight = triple(lit.ambientLight);
    t.ambientScene = triple(lit.ambientScene);
    t.diffuse = triple(lit.diffuse);
    t.specular = triple(lit.specular);
    t.sum = triple(lit.sum());
    t.rgb = toRgb(lit.colour(Term::All));
    return t;
}

// Whether the picture runs on smoothly from one surface to the other.
bool continuous(const Picture& picture, int a, int b)
{
    if (a == b)
        return true;
    if (a < 0 || b < 0 || !picture.smooth)
        return false;
    const int apart = std::abs(a - b);
    return apart == 1 || apart == picture.segments - 1;
}

} // namespace

bool isEdge(const Picture& expected, int x, int y)
{
    const int here = expected.surfaceAt(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= expected.image.width() || ny >= expected.image.height())
                continue;
            if (!continuous(expected, here, expected.surfaceAt(nx, ny)))
                return true;
        }
    }
    return false;
}

Matrix identity()
{
    Matrix m{};
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1.0;
    return m;
}

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                m[r][c] += a[r][k] * b[k][c];
    return m;
}

Matrix rotation(double degrees, double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    x /= length;
    y /= length;
    z /= length;
    const double c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0), t = 1.0 - c;
    Matrix m = identity();
    m[0][0] = x * x * t + c;
    m[0][1] = x * y * t - z * s;
    m[0][2] = x * z * t + y * s;
    m[1][0] = y * x * t + z * s;
    m[1][1] = y * y * t + c;
    m[1][2] = y * z * t - x * s;
    m[2][0] = x * z * t - y * s;
    m[2][1] = y * z * t + x * s;
    m[2][2] = z * z * t + c;
    return m;
}

Matrix turnsAfter(const std::vector<std::string>& presses)
{
    Matrix turns = identity();
    for (const std::string& key : presses) {
        if (key == "Left")
            turns = rotation(-2.0, 0, 1, 0) * turns;
        else if (key == "Right")
            turns = rotation(2.0, 0, 1, 0) * turns;
        else if (key == "Up")
            turns = rotation(-2.0, 1, 0, 0) * turns;
        else if (key == "Down")
            turns = rotation(2.0, 1, 0, 0) * turns;
    }
    return turns;
}

Picture render(const Matrix& modelview, int width, int height, const Variant& variant, Term term)
{
    const Scene scene = buildScene(modelview, width, height, variant, term);
    return draw(scene, width, height, variant, term);
}

Explanation explain(const Matrix& modelview, int width, int height, const Variant& variant)
{
    const Scene scene = buildScene(modelview, width, height, variant, Term::All);
    Explanation explanation;
    explanation.picture = draw(scene, width, height, variant, Term::All);
    const Vec4& light = scene.lighting.light;
    explanation.lightW = light.w;
    explanation.light = light.w != 0.0 ? Triple{light.x / light.w, light.y / light.w, light.z / light.w}
                                       : Triple{light.x, light.y, light.z};
    // The marker's own pixels show the marker, unless the cone is nearer.
    explanation.marker = place(scene.marker, explanation.picture, 1e-9);
    explanation.triangles = scene.triangles;
    explanation.projection = scene.project;
    for (const auto& corners : scene.triangles) {
        const WindowVertex &a = scene.vertices[corners[0]], &b = scene.vertices[corners[1]],
                           &c = scene.vertices[corners[2]];
        const Vec3 eye = (1.0 / 3.0) * (a.eye + b.eye + c.eye);
        // With two-sided lighting a triangle that shows its back (its corners
        // clockwise on the screen) is lit with the normal reversed.
        const bool back = variant.twoSided && (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0;
        const Vec3 normal = (back ? -1.0 : 1.0) * normalized(a.normal + b.normal + c.normal);
        TriangleCentre centre;
        centre.screen =
            place(toWindow(scene.project, {eye.x, eye.y, eye.z, 1.0}, width, height), explanation.picture, 1e-2);
        centre.position = triple(eye);
        centre.normal = triple(normal);
        centre.terms = terms(lightVertex(eye, normal, scene.lighting));
        centre.gouraud =
            toRgb((1.0 / 3.0) * (back ? a.backColour + b.backColour + c.backColour : a.colour + b.colour + c.colour));
        explanation.centres.push_back(centre);
    }
    for (std::size_t i = 0; i < scene.vertices.size(); ++i) {
        const WindowVertex& v = scene.vertices[i];
        ExplainedVertex vertex;
        vertex.name = scene.names[i];
        // A vertex lies on its own triangles, whose depth at the pixel centre
        // may differ from its own by a few thousandths: only a clearly nearer
        // surface hides it.
        vertex.screen = place(v, explanation.picture, 1e-2);
        vertex.position = triple(v.eye);
        vertex.normal = triple(v.normal);
        vertex.terms = terms(scene.lit[i]);
        if (variant.twoSided)
            vertex.back = terms(scene.litBack[i]);
        for (std::size_t t = 0; t < scene.triangles.size(); ++t) {
            const auto& corners = scene.triangles[t];
            if (std::find(corners.begin(), corners.end(), i) != corners.end())
                vertex.triangles.push_back(static_cast<int>(t));
        }
        explanation.vertices.push_back(vertex);
    }
    return explanation;
}

std::optional<PixelPlace> pixelNextTo(const Explanation& explanation, std::size_t vertex)
{
    const ExplainedVertex& v = explanation.vertices.at(vertex);
    if (v.screen.placement != Placement::Shown)
        return std::nullopt;
    const Picture& picture = explanation.picture;
    std::optional<PixelPlace> best;
    double bestDistance = 30.0;
    for (const int t : v.triangles) {
        const auto& corners = explanation.triangles[static_cast<std::size_t>(t)];
        const ScreenPoint& a = explanation.vertices[corners[0]].screen;
        const ScreenPoint& b = explanation.vertices[corners[1]].screen;
        const ScreenPoint& c = explanation.vertices[corners[2]].screen;
        const double cx = (a.x + b.x + c.x) / 3.0 - v.screen.x, cy = (a.y + b.y + c.y) / 3.0 - v.screen.y;
        const double length = std::sqrt(cx * cx + cy * cy);
        if (length < 1e-9)
            continue;
        for (double d = 1.0; d < std::min(bestDistance, length); d += 0.5) {
            const int x = static_cast<int>(std::floor(v.screen.x + d * cx / length));
            const int y = static_cast<int>(std::floor(v.screen.y + d * cy / length));
            if (x < 1 || y < 1 || x >= picture.image.width() - 1 || y >= picture.image.height() - 1)
                continue;
            if (picture.surfaceAt(x, y) == t && !isEdge(picture, x, y)) {
                best = PixelPlace{x, y};
                bestDistance = d;
                break;
            }
        }
    }
    return best;
}

ScreenPoint toScreen(const Explanation& explanation, const Triple& eye)
{
    const harness::Image& image = explanation.picture.image;
    const WindowVertex v =
        toWindow(explanation.projection, {eye[0], eye[1], eye[2], 1.0}, image.width(), image.height());
    ScreenPoint point;
    point.x = v.x;
    point.y = image.height() - v.y;
    point.placement = v.clipped ? Placement::OutOfView : Placement::Shown;
    return point;
}

bool operator==(const Variant& a, const Variant& b)
{
    return a.normals == b.normals && a.shading == b.shading && a.shininess == b.shininess && a.segments == b.segments
           && a.unitRimNormals == b.unitRimNormals && a.normalize == b.normalize && a.apexNormal == b.apexNormal
           && a.interpolation == b.interpolation && a.lightPosition == b.lightPosition && a.lightW == b.lightW
           && a.lightFixedTo == b.lightFixedTo && a.localViewer == b.localViewer && a.stepBack == b.stepBack
           && a.twoSided == b.twoSided && a.cull == b.cull && a.attenuation == b.attenuation
           && a.spotDirection == b.spotDirection && a.spotCutoff == b.spotCutoff && a.spotExponent == b.spotExponent
           && a.materialAmbient == b.materialAmbient && a.materialDiffuse == b.materialDiffuse
           && a.materialSpecular == b.materialSpecular && a.lightAmbient == b.lightAmbient
           && a.lightDiffuse == b.lightDiffuse && a.lightSpecular == b.lightSpecular
           && a.colorMaterial == b.colorMaterial;
}

bool glCanDraw(const Variant& variant)
{
    return variant.shading != Shading::PerPixel && variant.interpolation == Interpolation::Perspective;
}

} // namespace model
