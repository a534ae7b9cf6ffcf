#include "scene.hpp"

#include <cmath>

#include "opengl.hpp"

const double PI = std::atan(1.0) * 4.0;

void drawScene()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A positional light (w = 1) to the left of the cone, above its rim and
    // nearer the viewer. GL takes the position through the modelview matrix,
    // which holds every arrow-key turn so far: the light turns with the cone,
    // so each vertex's n.L, and with it the diffuse shading, stays put on the
    // surface. The specular term also depends on the fixed viewer and rises
    // and falls with the turns, but only at the two rim vertices that face
    // the light.
    const GLfloat lightPosition[] = {-0.8f, 0.4f, 0.3f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);

    // The red point that marks the light is not lit itself. It is depth
    // tested like the cone, so the surface hides it whenever the light is
    // behind it.
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex4fv(lightPosition);
    glEnd();
    glEnable(GL_LIGHTING);

    // A white surface, so the picture shows the light's own colours: pale
    // yellow where it falls diffusely, white in the highlight of shininess 20
    // (GL's Blinn-Phong term, with the halfway vector). The faint red
    // emission keeps even the unlit parts visible.
    const GLfloat diffuse[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    const GLfloat specular[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 20.0f);
    const GLfloat ambient[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    const GLfloat emission[] = {0.1f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);

    // The open side of a cone of height 0.5 over the unit circle, as one fan
    // of 10 triangles around the apex; the last rim vertex repeats the first
    // and closes the fan.
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, 0.5f, 0.0f);
    for (int i = 0; i <= 10; ++i) {
        const double a = (PI + PI) * i / 10.0;
        const double c = std::cos(a);
        const double s = std::sin(a);

        // The rim normals stand 45 degrees above the horizontal, not along
        // the slant's own normal (which stands about 63 degrees above it for
        // this height and radius): the lighting shows the normals it is given,
        // not the geometry. GL lights each vertex with its own normal and
        // interpolates the colours across each triangle (Gouraud shading).
        double nx = c;
        double ny = 1.0;
        double nz = s;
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
