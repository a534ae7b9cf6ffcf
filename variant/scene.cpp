// litcone's frame with some of its calls changed, so that GL itself draws
// the lesson's variants: linked with litcone's own main routine and view
// module in place of its scene, it makes litcone's calls but those that
// the environment variable LITCONE_VARIANT changes, as NAME=VALUE words.
// The names and values are the variant options of the tools (litcone-explain
// --help lists them), read by the same table: light-w=0, two-sided=on,
// scale=1,2,1, ...
//
// Lighting at every pixel, screen-linear interpolation and Phong's own
// highlight are not among them: GL 1.x cannot draw them. Any other word, a
// value the table refuses, or one of those three, is refused with a message
// and exit status 2 before anything is drawn.
//
// LITCONE_PERSPECTIVE_HINT (fastest, nicest or dont-care) sets
// glHint(GL_PERSPECTIVE_CORRECTION_HINT, ...), which GL leaves at
// GL_DONT_CARE: not a variant of the scene, only a request that a renderer
// may ignore, so that a test can see what the renderer does with it.
#include "scene.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "opengl.hpp"
#include "options/variant_options.hpp"
#include "texts/texts.hpp"

const double PI = std::atan(1.0) * 4.0;

namespace {

// A setting that litcone-variant cannot draw: the tool that set it asked
// for something else, so nothing is drawn at all.
[[noreturn]] void refuse(const texts::Message& why, const char* variable = "LITCONE_VARIANT")
{
    std::fprintf(stderr, "litcone-variant: %s\n", texts::Message("setting.refused", {why, variable}).english().c_str());
    std::exit(2);
}

model::Variant readVariant()
{
    const char* setting = std::getenv("LITCONE_VARIANT");
    model::Variant v;
    try {
        v = options::variantOfSetting(setting ? setting : "");
    } catch (const texts::Refusal& error) {
        refuse(error.message());
    }
    if (!model::glCanDraw(v))
        refuse(texts::Message("setting.cannot-draw", {setting}));
    return v;
}

// The setting, read and checked as the program starts, before it opens the
// display: a bad one is refused at once, whether or not there is a display.
const model::Variant kVariant = readVariant();

const model::Variant& variant()
{
    return kVariant;
}

// The perspective-correction hint asked for, read and checked with the
// setting as the program starts: a bad one is refused before the window
// opens, never after it has been drawn.
GLenum readPerspectiveHint()
{
    const char* setting = std::getenv("LITCONE_PERSPECTIVE_HINT");
    const std::string name = setting ? setting : "dont-care";
    if (name == "fastest")
        return GL_FASTEST;
    if (name == "nicest")
        return GL_NICEST;
    if (name != "dont-care")
        refuse(texts::Message("setting.not-a-hint", {name}), "LITCONE_PERSPECTIVE_HINT");
    return GL_DONT_CARE;
}

const GLenum kPerspectiveHint = readPerspectiveHint();

void enable(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

// Three doubles as GL's four floats, with the fourth given.
struct Four {
    GLfloat v[4];
};

Four four(const model::Triple& t, GLfloat w)
{
    return {{static_cast<GLfloat>(t[0]), static_cast<GLfloat>(t[1]), static_cast<GLfloat>(t[2]), w}};
}

// One rim vertex with its normal, as litcone sends it.
void rimVertex(const model::Variant& v, int i)
{
    const double a = (PI + PI) * i / static_cast<double>(v.segments);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double lean = v.normals == model::Normals::Slant ? 0.5 : 1.0;
    double nx = lean * c;
    double ny = 1.0;
    double nz = lean * s;
    if (v.unitRimNormals) {
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        nx /= length;
        ny /= length;
        nz /= length;
    }
    glNormal3f(static_cast<GLfloat>(nx), static_cast<GLfloat>(ny), static_cast<GLfloat>(nz));
    glVertex3f(static_cast<GLfloat>(c), 0.0f, static_cast<GLfloat>(s));
}

// A light's marker: the red point, not lit itself.
void marker(const Four& position)
{
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex4fv(position.v);
    glEnd();
    glEnable(GL_LIGHTING);
}

}  // namespace

void drawScene()
{
    const model::Variant& v = variant();
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, kPerspectiveHint);
    glShadeModel(v.shading == model::Shading::Flat ? GL_FLAT : GL_SMOOTH);
    const Four sceneAmbient = four(v.sceneAmbient, 1.0f);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient.v);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, v.separateSpecular ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, v.localViewer ? GL_TRUE : GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, v.twoSided ? GL_TRUE : GL_FALSE);
    glFrontFace(v.frontFace == model::FrontFace::Clockwise ? GL_CW : GL_CCW);
    enable(GL_CULL_FACE, v.cull != model::Cull::Off);
    if (v.cull != model::Cull::Off)
        glCullFace(v.cull == model::Cull::Front ? GL_FRONT : GL_BACK);
    enable(GL_NORMALIZE, v.normalLength == model::NormalLength::Normalize);
    enable(GL_RESCALE_NORMAL, v.normalLength == model::NormalLength::Rescale);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, static_cast<GLfloat>(v.attenuation[0]));
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, static_cast<GLfloat>(v.attenuation[1]));
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, static_cast<GLfloat>(v.attenuation[2]));
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, static_cast<GLfloat>(v.spotCutoff));
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, static_cast<GLfloat>(v.spotExponent));
    const Four lightAmbient = four(v.lightAmbient, 1.0f), lightDiffuse = four(v.lightDiffuse, 1.0f),
               lightSpecular = four(v.lightSpecular, 1.0f);
    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient.v);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse.v);
    glLightfv(GL_LIGHT0, GL_SPECULAR, lightSpecular.v);
    // GL_LIGHT1 starts black in every colour; it gets its diffuse and
    // specular colour and keeps the black ambient.
    enable(GL_LIGHT1, v.secondLight);
    const Four secondColour = four(v.secondLightColour, 1.0f);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, secondColour.v);
    glLightfv(GL_LIGHT1, GL_SPECULAR, secondColour.v);
    enable(GL_COLOR_MATERIAL, v.colorMaterial);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    const bool stepBackInModelview = v.stepBack == model::StepBack::Modelview;
    if (stepBackInModelview) {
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
    glPushMatrix();
    const bool fixedToEye = v.lightFixedTo == model::LightFixedTo::Eye;
    if (fixedToEye) {
        glPushMatrix();
        glLoadIdentity();
        if (stepBackInModelview)
            glTranslatef(0.0f, 0.0f, -2.0f);
    }
    const Four lightPosition = four(v.lightPosition, static_cast<GLfloat>(v.lightW));
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition.v);
    const Four spotDirection = four(v.spotDirection, 0.0f);
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spotDirection.v);
    marker(lightPosition);
    if (fixedToEye)
        glPopMatrix();
    if (v.secondLight) {
        const Four secondPosition = four(v.secondLightPosition, 1.0f);
        glLightfv(GL_LIGHT1, GL_POSITION, secondPosition.v);
        marker(secondPosition);
    }

    const Four materialDiffuse = four(v.materialDiffuse, 1.0f), materialSpecular = four(v.materialSpecular, 1.0f),
               materialAmbient = four(v.materialAmbient, 1.0f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, materialDiffuse.v);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, materialSpecular.v);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLfloat>(v.shininess));
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, materialAmbient.v);
    const GLfloat emission[] = {0.1f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);

    // The scale comes after the lights, so that it changes the cone alone.
    glScalef(static_cast<GLfloat>(v.scale[0]), static_cast<GLfloat>(v.scale[1]), static_cast<GLfloat>(v.scale[2]));
    if (v.apexNormal == model::ApexNormal::PerTriangle) {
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
    glPopMatrix();

    if (stepBackInModelview) {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    glMatrixMode(static_cast<GLenum>(mode));
    glutSwapBuffers();
}
