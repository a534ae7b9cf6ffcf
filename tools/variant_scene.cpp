// litcone's frame with some of its calls changed, so that GL itself draws
// the lesson's variants: linked with litcone's own main routine and view
// module in place of its scene, it makes litcone's calls but those that
// the environment variable LITCONE_VARIANT changes, as NAME=VALUE words
// (the names of litcone-explain's variant options):
//
//   normals=slant             rim normals along the slant, (cos a / 2, 1, sin a / 2)
//   rim-normals=raw           rim normals not divided by their length
//   normalize=on              GL_NORMALIZE
//   apex-normal=per-triangle  separate triangles, each apex with the slant's normal halfway round it
//   shading=flat              GL_FLAT: each triangle in the colour of its last vertex
//   shininess=N, segments=N
//   light-position=X,Y,Z      the light's x, y and z
//   light-w=0                 a directional light along the position's vector
//   light-fixed-to=eye        the light given (and marked) with the turns left out
//   viewer=local              GL_LIGHT_MODEL_LOCAL_VIEWER
//   step-back=modelview       the viewing distance moved from the projection to the modelview matrix
//   two-sided=on              GL_LIGHT_MODEL_TWO_SIDE
//   cull=back|front           GL_CULL_FACE
//   attenuation=K0,K1,K2, spot-direction=X,Y,Z, spot-cutoff=D, spot-exponent=E
//   material-ambient=R,G,B (and -diffuse, -specular), light-ambient=R,G,B (and -diffuse, -specular)
//   color-material=on         GL_COLOR_MATERIAL, which takes the current colour (the marker's red)
//
// Lighting at every pixel and screen-linear interpolation are not among
// them: GL 1.x cannot draw them. Any other word, or a value it cannot read,
// is refused with a message and exit status 2 before anything is drawn.
#include "scene.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "opengl.hpp"

const double PI = std::atan(1.0) * 4.0;

namespace {

struct Colour {
    GLfloat rgba[4];
};

struct Variant {
    bool slant = false;
    bool rawRimNormals = false;
    bool normalize = false;
    bool apexPerTriangle = false;
    bool flat = false;
    GLfloat shininess = 20.0f;
    int segments = 10;
    GLfloat lightPosition[3] = {-0.8f, 0.4f, 0.3f};
    GLfloat lightW = 1.0f;
    bool lightFixedToEye = false;
    bool localViewer = false;
    bool stepBackInModelview = false;
    bool twoSided = false;
    GLenum cull = GL_NONE;
    GLfloat attenuation[3] = {1.0f, 0.0f, 0.0f};
    GLfloat spotDirection[4] = {0.0f, 0.0f, -1.0f, 0.0f};
    GLfloat spotCutoff = 180.0f;
    GLfloat spotExponent = 0.0f;
    Colour materialAmbient{{1.0f, 1.0f, 1.0f, 1.0f}}, materialDiffuse{{1.0f, 1.0f, 1.0f, 1.0f}},
        materialSpecular{{1.0f, 1.0f, 1.0f, 1.0f}};
    Colour lightAmbient{{0.2f, 0.2f, 0.2f, 1.0f}}, lightDiffuse{{1.0f, 1.0f, 0.4f, 1.0f}},
        lightSpecular{{1.0f, 1.0f, 1.0f, 1.0f}};
    bool colorMaterial = false;
};

// A setting that litcone-variant cannot draw: the tool that set it asked
// for something else, so nothing is drawn at all.
[[noreturn]] void refuse(const std::string& word, const char* why)
{
    std::fprintf(stderr, "litcone-variant: %s in LITCONE_VARIANT: \"%s\"\n", why, word.c_str());
    std::exit(2);
}

// A number, the whole of the text.
GLfloat numberOf(const std::string& word, const std::string& text)
{
    std::istringstream in(text);
    GLfloat value = 0;
    if (!(in >> value) || in.peek() != std::char_traits<char>::eof())
        refuse(word, "not a number");
    return value;
}

// Three numbers separated by commas into the first three of the array.
void readThree(const std::string& word, const std::string& text, GLfloat* out)
{
    std::istringstream in(text);
    char first = 0, second = 0;
    if (!(in >> out[0] >> first >> out[1] >> second >> out[2]) || first != ',' || second != ','
        || in.peek() != std::char_traits<char>::eof())
        refuse(word, "not three numbers");
}

// Which of two values the text names.
bool isSecond(const std::string& word, const std::string& text, const char* first, const char* second)
{
    if (text != first && text != second)
        refuse(word, "not a value of its setting");
    return text == second;
}

Variant readVariant()
{
    Variant v;
    const char* setting = std::getenv("LITCONE_VARIANT");
    std::istringstream words(setting ? setting : "");
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            refuse(word, "not NAME=VALUE");
        const std::string name = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        const auto number = [&] { return numberOf(word, value); };
        const auto whole = [&] {
            const GLfloat n = number();
            if (n != std::floor(n))
                refuse(word, "not a whole number");
            return static_cast<int>(n);
        };
        const auto either = [&](const char* first, const char* second) { return isSecond(word, value, first, second); };
        if (name == "normals")
            v.slant = either("45", "slant");
        else if (name == "rim-normals")
            v.rawRimNormals = either("unit", "raw");
        else if (name == "normalize")
            v.normalize = either("off", "on");
        else if (name == "apex-normal")
            v.apexPerTriangle = either("shared", "per-triangle");
        else if (name == "shading")
            v.flat = either("gouraud", "flat");
        else if (name == "shininess")
            v.shininess = number();
        else if (name == "segments")
            v.segments = whole();
        else if (name == "light-position")
            readThree(word, value, v.lightPosition);
        else if (name == "light-w")
            v.lightW = number();
        else if (name == "light-fixed-to")
            v.lightFixedToEye = either("cone", "eye");
        else if (name == "viewer")
            v.localViewer = either("infinite", "local");
        else if (name == "step-back")
            v.stepBackInModelview = either("projection", "modelview");
        else if (name == "two-sided")
            v.twoSided = either("off", "on");
        else if (name == "cull")
            v.cull = value == "none" ? GL_NONE : either("back", "front") ? GL_FRONT : GL_BACK;
        else if (name == "attenuation")
            readThree(word, value, v.attenuation);
        else if (name == "spot-direction")
            readThree(word, value, v.spotDirection);
        else if (name == "spot-cutoff")
            v.spotCutoff = number();
        else if (name == "spot-exponent")
            v.spotExponent = number();
        else if (name == "material-ambient")
            readThree(word, value, v.materialAmbient.rgba);
        else if (name == "material-diffuse")
            readThree(word, value, v.materialDiffuse.rgba);
        else if (name == "material-specular")
            readThree(word, value, v.materialSpecular.rgba);
        else if (name == "light-ambient")
            readThree(word, value, v.lightAmbient.rgba);
        else if (name == "light-diffuse")
            readThree(word, value, v.lightDiffuse.rgba);
        else if (name == "light-specular")
            readThree(word, value, v.lightSpecular.rgba);
        else if (name == "color-material")
            v.colorMaterial = either("off", "on");
        else
            refuse(word, "not a setting of litcone-variant");
    }
    return v;
}

// The setting is read once, at the first frame.
const Variant& variant()
{
    static const Variant v = readVariant();
    return v;
}

void enable(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

// One rim vertex with its normal, as litcone sends it.
void rimVertex(const Variant& v, int i)
{
    const double a = (PI + PI) * i / static_cast<double>(v.segments);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double lean = v.slant ? 0.5 : 1.0;
    double nx = lean * c;
    double ny = 1.0;
    double nz = lean * s;
    if (!v.rawRimNormals) {
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        nx /= length;
        ny /= length;
        nz /= length;
    }
    glNormal3f(static_cast<GLfloat>(nx), static_cast<GLfloat>(ny), static_cast<GLfloat>(nz));
    glVertex3f(static_cast<GLfloat>(c), 0.0f, static_cast<GLfloat>(s));
}

} // namespace

void drawScene()
{
    const Variant& v = variant();
    glShadeModel(v.flat ? GL_FLAT : GL_SMOOTH);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, v.localViewer ? GL_TRUE : GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, v.twoSided ? GL_TRUE : GL_FALSE);
    enable(GL_CULL_FACE, v.cull != GL_NONE);
    if (v.cull != GL_NONE)
        glCullFace(v.cull);
    enable(GL_NORMALIZE, v.normalize);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, v.attenuation[0]);
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, v.attenuation[1]);
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, v.attenuation[2]);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, v.spotCutoff);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, v.spotExponent);
    glLightfv(GL_LIGHT0, GL_AMBIENT, v.lightAmbient.rgba);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, v.lightDiffuse.rgba);
    glLightfv(GL_LIGHT0, GL_SPECULAR, v.lightSpecular.rgba);
    enable(GL_COLOR_MATERIAL, v.colorMaterial);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    if (v.stepBackInModelview) {
        // Undo the projection's step back and take it into the modelview
        // matrix, before the turns: the same picture, but eye space now has
        // its origin at the camera.
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, 2.0f);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        GLfloat turns[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, turns);
        glLoadIdentity();
        glTranslatef(0.0f, 0.0f, -2.0f);
        glMultMatrixf(turns);
    }

    glMatrixMode(GL_MODELVIEW);
    if (v.lightFixedToEye) {
        glPushMatrix();
        glLoadIdentity();
        if (v.stepBackInModelview)
            glTranslatef(0.0f, 0.0f, -2.0f);
    }
    const GLfloat lightPosition[] = {v.lightPosition[0], v.lightPosition[1], v.lightPosition[2], v.lightW};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, v.spotDirection);
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex4fv(lightPosition);
    glEnd();
    glEnable(GL_LIGHTING);
    if (v.lightFixedToEye)
        glPopMatrix();

    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, v.materialDiffuse.rgba);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, v.materialSpecular.rgba);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, v.shininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, v.materialAmbient.rgba);
    const GLfloat emission[] = {0.1f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);

    if (v.apexPerTriangle) {
        glBegin(GL_TRIANGLES);
        for (int i = 0; i < v.segments; ++i) {
            const double a = (PI + PI) * (i + 0.5) / static_cast<double>(v.segments);
            const double nx = 0.5 * std::cos(a), ny = 1.0, nz = 0.5 * std::sin(a);
            const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
            glNormal3f(static_cast<GLfloat>(nx / length), static_cast<GLfloat>(ny / length),
                       static_cast<GLfloat>(nz / length));
            glVertex3f(0.0f, 0.5f, 0.0f);
            rimVertex(v, i);
            rimVertex(v, i + 1);
        }
        glEnd();
    } else {
        glBegin(GL_TRIANGLE_FAN);
        glNormal3f(0.0f, 1.0f, 0.0f);
        glVertex3f(0.0f, 0.5f, 0.0f);
        for (int i = 0; i <= v.segments; ++i)
            rimVertex(v, i);
        glEnd();
    }

    if (v.stepBackInModelview) {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    glMatrixMode(static_cast<GLenum>(mode));
    glutSwapBuffers();
}
