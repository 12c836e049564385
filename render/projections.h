// The projections the game draws in: the play perspective, whose field of
// view and planes the culling shares (VIEW_*), and the orthographic overlays
// of the 2D screens. Each leaves the model-view matrix current and identity.
#pragma once

#include "game/screen_layout.h"

struct Settings;

// Width over height of the play view; a window with no height yet (or
// minimised to none) counts as one pixel high, so the aspect stays finite.
double playAspect(int width, int height);

// The play perspective of that aspect (width over height) over a drawing
// target of width x height pixels: the window, or the smaller offscreen
// target of a scaled scene, which keeps the window's aspect; the field of
// view is the player's setting.
void applyPlayPerspective(int width, int height, double aspect, const Settings& settings);

// The 800 x 600 overlay scaled into the window's fitted 4:3 area (the bars
// are left as they are); mirrored puts x = 0 at the right edge and y = 0 at
// the top, as the map is laid out, upright the menu pictures' way. Returns
// the area.
ScreenRect applyFittedOverlay(int width, int height, bool mirrored);

// The HUD's overlay over the whole window in window pixels, mirrored: x from
// the right edge, y from the top.
void applyMirroredWindowOverlay(int width, int height);

// Window pixels from the bottom-left corner over the whole window, as the
// pause panel is placed.
void applyWindowPixels(int width, int height);
