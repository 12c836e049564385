// The menu: which of the six full-screen pictures stands in for the game
// between plays (main menu with play, help and quit, help page, win and game
// over), the settings panel over it, and what space does on each. The
// pictures themselves are the renderer's (render/menu_pictures.h).
#pragma once

#include <cstdint>

#include "game/picture_files.h"
#include "language/language.h"

// MenuState::screen values
constexpr int SCREEN_PLAY = 0;
constexpr int SCREEN_HELP = 1;
constexpr int SCREEN_QUIT = 2;
constexpr int SCREEN_HELP_PAGE = 3;
constexpr int SCREEN_WIN = 4;
constexpr int SCREEN_GAME_OVER = 5;

struct MenuState {
    bool shown = true; // a picture is shown instead of the game
    int screen = SCREEN_PLAY;
    int settingsRow = 0;       // the settings panel's chosen row, 0 to SETTING_ROWS - 1
    bool settingsOpen = false; // the settings panel is shown over the title menu
};

// What space (or a click) does on a menu screen: Jouer starts play, Aide
// opens the help page, the help page, the win and the game over go back to
// the title. True for Quitter, which ends the game.
bool confirmMenu(MenuState& menu);
