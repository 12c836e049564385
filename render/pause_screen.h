// The paused frame: the play frame darkened, with the pause panel in the middle.
#pragma once

struct MenuPictureSet;

// How much of the frame the darkening takes away (0 none, 1 black).
constexpr float PAUSE_SHADE = 0.6f;

// Darkens everything drawn so far in a window of that size and draws the
// panel (of the menu's pictures) over it; leaves depth testing and lighting
// on, as the frame expects.
void drawPauseScreen(MenuPictureSet& pictures, int windowWidth, int windowHeight);
