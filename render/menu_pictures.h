// The menu's pictures: the six screens and the pause and settings panels in
// the language the game speaks, at 800 x 600 and at 1600 x 1200 for larger
// windows, and the glyphs the settings panel writes its values with; loaded
// into the texture registry (the title's first at start-up, the others once
// it is shown, all again on a change of language) and drawn over the
// window's fitted 4:3 area.
#pragma once

#include <cstdint>

#include "game/menu.h"
#include "language/language.h"
#include "render/frame_view.h"
#include "render/menu_picture_set.h"

struct Game;

// A menu shown on the play entry, with the menu pictures given (the game's:
// g_render.resources.menu) loaded afresh in the language the player wants.
MenuState makeMenu(MenuPictureSet& pictures);
// The same menu with the title picture alone loaded (identifier first).
MenuState makeTitleMenu(MenuPictureSet& pictures);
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
// Draws the game's menu screen's picture over the window's fitted 4:3 area;
// a picture of the window's own size is copied in through copyFramebuffer
// (render/picture_copy.h), which the renderer keeps for the run.
void drawMenu(const Game& game, const FrameView& view, MenuPictureSet& pictures,
              unsigned int& copyFramebuffer);
// With the pictures' loadSharpAhead, loads the next 1600 x 1200 picture not
// yet tried (the title's first): false when none was left to load.
bool loadNextSharpPicture(MenuPictureSet& pictures);
