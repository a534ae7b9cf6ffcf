// The floor: the least that any program with litcone's window can do. The
// same window (place, size, display mode), a frame that is only cleared and
// presented, and special keys that only ask for a redraw.
#include "opengl.hpp"

namespace {

void clearAndPresent()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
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
    glutCreateWindow("litcone floor");
    glutDisplayFunc(clearAndPresent);
    glutSpecialFunc(redraw);
    glutMainLoop();
    return 0;
}
