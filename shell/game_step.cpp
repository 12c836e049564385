// The game step: menu navigation, the paused step, or one step of play
// (movement, monster, touch, item and goal), then the keys are aged and a
// redraw is asked for.
#include "shell/game_step.h"

#include <GL/glut.h>

#include <cstdlib>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/key_layout.h"
#include "game/keyboard.h"
#include "game/maze_size.h"
#include "game/menu.h"
#include "game/menu_input.h"
#include "game/rules/play_step.h"
#include "render/map_view.h"
#include "shell/clock.h"
#include "shell/focus.h"
#include "shell/game_sound.h"
#include "shell/new_game.h"
#include "shell/pause.h"
#include "shell/pointer_hold.h"
#include "shell/scheduler.h"
#include "shell/settings_keys.h"
#include "shell/warm_up.h"
#include "shell/window.h"
#include "sound/sound_mix.h"

namespace {

// What the key tables mean for a step of play: the walking keys while they
// are held, back winning over ahead and right over left; the map and the
// pause once per press; quitting while held.
PlayInput readPlayInput()
{
    const KeyboardState& keys = *g_keyboard;
    PlayInput input;
    if (actionHeld(keys, KeyAction::Up)) {
        input.forward = 1.0f;
    }
    if (actionHeld(keys, KeyAction::Down)) {
        input.forward = -1.0f;
    }
    if (actionHeld(keys, KeyAction::Left)) {
        input.strafe = -1.0f;
    }
    if (actionHeld(keys, KeyAction::Right)) {
        input.strafe = 1.0f;
    }
    input.toggleMap = actionPressed(keys, KeyAction::Map);
    input.pause = actionPressed(keys, KeyAction::Pause);
    input.quit = actionHeld(keys, KeyAction::Quit);
    return input;
}

void menuStep()
{
    MenuState& menu = *g_game.menu;
    // The settings over the title menu take every key until they are closed.
    if (menu.settingsOpen) {
        if (actionPressed(*g_keyboard, KeyAction::CloseSettings)) {
            menu.settingsOpen = false;
            g_soundCues.menuConfirmed = true;
            glutPostRedisplay();
        } else {
            settingsPanelStep();
        }
        return;
    }
    const bool onTitle =
        menu.screen == SCREEN_PLAY || menu.screen == SCREEN_HELP || menu.screen == SCREEN_QUIT;
    if (onTitle && actionPressed(*g_keyboard, KeyAction::OpenSettings)) {
        menu.settingsOpen = true;
        g_soundCues.menuConfirmed = true;
        glutPostRedisplay();
        return;
    }
    const MenuOutcome outcome =
        menuOutcome(menu.screen, readMenuInput(*g_keyboard, g_windowWidth, g_windowHeight));
    if (outcome.screen != menu.screen) {
        menu.screen = outcome.screen;
        glutPostRedisplay();
    }
    // The menu's two sounds: another entry lit, and an entry or a screen
    // taken.
    if (outcome.selectionMoved) {
        g_soundCues.menuMoved = true;
    }
    if (outcome.confirm) {
        g_soundCues.menuConfirmed = true;
        if (confirmMenu(menu)) {
            std::exit(0);
        }
        if (menu.screen == SCREEN_PLAY) {
            dealNextGame();
        }
        if (!menu.shown) {
            pointerToPlay();
        }
        glutPostRedisplay();
    }
}

// One step of play on the key tables and the clock; acts on what it did.
void playStep()
{
    const PlayInput input = readPlayInput();
    int milliseconds = 0;
    // Escape stops everything at once, before the clock is read.
    if (!input.pause) {
        const int now = elapsedMilliseconds();
        if (!g_scheduler.playing) {
            g_scheduler.previousPlayTime = now;
            g_scheduler.playing = true;
        }
        milliseconds = now - g_scheduler.previousPlayTime;
    }

    PlayWorld world = playWorldOf(g_game);
    const PlayEvents events = stepPlay(world, input, milliseconds);
    if (events.paused) {
        pausePlay();
        return;
    }
    if (events.quit) {
        std::exit(0);
    }
    if (events.mapOpened) {
        rebuildMapList();
    }
    if (events.itemPickedUp) {
        layGuideLine();
    }
    g_soundCues.touched = g_soundCues.touched || events.touched;
    g_soundCues.itemPickedUp = g_soundCues.itemPickedUp || events.itemPickedUp;
    g_soundCues.won = g_soundCues.won || events.won;
    g_soundCues.lost = g_soundCues.lost || (events.lost && !events.won);
    // A win in the same step overrides the game over.
    if (events.won || events.lost) {
        g_game.menu->shown = true;
        g_game.menu->screen = events.won ? SCREEN_WIN : SCREEN_GAME_OVER;
        pointerToPlayer();
        // The screen is still from now on: this is its one frame.
        glutPostRedisplay();
    }

    g_scheduler.previousPlayTime = elapsedMilliseconds();
}

} // namespace

void idle()
{
    if (g_game.menu->shown) {
        g_scheduler.playing = false;
        menuStep();
    } else if (g_game.paused) {
        g_scheduler.playing = false;
        pausedStep();
    } else if (keyboardFocusLost()) {
        // Another window has the keys: play waits for the player, as it
        // does when the window is hidden. The keys let go over there send
        // their release there.
        g_scheduler.playing = false;
        releaseAllKeys();
        pausePlay();
    } else {
        holdPointerInWindow();
        playStep();
    }
    endFrame();
    updateSound();
    // Play draws every step. A menu or a paused game is a still picture:
    // its step has asked for a frame if it changed anything, and an expose
    // or a resize asks for one by itself.
    if (!gameAsleep() && !g_game.menu->shown) {
        glutPostRedisplay();
    }
    sleepOrWake();
}
