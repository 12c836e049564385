// The game's step on GLUT's clock and key tables: the commands of one idle
// call read from the keys and the pointer, the game stepped (game/step_game),
// and what its events ask of the window, the sound and GL.
#include "shell/game_step.h"

#include <GL/glut.h>

#include <cstdlib>

#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/language_choice.h"
#include "game/pointer_look.h"
#include "game/settings/settings_file.h"
#include "game/step_game.h"
#include "render/map_view.h"
#include "render/renderer.h"
#include "shell/clock.h"
#include "shell/focus.h"
#include "shell/game_sound.h"
#include "shell/language_switch.h"
#include "shell/new_game.h"
#include "shell/pointer_hold.h"
#include "shell/scheduler.h"
#include "shell/shell_state.h"
#include "shell/warm_up.h"
#include "shell/window.h"
#include "sound/sound_mix.h"

namespace {

void addCues(SoundCues& into, const SoundCues& cues)
{
    into.touched = into.touched || cues.touched;
    into.itemPickedUp = into.itemPickedUp || cues.itemPickedUp;
    into.won = into.won || cues.won;
    into.lost = into.lost || cues.lost;
    into.menuMoved = into.menuMoved || cues.menuMoved;
    into.menuConfirmed = into.menuConfirmed || cues.menuConfirmed;
}

} // namespace

void actOnEvents(const Events& events)
{
    if (events.quit) {
        std::exit(0);
    }
    if (events.mapListStale) {
        rebuildMapList(g_game, g_render.mazeLists);
    }
    if (events.guideLineStale) {
        layGuideLine();
    }
    if (events.settingsChanged) {
        saveKeptSettings(g_shell.settingsFile, events.settingsBefore, g_game.settings);
    }
    addCues(g_shell.sound.cues, events.cues);
    if (events.panelMoved) {
        // The language row changes the pictures at once.
        followLanguage();
    }
    if (events.gameDealt) {
        buildDealtGameLists();
    }
    if (events.gameTaken) {
        tellWhatTheDealSaid();
    }
    if (events.pointerToPlay) {
        pointerToPlay();
    }
    if (events.pointerToPlayer) {
        pointerToPlayer();
    }
    if (events.redraw) {
        glutPostRedisplay();
    }
}

void idle()
{
    Commands commands;
    // Play steps unless a menu or the pause is shown, or another window has
    // the keys: then play waits for the player, as it does when the window
    // is hidden. The keys let go over there send their release there.
    const bool playDue = !g_game.menu->shown && !g_game.paused;
    if (playDue && keyboardFocusLost()) {
        releaseAllKeys();
        commands.focusLost = true;
    } else {
        commands = readCommands(*g_keyboard, g_windowWidth, g_windowHeight);
    }
    commands.look = takeLookTurns();
    // A confirmed entry may take the title to a new game, which needs the
    // pictures and the model loaded.
    if (g_game.menu->shown && (commands.menu.confirm || commands.menu.clicked)) {
        readyForADeal();
    }

    // The clock of play: restarted whenever play begins or resumes; Escape
    // stops everything at once, before the clock is read.
    int milliseconds = 0;
    const bool playing = playDue && !commands.focusLost;
    if (playing) {
        holdPointerInWindow();
        if (!commands.play.pause) {
            const int now = elapsedMilliseconds();
            if (!g_shell.scheduler.playing) {
                g_shell.scheduler.previousPlayTime = now;
                g_shell.scheduler.playing = true;
            }
            milliseconds = now - g_shell.scheduler.previousPlayTime;
        }
    } else {
        g_shell.scheduler.playing = false;
    }

    const Events events = stepGame(g_game, commands, milliseconds);
    actOnEvents(events);
    if (events.played) {
        g_shell.scheduler.previousPlayTime = elapsedMilliseconds();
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
