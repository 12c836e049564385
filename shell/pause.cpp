// The pause: play held still under the panel until the player comes back.
#include "shell/pause.h"

#include <GL/glut.h>

#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/key_layout.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "shell/game_sound.h"
#include "shell/pointer_hold.h"
#include "shell/scheduler.h"
#include "shell/settings_keys.h"
#include "shell/window.h"
#include "shell/window_loss.h"

void setPaused(bool paused)
{
    g_game.paused = paused;
    g_mouseLook.still = paused;
}

void pausePlay()
{
    setPaused(true);
    // The pointer is the player's again while the game waits.
    pointerToPlayer();
    glutPostRedisplay();
}

void pausedStep()
{
    // p leaves the round for the title menu, where Quitter ends the game;
    // the round is dropped, and the next Jouer deals a new one.
    if (actionPressed(*g_keyboard, KeyAction::LeaveRound)) {
        setPaused(false);
        g_game.menu->shown = true;
        g_game.menu->screen = SCREEN_PLAY;
        glutPostRedisplay();
        return;
    }
    settingsPanelStep();
    if (actionPressed(*g_keyboard, KeyAction::Resume)) {
        setPaused(false);
        // Back to mouse look; wherever the pointer was left is no turn.
        pointerToPlay();
        glutPostRedisplay();
    }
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
    if (hidden == g_scheduler.windowHidden) {
        return;
    }
    // A hidden window hears no key's release, in the menus too: none may
    // walk the player on after the resume.
    if (hidden) {
        releaseAllKeys();
    }
    g_scheduler.windowHidden = hidden;
    if (hidden && !g_game.menu->shown && !g_game.paused) {
        pausePlay();
    }
    if (!hidden) {
        glutPostRedisplay();
    }
    // Asleep, no step follows: the sound hears of the window now.
    updateSound();
    sleepOrWake();
}
