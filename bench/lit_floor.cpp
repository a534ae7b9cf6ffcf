// The lit floor: the floor with all of litcone's lighting and material
// state, set where litcone sets it, and the same two kinds of drawing (an
// unlit point, a lit triangle fan with normals) but of no area, so that no
// pixel is drawn. The renderer still builds and runs its fixed-function
// lighting for them; what this costs beyond the floor is the platform's own
// price of lighting, and what litcone costs beyond it is its picture.
#include "opengl.hpp"

namespace {

void setStateAndPresent()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat lightPosition[] = {-0.8f, 0.4f, 0.3f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 20.0f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    const GLfloat emission[] = {0.1f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);

    // The marker's kind of drawing, outside the view volume.
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex3f(0.0f, 0.0f, 10.0f);
    glEnd();
    glEnable(GL_LIGHTING);

    // The cone's kind of drawing, collapsed onto one point.
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < 3; ++i) {
        glNormal3f(0.0f, 1.0f, 0.0f);
        glVertex3f(0.0f, 0.5f, 0.0f);
    }
    glEnd();
    glutSwapBuffers();
}

void redraw(int, int, int)
{
    glutPostRedisplay();
}

} // namespace

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitWindowPosition(30, 30);
    glutInitWindowSize(800, 600);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutCreateWindow("litcone lit floor");
    glutDisplayFunc(setStateAndPresent);
    glutSpecialFunc(redraw);

    glEnable(GL_DEPTH_TEST);
    glPointSize(4.0f);
    glEnable(GL_LIGHTING);
    const GLfloat globalAmbient[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, globalAmbient);
    glEnable(GL_LIGHT0);
    const GLfloat lightDiffuse[] = {1.0f, 1.0f, 0.4f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
    const GLfloat lightSpecular[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_SPECULAR, lightSpecular);
    const GLfloat lightAmbient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);

    glutMainLoop();
    return 0;
}
