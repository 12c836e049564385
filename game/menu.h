// The six full-screen pictures that stand in for the game between plays:
// main menu (play, help, quit), help page, win and game over; and the pause
// and settings panels' pictures, drawn over a paused game. Each in the
// language the game speaks, at 800 x 600 and, for larger windows, at
// 1600 x 1200.
#pragma once

#include <array>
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
    std::int32_t playTexture = -1;
    std::int32_t helpTexture = -1;
    std::int32_t helpPageTexture = -1;
    std::int32_t quitTexture = -1;
    std::int32_t winTexture = -1;
    std::int32_t gameOverTexture = -1;
    std::int32_t pauseTexture = -1;       // the panel over a paused game
    std::int32_t settingsTexture = -1;    // the settings panel under it
    std::int32_t valueGlyphsTexture = -1; // the glyphs the panel writes its values with
    int settingsRow = 0;                  // the settings panel's chosen row, 0 to SETTING_ROWS - 1
    bool settingsOpen = false;            // the settings panel is shown over the title menu
    // Start-up loads the title picture alone for the first frame, the
    // others once it is shown (shell/startup.h).
    bool otherPicturesLoaded = false;
    Language language = Language::French;      // the language of the pictures loaded
    Language askedLanguage = Language::French; // the one asked for (French when it has none)
    // The 1600 x 1200 pictures, in picture order (picture_files.h): each
    // loaded the first time a window larger than 800 x 600 shows it; -1 until
    // then or where the file would not load (tried says which).
    std::array<std::int32_t, MENU_PICTURES> sharp{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<bool, MENU_PICTURES> sharpTried{};
    // The game loads the 1600 x 1200 pictures ahead, one per menu frame,
    // so that going full screen waits for none (the tests load them as
    // shown, to count them).
    bool loadSharpAhead = false;
};

// What space (or a click) does on a menu screen: Jouer starts play, Aide
// opens the help page, the help page, the win and the game over go back to
// the title. True for Quitter, which ends the game.
bool confirmMenu(MenuState& menu);
