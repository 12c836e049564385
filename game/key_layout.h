// The key layout: which keys do what in play, in the menus, in the settings
// panel and in the pause. Every reader of the keys asks this one table, so
// a key is named once; whether an action wants its key held or newly
// pressed, and which of two opposite actions wins, is the reader's rule.
// Pure: it reads a KeyboardState and draws nothing.
#pragma once

#include <string>
#include <vector>

#include "game/keyboard.h"

enum class KeyAction {
    Up,            // walk ahead in play; the entry or row above in the menus and the settings
    Down,          // walk back; the entry or row below
    Left,          // step left; the chosen setting one step down
    Right,         // step right; the chosen setting one step up
    Map,           // play: show or hide the map
    Pause,         // play: pause the round
    Quit,          // play: end the game at once
    Confirm,       // menus: take the lit entry, leave the help, win and game-over screens
    OpenSettings,  // the title menu: open the settings over it
    CloseSettings, // the settings over the title menu: close them
    Resume,        // the pause: back to play
    LeaveRound,    // the pause: drop the round for the title menu
    FullScreen,    // everywhere: full screen, or back to the window
};

// Where a key is read, as bits: an action is read on one or more of these.
constexpr unsigned KEYS_IN_PLAY = 1;
constexpr unsigned KEYS_IN_MENUS = 2;    // the title menu, the help, win and game-over screens
constexpr unsigned KEYS_IN_SETTINGS = 4; // the settings open over the title menu
constexpr unsigned KEYS_IN_PAUSE = 8;    // the pause, with its settings panel
constexpr unsigned KEYS_EVERYWHERE = KEYS_IN_PLAY | KEYS_IN_MENUS | KEYS_IN_SETTINGS | KEYS_IN_PAUSE;

// No GLUT special key.
constexpr int NO_SPECIAL_KEY = -1;

struct KeyBinding {
    KeyAction action;
    // The character codes that do it, a letter in both its cases (Shift or
    // Caps Lock changes the code GLUT reports, not what the player meant).
    std::string characters;
    // The GLUT special key that does it too (an arrow, F11), or none.
    int special;
    unsigned screens; // KEYS_IN_... bits
};

// The whole layout, one entry per action, in the order of KeyAction.
const std::vector<KeyBinding>& keyBindings();
const KeyBinding& keyBinding(KeyAction action);

// One of the action's keys is down now.
bool actionHeld(const KeyboardState& keyboard, KeyAction action);
// One of the action's keys went down since the end of the previous step.
bool actionPressed(const KeyboardState& keyboard, KeyAction action);
// The GLUT special key is one of the action's keys.
bool specialKeyDoes(int special, KeyAction action);
