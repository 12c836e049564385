// The warm-up while the title is first shown: a GLUT timer runs one step at
// a time, so that keys are still taken between steps.
#include "shell/warm_up.h"

#include <GL/glew.h>
#include <GL/glut.h>

#include <iostream>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/globals.h"
#include "game/step_game.h"
#include "render/frame.h"
#include "render/menu_pictures.h"
#include "render/renderer.h"
#include "shell/clock.h"
#include "shell/game_sound.h"
#include "shell/new_game.h"
#include "shell/shell_state.h"
#include "shell/startup_rest.h"
#include "shell/window.h"

namespace {

// How long the title must stay quiet after the player last pressed or
// released a key before the next step: a step holds the game for up to a
// few hundred msec, which keys and a switch of the window should not wait
// for.
constexpr double QUIET_MILLISECONDS = 300.0;
constexpr unsigned int RETRY_MILLISECONDS = 100;

bool titleQuiet()
{
    const FullScreenSwitch& s = g_shell.fullScreen;
    return steadyMilliseconds() - g_shell.warmUp.lastInput >= QUIET_MILLISECONDS && !s.restorePending &&
           !s.awaitingResize && !s.awaitingMove;
}

void warmUpTick(int)
{
    g_shell.warmUp.timerPending = false;
    if (!titleQuiet()) {
        g_shell.warmUp.timerPending = true;
        glutTimerFunc(RETRY_MILLISECONDS, warmUpTick, 0);
        return;
    }
    if (warmUpStep()) {
        g_shell.warmUp.timerPending = true;
        glutTimerFunc(0, warmUpTick, 0);
    }
}

// Opens the sound device once the first title frame is on the screen,
// without waiting for a quiet title: the menu's own sounds need it.
void soundTick(int)
{
    startSoundIfWaiting();
}

} // namespace

void openSoundOnceTitleShown()
{
    g_shell.warmUp.soundWaiting = true;
}

void startSoundIfWaiting()
{
    if (g_shell.warmUp.soundWaiting) {
        g_shell.warmUp.soundWaiting = false;
        startSound();
    }
}

void armWarmUp()
{
    g_shell.warmUp.stage = WarmUpStage::ARMED;
}

void noteInput()
{
    g_shell.warmUp.lastInput = steadyMilliseconds();
}

void noteTitleShown()
{
    if (g_shell.warmUp.soundWaiting) {
        glutTimerFunc(0, soundTick, 0);
    }
    if (g_shell.warmUp.stage == WarmUpStage::ARMED) {
        g_shell.warmUp.stage = WarmUpStage::PICTURES;
    }
    if (g_shell.warmUp.stage != WarmUpStage::OFF && g_shell.warmUp.stage != WarmUpStage::ARMED &&
        g_shell.warmUp.stage != WarmUpStage::DONE && !g_shell.warmUp.timerPending) {
        g_shell.warmUp.timerPending = true;
        glutTimerFunc(0, warmUpTick, 0);
    }
}

bool warmUpStep()
{
    switch (g_shell.warmUp.stage) {
    case WarmUpStage::PICTURES:
        loadOtherPicturesOfStartUp();
        g_shell.warmUp.stage = WarmUpStage::PROGRAMS;
        return true;
    case WarmUpStage::PROGRAMS:
        finishStartUp();
        g_shell.warmUp.stage = WarmUpStage::DEAL;
        return true;
    case WarmUpStage::DEAL: {
        // What loading and dealing say (the model's bounds) waits for the
        // player to take the game.
        std::ostringstream held;
        std::streambuf* const console = std::cout.rdbuf(held.rdbuf());
        loadWhatGamesNeed();
        Commands ahead;
        ahead.dealAhead = true;
        if (stepGame(g_game, ahead, 0).gameDealt) {
            buildDealtGameLists();
        }
        std::cout.rdbuf(console);
        g_shell.warmUp.heldConsole += held.str();
        g_shell.warmUp.stage = WarmUpStage::UNSEEN_FRAME;
        return true;
    }
    case WarmUpStage::UNSEEN_FRAME:
        // Only while the game dealt ahead is still the next one: a key may
        // have taken it (and the first play frame built the same) meanwhile.
        if (g_game.dealtAhead) {
            // What it reports (a picture missing) is the game's to tell too.
            std::ostringstream held;
            std::streambuf* const console = std::cout.rdbuf(held.rdbuf());
            drawUnseenPlayFrame(g_game, FrameView{g_windowWidth, g_windowHeight}, g_render);
            std::cout.rdbuf(console);
            g_shell.warmUp.heldConsole += held.str();
            // The still title is drawn once more over the unseen frame's
            // state, in the window as it is now.
            glutPostRedisplay();
        }
        if (g_render.resources.menu.loadSharpAhead) {
            g_shell.warmUp.stage = WarmUpStage::SHARP_PICTURES;
            return true;
        }
        g_shell.warmUp.stage = WarmUpStage::DONE;
        return false;
    case WarmUpStage::SHARP_PICTURES:
        // Last, once play is ready: one 1600 x 1200 picture a step, the
        // title's first, so that a switch to full screen finds them there.
        // Only while a menu is shown; in play they wait to be shown.
        if (!g_game.menu || !g_game.menu->shown || !loadNextSharpPicture(g_render.resources.menu)) {
            g_shell.warmUp.stage = WarmUpStage::DONE;
            return false;
        }
        return true;
    default:
        return false;
    }
}

void finishWarmUp()
{
    startSoundIfWaiting();
    finishStartUp();
    if (g_shell.warmUp.stage != WarmUpStage::OFF && g_shell.warmUp.stage != WarmUpStage::DONE &&
        g_shell.warmUp.stage != WarmUpStage::UNSEEN_FRAME &&
        g_shell.warmUp.stage != WarmUpStage::SHARP_PICTURES) {
        g_shell.warmUp.stage = WarmUpStage::UNSEEN_FRAME;
    }
}

void readyForADeal()
{
    // Told when the game is taken, as if the deal had loaded them.
    std::ostringstream held;
    std::streambuf* const console = std::cout.rdbuf(held.rdbuf());
    finishWarmUp();
    loadWhatGamesNeed();
    std::cout.rdbuf(console);
    g_shell.warmUp.heldConsole += held.str();
}

void tellWhatTheDealSaid()
{
    std::cout << g_shell.warmUp.heldConsole << std::flush;
    g_shell.warmUp.heldConsole.clear();
}
