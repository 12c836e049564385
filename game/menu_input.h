// What the keys and the pointer do to the menu pictures: the title menu's
// three entries, the help page and the win and game-over screens. Pure: the
// step reads the key tables and the pointer into a MenuInput, and the table
// of menuOutcome says where the selection goes and whether it is confirmed.
#pragma once

#include "game/key_codes.h"
#include "game/keyboard.h"

// One step's worth of what the player did in a menu.
struct MenuInput {
    bool up = false;      // z, w or the up arrow
    bool down = false;    // s or the down arrow
    bool confirm = false; // space, Return or keypad Enter
    // The title entry the pointer moved onto in this step, -1 when it did
    // not move or moved off every entry.
    int pointedEntry = -1;
    // A left click, and the title entry under it (-1 for none).
    bool clicked = false;
    int clickedEntry = -1;
};

// What a step of the menu leads to.
struct MenuOutcome {
    int screen = 0;              // the screen after up, down and the pointer
    bool confirm = false;        // then act as space on it (confirmMenu)
    bool selectionMoved = false; // another title entry is now selected
};

// The menu table: up and down move the title selection (wrapping, and from
// the win and game-over screens straight to an entry), the pointer selects
// the entry it moves onto and a click on an entry confirms it; on the help,
// win and game-over screens a click anywhere confirms. The help page takes
// neither up nor down.
MenuOutcome menuOutcome(int screen, const MenuInput& input);

// The title entry (0 play, 1 help, 2 quit) under a point of the window, in
// window pixels from the top left, with the title picture fitted to the
// window's 4:3 area; -1 outside the three entries' bands.
int titleEntryAt(int windowWidth, int windowHeight, int x, int y);

// Reads a step of the menu from the key tables and the pointer of keyboard.
MenuInput readMenuInput(const KeyboardState& keyboard, int windowWidth, int windowHeight);
