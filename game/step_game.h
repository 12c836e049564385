// The game's one step: what the keys and the pointer mean (Commands) goes in,
// what the window, the sound and the pictures must do about it (Events) comes
// out, and in between the menus, the settings panel, the pause and play move
// the Game record on. The only writer of the game's state while it runs; no
// GL, no GLUT, and the process is never ended from here.
#pragma once

#include <vector>

#include "actors/player.h"
#include "game/menu_input.h"
#include "game/rules/play_step.h"
#include "game/settings/settings.h"
#include "game/settings_panel.h"
#include "sound/sound_mix.h"

struct Game;
struct KeyboardState;

// What the player did for one step, read from the key tables and the
// pointer by the shell.
struct Commands {
    MenuInput menu;             // the title, help page, win and game-over screens
    SettingsPanelKeys panel;    // the settings panel's row and value keys
    PlayInput play;             // walking, the map, the pause and quitting in play
    bool openSettings = false;  // the settings panel over the title menu is asked for
    bool closeSettings = false; // the settings over the title menu are to close
    bool resume = false;        // a paused round is to go on
    bool leave = false;         // a paused round is dropped for the title menu
    // The pointer's motions in play since the last step, in their order:
    // each turns the view as the motion did (the shell records none outside
    // play, nor the first one after a resync).
    std::vector<LookTurn> look;
    bool focusLost = false;    // in play, another window has taken the keys
    bool windowHidden = false; // the window has just been hidden or wholly covered
    // The title is shown and idle: the next game is to be dealt now, ahead of
    // the key that takes it, so that the renderer can prepare its first frame.
    bool dealAhead = false;
};

// What one step asks of the shell and the renderer.
struct Events {
    bool quit = false;            // the player leaves: Quitter, or p held in play
    bool redraw = false;          // a still screen changed: draw it again
    bool pointerToPlay = false;   // play begins or resumes: the pointer is held for mouse look
    bool pointerToPlayer = false; // a menu or the pause takes the window: the pointer is let go
    // A new game stands in the record: the renderer builds its maze's lists
    // before the next play frame.
    bool gameDealt = false;
    // The next game was taken (dealt now, or the one dealt ahead): what its
    // deal had to say is due on the console.
    bool gameTaken = false;
    // The settings panel changed the settings in force: they are to be kept
    // in the file, against the ones before.
    bool settingsChanged = false;
    Settings settingsBefore;
    bool panelMoved = false;     // the panel's row or a value moved: the language may follow
    bool mapListStale = false;   // the map view opened: its list is to be built for this maze
    bool guideLineStale = false; // the item is carried: the guide line to the goal is due
    bool played = false;         // a step of play ran to its end: the clock of play moves on
    SoundCues cues;              // the sounds the step raised
};

// The commands of a step from the key tables (what is held now, what went
// down since the last step) and the pointer's menu half, for a window of that
// size. The pointer's motions in play and the window's news are the shell's
// to add.
Commands readCommands(const KeyboardState& keys, int windowWidth, int windowHeight);

// Moves the game on by one step: first the pointer's turns, then the screen
// the game is in takes the commands (the settings panel over the title, the
// title, help, win and game-over screens, the pause, or play, which covers
// milliseconds of real time). A game without its menus yet takes only the
// turns. Over a menu, a game asked for ahead is dealt first; a menu's step
// onto the title takes the next game (dealt ahead, or dealt then).
Events stepGame(Game& game, const Commands& commands, int milliseconds);

// Turns the player's view by each motion in turn, by the settings'
// sensitivity and pitch direction; nothing without a player.
void applyLook(Game& game, const std::vector<LookTurn>& look);
