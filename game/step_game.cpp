// The game's step over its record, screen by screen, in the order the game
// has always taken them.
#include "game/step_game.h"

#include "actors/player.h"
#include "game/game.h"
#include "game/key_layout.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/new_game.h"

namespace {

// What the key table means for a step of play: the walking keys while they
// are held, back winning over ahead and right over left; the map and the
// pause once per press; quitting while held.
PlayInput readPlayInput(const KeyboardState& keys)
{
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

// The game a menu goes on to: the one dealt ahead while the title was shown
// if there is one, else a new one.
void takeNextGame(Game& game, Events& events)
{
    if (!game.dealtAhead) {
        dealNewGame(game);
        events.gameDealt = true;
    }
    game.dealtAhead = false;
    events.gameTaken = true;
}

// Play stops where it stands; the next frame shows it darkened under the
// panel, and the pointer is the player's again while the game waits.
void pausePlay(Game& game, Events& events)
{
    game.paused = true;
    events.pointerToPlayer = true;
    events.redraw = true;
}

// The settings panel's share of the paused step and of the title's step
// while it is open there: a change is in force at once and kept.
void settingsPanelStep(Game& game, const Commands& commands, Events& events)
{
    MenuState& menu = *game.menu;
    const int rowBefore = menu.settingsRow;
    Settings settings = game.settings;
    stepSettingsPanel(menu.settingsRow, settings, commands.panel);
    if (menu.settingsRow == rowBefore && settings == game.settings) {
        return;
    }
    if (settings != game.settings) {
        events.settingsChanged = true;
        events.settingsBefore = game.settings;
        game.settings = settings;
    }
    events.panelMoved = true;
    // The menus' tick: heard over the title menu, not in the silent pause.
    events.cues.menuMoved = true;
    // A paused game draws only when asked to.
    events.redraw = true;
}

void menuStep(Game& game, const Commands& commands, Events& events)
{
    MenuState& menu = *game.menu;
    // The settings over the title menu take every key until they are closed.
    if (menu.settingsOpen) {
        if (commands.closeSettings) {
            menu.settingsOpen = false;
            events.cues.menuConfirmed = true;
            events.redraw = true;
        } else {
            settingsPanelStep(game, commands, events);
        }
        return;
    }
    const bool onTitle =
        menu.screen == SCREEN_PLAY || menu.screen == SCREEN_HELP || menu.screen == SCREEN_QUIT;
    if (onTitle && commands.openSettings) {
        menu.settingsOpen = true;
        events.cues.menuConfirmed = true;
        events.redraw = true;
        return;
    }
    const MenuOutcome outcome = menuOutcome(menu.screen, commands.menu);
    if (outcome.screen != menu.screen) {
        menu.screen = outcome.screen;
        events.redraw = true;
    }
    // The menu's two sounds: another entry lit, and an entry or a screen
    // taken.
    if (outcome.selectionMoved) {
        events.cues.menuMoved = true;
    }
    if (outcome.confirm) {
        events.cues.menuConfirmed = true;
        if (confirmMenu(menu)) {
            events.quit = true;
            return;
        }
        // Back on the title, the next game is dealt at once, as on Jouer.
        if (menu.screen == SCREEN_PLAY) {
            takeNextGame(game, events);
        }
        events.pointerToPlay = !menu.shown;
        events.redraw = true;
    }
}

// A paused game: Escape or space resume play, p or P leaves the round for
// the title menu, and the settings panel's keys choose and change the
// settings; no other key does anything.
void pausedStep(Game& game, const Commands& commands, Events& events)
{
    // p leaves the round for the title menu, where Quitter ends the game;
    // the round is dropped, and the next Jouer deals a new one.
    if (commands.leave) {
        game.paused = false;
        game.menu->shown = true;
        game.menu->screen = SCREEN_PLAY;
        events.redraw = true;
        return;
    }
    settingsPanelStep(game, commands, events);
    if (commands.resume) {
        game.paused = false;
        // Back to mouse look; wherever the pointer was left is no turn.
        events.pointerToPlay = true;
        events.redraw = true;
    }
}

void playStep(Game& game, const Commands& commands, int milliseconds, Events& events)
{
    PlayWorld world = playWorldOf(game);
    const PlayEvents play = stepPlay(world, commands.play, milliseconds);
    if (play.paused) {
        pausePlay(game, events);
        return;
    }
    if (play.quit) {
        events.quit = true;
        return;
    }
    events.mapListStale = play.mapOpened;
    events.guideLineStale = play.itemPickedUp;
    events.cues.touched = play.touched;
    events.cues.itemPickedUp = play.itemPickedUp;
    events.cues.won = play.won;
    // A win in the same step overrides the game over.
    events.cues.lost = play.lost && !play.won;
    if (play.won || play.lost) {
        game.menu->shown = true;
        game.menu->screen = play.won ? SCREEN_WIN : SCREEN_GAME_OVER;
        events.pointerToPlayer = true;
        // The screen is still from now on: this is its one frame.
        events.redraw = true;
    }
    events.played = true;
}

} // namespace

Commands readCommands(const KeyboardState& keys, int windowWidth, int windowHeight)
{
    Commands commands;
    commands.menu = readMenuInput(keys, windowWidth, windowHeight);
    commands.panel = readSettingsPanelKeys(keys);
    commands.play = readPlayInput(keys);
    commands.openSettings = actionPressed(keys, KeyAction::OpenSettings);
    commands.closeSettings = actionPressed(keys, KeyAction::CloseSettings);
    commands.resume = actionPressed(keys, KeyAction::Resume);
    commands.leave = actionPressed(keys, KeyAction::LeaveRound);
    return commands;
}

void applyLook(Game& game, const std::vector<LookTurn>& look)
{
    if (!game.player) {
        return;
    }
    for (const LookTurn& turn : look) {
        turnYaw(*game.player, turn.dx, game.settings.sensitivity);
        turnPitch(*game.player, pitchOffset(turn.dy, game.settings), game.settings.sensitivity);
    }
}

Events stepGame(Game& game, const Commands& commands, int milliseconds)
{
    Events events;
    applyLook(game, commands.look);
    if (!game.menu) {
        return events;
    }
    const bool inPlay = !game.menu->shown && !game.paused;
    if (commands.windowHidden) {
        // A hidden window pauses play; the menus and a paused game wait as
        // they are.
        if (inPlay) {
            pausePlay(game, events);
        }
        return events;
    }
    if (game.menu->shown && commands.dealAhead && !game.dealtAhead) {
        dealNewGame(game);
        game.dealtAhead = true;
        events.gameDealt = true;
    }
    if (game.menu->shown) {
        menuStep(game, commands, events);
    } else if (game.paused) {
        pausedStep(game, commands, events);
    } else if (commands.focusLost) {
        // Another window has the keys: play waits for the player, as it does
        // when the window is hidden.
        pausePlay(game, events);
    } else if (game.maze && game.player && game.monster) {
        playStep(game, commands, milliseconds, events);
    }
    return events;
}
