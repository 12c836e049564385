// The one game window and the GL state fixed for the whole run.
#include "core/window.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <GL/glut.h>

#include <cstdio>

#include "core/globals.h"

void openGameWindow(int* argc, char** argv)
{
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    glutInitWindowPosition(WINDOW_X, WINDOW_Y);
    glutCreateWindow(WINDOW_TITLE);
    setFixedGlState();
}

void setFixedGlState()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    glFrontFace(GL_CCW);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_CULL_FACE);
}

void setLightModel()
{
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}

void initGlew()
{
    const GLenum result = glewInit();
    if (result != GLEW_OK) {
        std::fprintf(stderr, "GLEW ERROR %u\n", static_cast<unsigned>(result));
    }
}

void reshape(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A window minimised to no height must not give an infinite aspect.
    const double aspect = height > 0 ? static_cast<double>(width) / height : 1.0;
    gluPerspective(50.0, aspect, 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    g_windowWidth = width;
    g_windowHeight = height;
}
