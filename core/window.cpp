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

namespace {

// The window's place on the screen before the switch to full screen, in
// pixels, as GLUT reports it.
struct WindowPlace {
    int x = WINDOW_X, y = WINDOW_Y;
    int width = WINDOW_WIDTH, height = WINDOW_HEIGHT;
};
WindowPlace windowedPlace;
// A switch moves and resizes the window, in an order the window manager
// chooses: the pointer is pulled to the centre again after the first reshape
// that reports another size than the one the switch started from, and after
// the first move, so that the view does not jump by the distance moved.
bool recentreAfterResize = false;
bool recentreAfterMove = false;
int switchedFromWidth = 0, switchedFromHeight = 0;

} // namespace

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
    applyPlayPerspective(width, height, playAspect(width, height));
    g_windowWidth = width;
    g_windowHeight = height;
    if (recentreAfterResize && (width != switchedFromWidth || height != switchedFromHeight)) {
        recentreAfterResize = false;
        recentrePointer();
    }
}

void windowMoved(int, int)
{
    if (recentreAfterMove) {
        recentreAfterMove = false;
        recentrePointer();
    }
}

void toggleFullScreen()
{
    recentreAfterResize = true;
    recentreAfterMove = true;
    switchedFromWidth = g_windowWidth;
    switchedFromHeight = g_windowHeight;
    if (!glutGet(GLUT_FULL_SCREEN)) {
        windowedPlace = WindowPlace{glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y),
                                    glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)};
        glutFullScreenToggle();
        // Without a window manager freeglut sizes the window to the screen
        // itself but may leave it off the screen's corner.
        glutPositionWindow(0, 0);
    } else {
        glutFullScreenToggle();
        glutPositionWindow(windowedPlace.x, windowedPlace.y);
        glutReshapeWindow(windowedPlace.width, windowedPlace.height);
    }
}

void specialKeyDown(int key, int, int)
{
    if (key == GLUT_KEY_F11) {
        toggleFullScreen();
    }
}
