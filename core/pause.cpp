// The pause and the game's sleep: play held still under the panel, and the
// idle callback taken away whenever a step would change nothing on screen.
#include "core/pause.h"

#include <GL/glut.h>

#include "actors/player.h"
#include "core/clock.h"
#include "core/frame.h"
#include "core/frame_pacing.h"
#include "core/globals.h"
#include "core/keyboard.h"
#include "core/menu.h"
#include "core/rules.h"
#include "core/window.h"
#include "core/window_loss.h"

namespace {

const unsigned char ESCAPE = 27;
const unsigned char SPACE = ' ';

// The window is unmapped (minimised) or wholly under other windows.
bool g_windowHidden = false;
// GLUT's idle callback is in place: the game steps as fast as it can.
bool g_stepping = true;

// A shown menu is a still picture that only keys change: it steps on a
// GLUT timer about 30 times a second instead of as fast as the machine can
// draw it (a key still gets its step at once, see wakeForAStep). Off until
// the game turns it on, so that tests driving idle themselves get no timer
// steps in between.
constexpr unsigned int MENU_STEP_MILLISECONDS = 33;
bool g_menusPaced = false;
bool g_menuTimerPending = false;

bool menuPaced()
{
    return g_menusPaced && g_menu->shown && !gameAsleep();
}

void menuTick(int)
{
    g_menuTimerPending = false;
    // The timer may outlive the menu that asked for it.
    if (menuPaced()) {
        idle();
    } else {
        sleepOrWake();
    }
}

// Play whose swap does not wait for the display (a software rasteriser, a
// driver without swap control) steps on a GLUT timer at the display's rate:
// between steps the process sleeps in GLUT's wait for events, so a key or a
// pointer motion is still taken at once and seen by the very next step.
// Off until the game turns it on, like the menus' pace.
bool g_playPaced = false;
bool g_playTimerPending = false;

bool playPaced()
{
    return g_playPaced && !g_menu->shown && !gameAsleep() && g_framePacer.sleeping;
}

void playTick(int)
{
    g_playTimerPending = false;
    if (playPaced()) {
        idle();
    } else {
        sleepOrWake();
    }
}

// Puts the idle callback back for at least one step; a game still asleep
// after that step takes it away again.
void wakeForAStep()
{
    if (!g_stepping) {
        glutIdleFunc(idle);
        g_stepping = true;
    }
}

} // namespace

void pausePlay()
{
    g_paused = true;
    // The pointer is the player's again while the game waits.
    glutSetCursor(GLUT_CURSOR_LEFT_ARROW);
    glutPostRedisplay();
}

void pausedStep()
{
    // p leaves the round for the title menu, where Quitter ends the game;
    // the round is dropped, and the next Jouer deals a new one.
    if (keyPressed('p') || keyPressed('P')) {
        g_paused = false;
        g_menu->shown = true;
        g_menu->screen = SCREEN_PLAY;
        glutSetCursor(GLUT_CURSOR_NONE);
        recentrePointer();
        glutPostRedisplay();
        return;
    }
    if (keyPressed(ESCAPE) || keyPressed(SPACE)) {
        g_paused = false;
        // Back to mouse look, from the middle of the window so that the
        // view does not jump by wherever the pointer was left.
        glutSetCursor(GLUT_CURSOR_NONE);
        recentrePointer();
        restartFrameRateCount();
        glutPostRedisplay();
    }
}

bool gameAsleep()
{
    return g_windowHidden || (g_paused && !g_menu->shown);
}

void sleepOrWake()
{
    const bool menuTimed = menuPaced();
    const bool playTimed = playPaced();
    const bool step = !gameAsleep() && !menuTimed && !playTimed;
    if (step != g_stepping) {
        glutIdleFunc(step ? idle : nullptr);
        g_stepping = step;
    }
    if (menuTimed && !g_menuTimerPending) {
        g_menuTimerPending = true;
        glutTimerFunc(MENU_STEP_MILLISECONDS, menuTick, 0);
    }
    // One timer at a time: a step a key woke early leaves the paced one due.
    if (playTimed && !g_playTimerPending) {
        g_playTimerPending = true;
        glutTimerFunc(static_cast<unsigned>(nextStepDelay(g_framePacer, steadyMilliseconds())), playTick, 0);
    }
}

void paceMenus()
{
    g_menusPaced = true;
    sleepOrWake();
}

void pacePlay()
{
    g_playPaced = true;
    sleepOrWake();
}

void windowStatus(int state)
{
    // The server unmaps a shown window that another program destroys: the
    // game ends with its window.
    if (state == GLUT_HIDDEN) {
        endIfWindowGone();
    }
    watchUnmappedWindow(state == GLUT_HIDDEN);
    const bool hidden = state == GLUT_HIDDEN || state == GLUT_FULLY_COVERED;
    if (hidden == g_windowHidden) {
        return;
    }
    g_windowHidden = hidden;
    if (hidden && !g_menu->shown && !g_paused) {
        pausePlay();
    }
    if (!hidden) {
        restartFrameRateCount();
        glutPostRedisplay();
    }
    sleepOrWake();
}

void keyDownWaking(unsigned char key, int x, int y)
{
    keyboardDown(key, x, y);
    wakeForAStep();
}

void keyUpWaking(unsigned char key, int x, int y)
{
    // A release must be seen too, or the next press of the key would not
    // read as new.
    keyboardUp(key, x, y);
    wakeForAStep();
}

void specialDownWaking(int key, int x, int y)
{
    specialKeyDown(key, x, y);
    specialDown(key);
    wakeForAStep();
}

void specialUpWaking(int key, int, int)
{
    specialUp(key);
    wakeForAStep();
}
