// The six full-screen pictures that stand in for the game between plays:
// main menu (play, help, quit), help page, win and game over; and the pause
// panel picture, drawn over a paused game.
#pragma once

#include <cstdint>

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
    // others once it is shown (core/startup.h).
    bool otherPicturesLoaded = false;
};

// A menu shown on the play entry, with its six pictures and the pause panel
// loaded.
MenuState makeMenu();
// The same menu with the title picture alone loaded (identifier first).
MenuState makeTitleMenu();
// Loads the pictures makeTitleMenu left out, in makeMenu's order, once.
void loadOtherMenuPictures(MenuState& menu);
// Acts on space in a menu screen; the quit entry ends the process.
void menuAction();
// Draws the current screen's picture over the window's fitted 4:3 area.
void drawMenu();
