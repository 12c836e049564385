// The menu's pictures: the six screens and the pause and settings panels in
// the language the game speaks, at 800 x 600 and at 1600 x 1200 for larger
// windows, and the glyphs the settings panel writes its values with; loaded
// into the texture registry (the title's first at start-up, the others once
// it is shown, all again on a change of language) and drawn over the
// window's fitted 4:3 area.
#pragma once

#include <array>
#include <cstdint>

#include "game/menu.h"
#include "game/picture_files.h"
#include "language/language.h"

// The renderer's record of them (g_renderResources.menu).
struct MenuPictureSet {
    // Texture identifiers of the registry (-1 until loaded, or where the load
    // failed).
    std::int32_t playTexture = -1;
    std::int32_t helpTexture = -1;
    std::int32_t helpPageTexture = -1;
    std::int32_t quitTexture = -1;
    std::int32_t winTexture = -1;
    std::int32_t gameOverTexture = -1;
    std::int32_t pauseTexture = -1;       // the panel over a paused game
    std::int32_t settingsTexture = -1;    // the settings panel under it
    std::int32_t valueGlyphsTexture = -1; // the glyphs the panel writes its values with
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

// A menu shown on the play entry, with the renderer's menu pictures
// (g_renderResources.menu) loaded afresh in the language the player wants.
MenuState makeMenu();
// The same menu with the title picture alone loaded (identifier first).
MenuState makeTitleMenu();
// Loads the pictures makeTitleMenu left out, in makeMenu's order, once.
void loadOtherMenuPictures(MenuPictureSet& pictures);
// Loads the menu's pictures in that language (the title's alone until the
// others are loaded), releasing the ones it had; a language whose pictures
// are not all there gives the French ones and one console line.
void loadMenuPictures(MenuPictureSet& pictures, Language language);
// The picture to show for a window of that size: the 1600 x 1200 one once
// the window's fitted 4:3 area is larger than 800 x 600 (and it loaded),
// else the 800 x 600 one; -1 when there is none.
std::int32_t menuPicture(MenuPictureSet& pictures, int picture, int windowWidth, int windowHeight);
// Draws the current screen's picture over the window's fitted 4:3 area;
// with the pictures' loadSharpAhead, then loads the next 1600 x 1200 picture
// not yet tried.
void drawMenu();
