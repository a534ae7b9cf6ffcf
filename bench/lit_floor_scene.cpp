// The lit floor's frame: linked with litcone's own main routine and view
// module in place of its scene, so that the window, the callbacks and all
// the fixed lighting state are litcone's. Each frame sets the light and the
// material as litcone's does and draws the same two kinds of primitive (an
// unlit point, a lit triangle fan with normals), but with no area: the
// renderer builds and runs its fixed-function lighting and draws no pixel.
// What this costs beyond the floor is the platform's own price of lighting;
// what litcone costs beyond it is its picture.
#include "scene.hpp"

#include <initializer_list>

#include "opengl.hpp"

void drawScene()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat lightPosition[] = {-0.8f, 0.4f, 0.3f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);

    // A point behind the viewer, which clipping removes.
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex3f(0.0f, 0.0f, 10.0f);
    glEnd();
    glEnable(GL_LIGHTING);

    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat faintRed[] = {0.1f, 0.0f, 0.0f, 1.0f};
    for (const GLenum colour : {GL_DIFFUSE, GL_SPECULAR, GL_AMBIENT})
        glMaterialfv(GL_FRONT_AND_BACK, colour, white);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 20.0f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, faintRed);

    // A fan collapsed onto the apex.
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < 3; ++i) {
        glNormal3f(0.0f, 1.0f, 0.0f);
        glVertex3f(0.0f, 0.5f, 0.0f);
    }
    glEnd();

    glutSwapBuffers();
}
