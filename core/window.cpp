// The one game window and the GL state fixed for the whole run.
#include "core/window.h"

#include <GL/glew.h>
#include <GL/glut.h>
// After GLUT's own header: freeglut's full-screen toggle and GLUT_FULL_SCREEN.
#include <GL/freeglut_ext.h>

#include <cstdio>

#include "actors/player.h"
#include "core/globals.h"
#include "core/screens/projections.h"

void openGameWindow(int* argc, char** argv)
{
    // Comes before the other GLUT calls and takes argc by pointer, because GLUT removes the
    // options it recognises from the command line.
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    glutInitWindowPosition(WINDOW_X, WINDOW_Y);
    // Creates the GL context as well, which the calls in setFixedGlState need.
    glutCreateWindow(WINDOW_TITLE);
    setFixedGlState();
}

void setFixedGlState()
{
    glEnable(GL_DEPTH_TEST);
    // Brings normals back to unit length after the modelview transform, so that scaled objects are
    // still lit correctly.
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
    applyPlayPerspective(width, height, playAspect(width, height));
    // Kept for toggleFullScreen, which takes these as the size being left.
    g_windowWidth = width;
    g_windowHeight = height;
    // A reshape that still reports the old size does not use up the request: leaving 800 x 600,
    // another 800 x 600 keeps it pending, and the first different size recentres the pointer once.
    if (g_fullScreenSwitch.recentreAfterResize &&
        (width != g_fullScreenSwitch.switchedFromWidth || height != g_fullScreenSwitch.switchedFromHeight)) {
        g_fullScreenSwitch.recentreAfterResize = false;
        recentrePointer();
    }
}

void windowMoved(int, int)
{
    // One move per switch recentres the pointer; later moves of the window leave it alone.
    if (g_fullScreenSwitch.recentreAfterMove) {
        g_fullScreenSwitch.recentreAfterMove = false;
        recentrePointer();
    }
}

void toggleFullScreen()
{
    // Set before the switch is asked for, so that reshape and windowMoved find the requests
    // waiting when GLUT calls them.
    g_fullScreenSwitch.recentreAfterResize = true;
    g_fullScreenSwitch.recentreAfterMove = true;
    g_fullScreenSwitch.switchedFromWidth = g_windowWidth;
    g_fullScreenSwitch.switchedFromHeight = g_windowHeight;
    if (!glutGet(GLUT_FULL_SCREEN)) {
        // Read before the toggle, while GLUT still reports the windowed place; the other branch
        // restores the window from it.
        g_fullScreenSwitch.windowedPlace =
            WindowPlace{glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y), glutGet(GLUT_WINDOW_WIDTH),
                        glutGet(GLUT_WINDOW_HEIGHT)};
        glutFullScreenToggle();
        // Without a window manager freeglut sizes the window to the screen
        // itself but may leave it off the screen's corner.
        glutPositionWindow(0, 0);
    } else {
        glutFullScreenToggle();
        glutPositionWindow(g_fullScreenSwitch.windowedPlace.x, g_fullScreenSwitch.windowedPlace.y);
        glutReshapeWindow(g_fullScreenSwitch.windowedPlace.width, g_fullScreenSwitch.windowedPlace.height);
    }
}

void specialKeyDown(int key, int, int)
{
    if (key == GLUT_KEY_F11) {
        toggleFullScreen();
    }
}
