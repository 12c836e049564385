// The menu's pictures: loaded into the texture registry in the language the
// game speaks, at 800 x 600 and at 1600 x 1200, and drawn over the window's
// fitted 4:3 area.
#pragma once

#include <cstdint>

#include "game/menu.h"

// A menu shown on the play entry, with its pictures loaded in the language
// the player wants.
MenuState makeMenu();
// The same menu with the title picture alone loaded (identifier first).
MenuState makeTitleMenu();
// Loads the pictures makeTitleMenu left out, in makeMenu's order, once.
void loadOtherMenuPictures(MenuState& menu);
// Loads the menu's pictures in that language (the title's alone until the
// others are loaded), releasing the ones it had; a language whose pictures
// are not all there gives the French ones and one console line.
void loadMenuPictures(MenuState& menu, Language language);
// The picture to show for a window of that size: the 1600 x 1200 one once
// the window's fitted 4:3 area is larger than 800 x 600 (and it loaded),
// else the 800 x 600 one; -1 when there is none.
std::int32_t menuPicture(MenuState& menu, int picture, int windowWidth, int windowHeight);
// Draws the current screen's picture over the window's fitted 4:3 area;
// with loadSharpAhead, then loads the next 1600 x 1200 picture not yet
// tried.
void drawMenu();
