// The pause: play held still under the panel until the player comes back.
#include "shell/pause.h"

#include <GL/glut.h>

#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/pointer_look.h"
#include "game/step_game.h"
#include "shell/game_sound.h"
#include "shell/game_step.h"
#include "shell/scheduler.h"
#include "shell/window_loss.h"

void windowStatus(int state)
{
    // The server unmaps a shown window that another program destroys: the
    // game ends with its window.
    if (state == GLUT_HIDDEN) {
        endIfWindowGone();
    }
    watchUnmappedWindow(state == GLUT_HIDDEN);
    const bool hidden = state == GLUT_HIDDEN || state == GLUT_FULLY_COVERED;
    if (hidden == g_shell.scheduler.windowHidden) {
        return;
    }
    // A hidden window hears no key's release, in the menus too: none may
    // walk the player on after the resume.
    if (hidden) {
        releaseAllKeys();
    }
    g_shell.scheduler.windowHidden = hidden;
    if (hidden) {
        // Play under a hidden window pauses: the game's step decides.
        Commands commands;
        commands.windowHidden = true;
        // The motions before the window went are still the player's turns.
        commands.look = takeLookTurns();
        actOnEvents(stepGame(g_game, commands, 0));
    }
    if (!hidden) {
        glutPostRedisplay();
    }
    // Asleep, no step follows: the sound hears of the window now.
    updateSound();
    sleepOrWake();
}
