#include "view.hpp"

#include "opengl.hpp"

void reshapeView(int width, int height)
{
    glViewport(0, 0, width, height);

    // The aspect ratio follows the window, so a wider window shows more of
    // the scene instead of stretching the cone. A window shrunk to no height
    // has no ratio; it gets 1.0 rather than a division by zero.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double aspect = height == 0 ? 1.0 : static_cast<double>(width) / static_cast<double>(height);
    gluPerspective(60.0, aspect, 1.0, 3.0);

    // The step back from the scene lives in the projection, so that the
    // modelview matrix holds nothing but the arrow-key turns. It puts the
    // scene's centre at depth 2, midway between the near and far planes;
    // everything in it lies within 1 of that centre and stays in view in
    // any rotation. GL lights in the space after the modelview matrix,
    // which is therefore centred on the cone, not on the camera: right for
    // the infinite viewer that litcone keeps, wrong for a local one.
    glTranslatef(0.0f, 0.0f, -2.0f);
}

void turnByArrowKey(int key, int, int)
{
    // Each turn is applied after all earlier ones (R * M, not M * R), so it
    // is about the viewer's fixed axes, never about the cone's own turned
    // axes: left and right always spin the scene about the screen's
    // vertical, up and down about its horizontal.
    glMatrixMode(GL_MODELVIEW);
    GLfloat turnsSoFar[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, turnsSoFar);
    glLoadIdentity();
    switch (key) {
    case GLUT_KEY_LEFT:
        glRotatef(-2.0f, 0.0f, 1.0f, 0.0f);
        break;
    case GLUT_KEY_UP:
        glRotatef(-2.0f, 1.0f, 0.0f, 0.0f);
        break;
    case GLUT_KEY_RIGHT:
        glRotatef(2.0f, 0.0f, 1.0f, 0.0f);
        break;
    case GLUT_KEY_DOWN:
        glRotatef(2.0f, 1.0f, 0.0f, 0.0f);
        break;
    default:
        break;
    }
    glMultMatrixf(turnsSoFar);
    glutPostRedisplay();
}
