// The one quad that shows a whole-screen picture: a menu screen over the
// 800 x 600 area the pictures are made for, the blood of a touch over the
// whole window.
#pragma once

#include "game/screen_layout.h"

// Submits the textured quad from (0, 0) to (width, height), the picture
// upright in the menu's and the overlay's projections.
void drawPictureQuad(float width, float height);
// The picture quad over the 800 x 600 area the pictures are made for.
void drawScreenQuad();
// Submits a textured quad from (x0, y0) to (x1, y1), the texture's t = 0
// row at y0: a panel's picture, or the scaled scene's target over the
// window in clip coordinates.
void drawTextureRect(float x0, float y0, float x1, float y1);
// Submits a panel's picture over the rectangle, its t = 0 row at the
// rectangle's first y, in the overlay projection the panel is laid out in.
void drawPanelQuad(const ScreenRect& panel);
