// The game's sleep and the menus' pace: which of GLUT's callbacks runs the
// next step, if any.
#include "shell/scheduler.h"

#include <GL/glut.h>

#include <cstdio>

#include "game/frame_pacing.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "shell/clock.h"

namespace {

bool menuWaiting()
{
    return g_shell.scheduler.menusPaced && g_game.menu->shown;
}

// GLUT runs a timer once, so each call sets the next. The count returns to zero after it is shown,
// so that a title covers one period only.
void showFrameRate(int)
{
    char title[64];
    std::snprintf(title, sizeof title, "Mirevault - %d FPS", g_shell.scheduler.frameCount);
    glutSetWindowTitle(title);
    g_shell.scheduler.frameCount = 0;
    glutTimerFunc(FRAME_RATE_PERIOD_MILLISECONDS, showFrameRate, 0);
}

bool playPaced()
{
    return g_shell.scheduler.playPaced && !g_game.menu->shown && !gameAsleep() &&
           g_shell.scheduler.pacer.sleeping;
}

// A GLUT timer cannot be cancelled once set, so the conditions are tested again when it fires:
// play may have been paused, hidden or left for a menu since. The pending mark goes down first, or
// sleepOrWake could not set the next timer.
void playTick(int)
{
    g_shell.scheduler.playTimerPending = false;
    if (playPaced() && g_shell.scheduler.step) {
        g_shell.scheduler.step();
    } else {
        sleepOrWake();
    }
}

} // namespace

bool gameAsleep()
{
    // A pause under a shown menu does not count as sleep, so that the menu can still step.
    return g_shell.scheduler.windowHidden || (g_game.paused && !g_game.menu->shown);
}

void sleepOrWake()
{
    const bool playTimed = playPaced();
    const bool step = !gameAsleep() && !menuWaiting() && !playTimed;
    // stepping mirrors whether the idle callback is in place, so GLUT is told only when that
    // changes; a null callback takes it away.
    if (step != g_shell.scheduler.stepping) {
        glutIdleFunc(step ? g_shell.scheduler.step : nullptr);
        g_shell.scheduler.stepping = step;
    }
    // One timer at a time: a step a key woke early leaves the paced one due.
    if (playTimed && !g_shell.scheduler.playTimerPending) {
        g_shell.scheduler.playTimerPending = true;
        glutTimerFunc(static_cast<unsigned>(nextStepDelay(g_shell.scheduler.pacer, steadyMilliseconds())),
                      playTick, 0);
    }
}

void wakeForAStep()
{
    if (!g_shell.scheduler.stepping) {
        glutIdleFunc(g_shell.scheduler.step);
        g_shell.scheduler.stepping = true;
    }
}

void paceMenus()
{
    g_shell.scheduler.menusPaced = true;
    sleepOrWake();
}

void countFrame()
{
    if (!g_shell.scheduler.countStarted) {
        g_shell.scheduler.countStarted = true;
        glutTimerFunc(FRAME_RATE_PERIOD_MILLISECONDS, showFrameRate, 0);
    }
    ++g_shell.scheduler.frameCount;
}

void pacePlay()
{
    g_shell.scheduler.playPaced = true;
    sleepOrWake();
}
