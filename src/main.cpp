/*
 * litcone: Normalen, Phong-Glanz, Gouraud-Interpolation
 *
 * The open side of a cone, lit by one positional light with the OpenGL 1.x
 * fixed-function pipeline. It shows three notions at once:
 *
 *   Normalen                  every vertex carries its own normal, and the
 *                             lighting follows those normals: the rim's lean
 *                             45 degrees, flatter than the cone's slant;
 *   Phong-Glanz               a white specular highlight of shininess 20 (GL's
 *                             Blinn-Phong term, with the halfway vector) on
 *                             top of the pale yellow diffuse light;
 *   Gouraud-Interpolation     the colours are computed at the 12 vertices and
 *                             interpolated across each of the 10 triangles.
 *
 * The red point marks the light. The light is fixed to the cone and turns
 * with it, so the diffuse shading stays in place; the viewer stays where it
 * is, so the specular term changes as the scene turns. Only rim vertices 4
 * and 5 ever face the light, and a vertex that does not gets no highlight:
 * turning right, the highlight flares up at rim vertex 4 and fades, then
 * later flares up at rim vertex 5. Lit only at the vertices, it cannot move
 * between them.
 *
 * Keys:
 *   Left / Right    turn the scene by 2 degrees about the screen's vertical axis
 *   Up / Down       turn the scene by 2 degrees about the screen's horizontal axis
 *
 * Turns accumulate; close the window to quit.
 */

#include "opengl.hpp"
#include "scene.hpp"
#include "view.hpp"

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitWindowPosition(30, 30);
    glutInitWindowSize(800, 600);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutCreateWindow("Normalen, Phong-Glanz, Gouraud-Interpolation");

    glutDisplayFunc(drawScene);
    glutReshapeFunc(reshapeView);
    glutSpecialFunc(turnByArrowKey);

    // The state below holds for the whole run; the frame itself sets only the
    // light's position and the material.
    glEnable(GL_DEPTH_TEST);
    glPointSize(4.0f);

    // No global ambient light: the only ambient term is light 0's own grey.
    // Light 0 is pale yellow where it falls diffusely and white in its
    // highlight. Everything else keeps GL's initial value: smooth (Gouraud)
    // shading, one-sided lighting with an infinite viewer, no attenuation.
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
