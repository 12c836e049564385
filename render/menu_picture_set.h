// The record of the menu's pictures the renderer holds: the texture
// identifiers of each picture at each size, the language they are in, and
// how far their loading has gone (render/menu_pictures.h loads them).
#pragma once

#include <array>
#include <cstdint>

#include "game/picture_files.h"
#include "language/language.h"

// Held in the renderer's resources (render/render_resources_record.h).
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
    // The game loads the 1600 x 1200 pictures ahead, one per step at the
    // end of the warm-up while a menu is shown, so that going full screen
    // waits for none (the tests load them as shown, to count them).
    bool loadSharpAhead = false;
};
