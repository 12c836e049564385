// The one game window and the GL state fixed for the whole run.
#include "shell/window.h"

#include <GL/glew.h>
#include <GL/glut.h>
// After GLUT's own header: freeglut's full-screen toggle and GLUT_FULL_SCREEN.
#include <GL/freeglut_ext.h>

#include <cstdio>

#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/key_layout.h"
#include "render/light_material.h"
#include "render/projections.h"
#include "shell/clock.h"
#include "shell/pointer_hold.h"
#include "shell/window_manager.h"

namespace {

// A restore standing at the right size this long counts as done, even if no
// callback said so: the player may have moved the window since.
constexpr int RESTORE_SETTLED_MILLISECONDS = 1000;
// A window manager, or freeglut itself without one, may give the size back
// first and the place of an earlier switch with it, or in a burst of
// switches a size of the full screen: what is wrong is then asked for again,
// a few times at most.
constexpr int RESTORE_PLACE_RETRIES = 3;

// Called on every reshape and move while a restore is pending.
void noteRestoreDone()
{
    FullScreenSwitch& s = g_shell.fullScreen;
    if (!s.restorePending || glutGet(GLUT_FULL_SCREEN)) {
        return;
    }
    const bool sized = glutGet(GLUT_WINDOW_WIDTH) == s.windowedPlace.width &&
                       glutGet(GLUT_WINDOW_HEIGHT) == s.windowedPlace.height;
    const bool placed =
        glutGet(GLUT_WINDOW_X) == s.windowedPlace.x && glutGet(GLUT_WINDOW_Y) == s.windowedPlace.y;
    if (sized && placed) {
        s.restorePending = false;
    } else if (s.restorePlaceRetries < RESTORE_PLACE_RETRIES) {
        // Without a window manager freeglut gives back the size it saved on
        // the way in, which a burst of switches may have taken from the full
        // screen: the windowed size is asked for again as well as the place.
        ++s.restorePlaceRetries;
        if (!sized) {
            glutReshapeWindow(s.windowedPlace.width, s.windowedPlace.height);
        }
        if (!placed) {
            glutPositionWindow(s.windowedPlace.x, s.windowedPlace.y);
        }
    }
}

} // namespace

unsigned int gameWindowDisplayMode()
{
    return GLUT_RGBA | GLUT_DOUBLE;
}

void openGameWindow(int* argc, char** argv)
{
    // The game's own size and place first: glutInit then takes X's usual
    // -geometry WxH+X+Y over them, when the player gives one.
    glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    glutInitWindowPosition(WINDOW_X, WINDOW_Y);
    glutInit(argc, argv);
    glutInitDisplayMode(gameWindowDisplayMode());
    glutCreateWindow(WINDOW_TITLE);
    g_shell.fullScreen.windowManagerTakesIt = windowManagerTakesFullScreen();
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
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, SCENE_AMBIENT.data());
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
    applyPlayPerspective(width, height, playAspect(width, height), g_game.settings);
    g_windowWidth = width;
    g_windowHeight = height;
    noteRestoreDone();
    FullScreenSwitch& s = g_shell.fullScreen;
    if (s.awaitingResize && (width != s.switchedFromWidth || height != s.switchedFromHeight)) {
        s.awaitingResize = false;
    }
    // The centre moved: the pointer's distance from it is no turn.
    g_mouseLook.resync = true;
    glutPostRedisplay();
}

void windowMoved(int, int)
{
    noteRestoreDone();
    g_shell.fullScreen.awaitingMove = false;
    g_mouseLook.resync = true;
}

void pointerToPlay()
{
    glutSetCursor(GLUT_CURSOR_NONE);
    // Wherever the player left the pointer, it is no turn of the view.
    g_mouseLook.resync = true;
}

void pointerToPlayer()
{
    releasePointer();
    glutSetCursor(GLUT_CURSOR_INHERIT);
}

void toggleFullScreen()
{
    g_mouseLook.resync = true;
    g_shell.fullScreen.awaitingResize = true;
    g_shell.fullScreen.awaitingMove = true;
    g_shell.fullScreen.switchedFromWidth = g_windowWidth;
    g_shell.fullScreen.switchedFromHeight = g_windowHeight;
    if (!glutGet(GLUT_FULL_SCREEN)) {
        FullScreenSwitch& s = g_shell.fullScreen;
        const WindowPlace now{glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y), glutGet(GLUT_WINDOW_WIDTH),
                              glutGet(GLUT_WINDOW_HEIGHT)};
        // While a restore is on its way the last windowed place is the one
        // being given back, not what GLUT reports now.
        const bool settled = now.width == s.windowedPlace.width && now.height == s.windowedPlace.height &&
                             elapsedMilliseconds() - s.restoreAskedAt >= RESTORE_SETTLED_MILLISECONDS;
        if (!s.restorePending || settled) {
            s.windowedPlace = now;
        }
        s.restorePending = false;
        glutFullScreenToggle();
        // Without a window manager freeglut sizes the window to the screen
        // itself but may leave it off the screen's corner; and a switch back
        // to the window just before this one may still have freeglut's own
        // restore of the windowed size to run after it, which would shrink
        // the full screen back: the screen's size, what freeglut gives, is
        // asked for too. A window manager sizes a full screen itself.
        glutPositionWindow(0, 0);
        if (!s.windowManagerTakesIt) {
            glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
        }
    } else {
        glutFullScreenToggle();
        glutPositionWindow(g_shell.fullScreen.windowedPlace.x, g_shell.fullScreen.windowedPlace.y);
        glutReshapeWindow(g_shell.fullScreen.windowedPlace.width, g_shell.fullScreen.windowedPlace.height);
        g_shell.fullScreen.restorePending = true;
        g_shell.fullScreen.restorePlaceRetries = 0;
        g_shell.fullScreen.restoreAskedAt = elapsedMilliseconds();
    }
}

// The key layout names the special keys by GLUT's codes.
static_assert(ARROW_LEFT == GLUT_KEY_LEFT && ARROW_UP == GLUT_KEY_UP && ARROW_RIGHT == GLUT_KEY_RIGHT &&
                  ARROW_DOWN == GLUT_KEY_DOWN && KEY_F11 == GLUT_KEY_F11,
              "GLUT's special key codes");

void specialKeyDown(int key, int, int)
{
    if (specialKeyDoes(key, KeyAction::FullScreen)) {
        toggleFullScreen();
    }
}
