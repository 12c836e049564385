// The warm-up while the title is first shown: a GLUT timer runs one step at
// a time, so that keys are still taken between steps.
#include "shell/warm_up.h"

#include <GL/glew.h>
#include <GL/glut.h>

#include <iostream>
#include <sstream>
#include <string>

#include "game/globals.h"
#include "render/frame.h"
#include "shell/clock.h"
#include "shell/new_game.h"
#include "shell/startup_rest.h"
#include "shell/window.h"

namespace {

enum class WarmUp { OFF, ARMED, PICTURES, PROGRAMS, DEAL, UNSEEN_FRAME, DONE };

WarmUp g_warmUp = WarmUp::OFF;
bool g_timerPending = false;
// When the player last pressed or released a key (steady msec), and how
// long the title must then stay quiet before the next step: a step holds
// the game for up to a few hundred msec, which keys and a switch of the
// window should not wait for.
double g_lastInput = -1e9;
constexpr double QUIET_MILLISECONDS = 300.0;
constexpr unsigned int RETRY_MILLISECONDS = 100;

bool titleQuiet()
{
    const FullScreenSwitch& s = g_fullScreenSwitch;
    return steadyMilliseconds() - g_lastInput >= QUIET_MILLISECONDS && !s.restorePending &&
           !s.awaitingResize && !s.awaitingMove;
}
// The first game has been dealt ahead and not taken yet, and what its deal
// said on the console (a picture or the model that failed, the model's
// bounds): told when the game is taken, as if it were dealt then, and never
// if the player leaves without playing.
bool g_gameDealtAhead = false;
std::string g_heldConsole;

void warmUpTick(int)
{
    g_timerPending = false;
    if (!titleQuiet()) {
        g_timerPending = true;
        glutTimerFunc(RETRY_MILLISECONDS, warmUpTick, 0);
        return;
    }
    if (warmUpStep()) {
        g_timerPending = true;
        glutTimerFunc(0, warmUpTick, 0);
    }
}

} // namespace

void armWarmUp()
{
    g_warmUp = WarmUp::ARMED;
}

void noteInput()
{
    g_lastInput = steadyMilliseconds();
}

void noteTitleShown()
{
    if (g_warmUp == WarmUp::ARMED) {
        g_warmUp = WarmUp::PICTURES;
    }
    if (g_warmUp != WarmUp::OFF && g_warmUp != WarmUp::ARMED && g_warmUp != WarmUp::DONE && !g_timerPending) {
        g_timerPending = true;
        glutTimerFunc(0, warmUpTick, 0);
    }
}

bool warmUpStep()
{
    switch (g_warmUp) {
    case WarmUp::PICTURES:
        loadOtherPicturesOfStartUp();
        g_warmUp = WarmUp::PROGRAMS;
        return true;
    case WarmUp::PROGRAMS:
        finishStartUp();
        g_warmUp = WarmUp::DEAL;
        return true;
    case WarmUp::DEAL: {
        std::ostringstream held;
        std::streambuf* const console = std::cout.rdbuf(held.rdbuf());
        startNewGame();
        std::cout.rdbuf(console);
        g_heldConsole = held.str();
        g_gameDealtAhead = true;
        g_warmUp = WarmUp::UNSEEN_FRAME;
        return true;
    }
    case WarmUp::UNSEEN_FRAME:
        // Only while the game dealt ahead is still the next one: a key may
        // have taken it (and the first play frame built the same) meanwhile.
        if (g_gameDealtAhead) {
            // What it reports (a picture missing) is the game's to tell too.
            std::ostringstream held;
            std::streambuf* const console = std::cout.rdbuf(held.rdbuf());
            drawUnseenPlayFrame();
            std::cout.rdbuf(console);
            g_heldConsole += held.str();
            // The still title is drawn once more over the unseen frame's
            // state, in the window as it is now.
            glutPostRedisplay();
        }
        g_warmUp = WarmUp::DONE;
        return false;
    default:
        return false;
    }
}

void finishWarmUp()
{
    finishStartUp();
    if (g_warmUp != WarmUp::OFF && g_warmUp != WarmUp::DONE && g_warmUp != WarmUp::UNSEEN_FRAME) {
        g_warmUp = WarmUp::UNSEEN_FRAME;
    }
}

void dealNextGame()
{
    finishWarmUp();
    if (g_gameDealtAhead) {
        g_gameDealtAhead = false;
        std::cout << g_heldConsole << std::flush;
        g_heldConsole.clear();
        return;
    }
    startNewGame();
}
