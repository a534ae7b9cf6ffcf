// litcone's frame with one thing changed, for proving the model's variants
// against real GL: linked with litcone's own main routine and view module
// in place of its scene, it makes litcone's calls but one, chosen by the
// environment variable LITCONE_VARIANT:
//
//   normals=slant    the rim normals along the slant, (cos a / 2, 1, sin a / 2)
//   shading=flat     GL_FLAT: each triangle in the colour of its last vertex
//   shininess=N      another specular exponent
//   segments=N       N rim segments instead of 10
//
// Lighting at every pixel is not among them: GL 1.x cannot draw it.
#include "scene.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "opengl.hpp"

const double PI = std::atan(1.0) * 4.0;

namespace {

struct Variant {
    bool slant = false;
    bool flat = false;
    float shininess = 20.0f;
    int segments = 10;
};

Variant variant()
{
    Variant v;
    const char* text = std::getenv("LITCONE_VARIANT");
    const std::string chosen = text ? text : "";
    const auto value = [&](const std::string& name) { return std::stoi(chosen.substr(name.size() + 1)); };
    if (chosen == "normals=slant")
        v.slant = true;
    else if (chosen == "shading=flat")
        v.flat = true;
    else if (chosen.rfind("shininess=", 0) == 0)
        v.shininess = static_cast<float>(value("shininess"));
    else if (chosen.rfind("segments=", 0) == 0)
        v.segments = value("segments");
    return v;
}

} // namespace

void drawScene()
{
    const Variant v = variant();
    glShadeModel(v.flat ? GL_FLAT : GL_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const GLfloat lightPosition[] = {-0.8f, 0.4f, 0.3f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex4fv(lightPosition);
    glEnd();
    glEnable(GL_LIGHTING);

    const GLfloat diffuse[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    const GLfloat specular[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, v.shininess);
    const GLfloat ambient[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    const GLfloat emission[] = {0.1f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);

    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, 0.5f, 0.0f);
    const double lean = v.slant ? 0.5 : 1.0;
    for (int i = 0; i <= v.segments; ++i) {
        const double a = (PI + PI) * i / static_cast<double>(v.segments);
        const double c = std::cos(a);
        const double s = std::sin(a);
        double nx = lean * c;
        double ny = 1.0;
        double nz = lean * s;
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        nx /= length;
        ny /= length;
        nz /= length;
        glNormal3f(static_cast<GLfloat>(nx), static_cast<GLfloat>(ny), static_cast<GLfloat>(nz));
        glVertex3f(static_cast<GLfloat>(c), 0.0f, static_cast<GLfloat>(s));
    }
    glEnd();

    glutSwapBuffers();
}
