// Where the pause panel goes in the window. No GL here.
#pragma once

#include "game/screen_layout.h"

// The panel picture's size in the 800 x 600 screen the pictures are made for.
constexpr int PAUSE_PANEL_WIDTH = 400;
constexpr int PAUSE_PANEL_HEIGHT = 240;

// The panel in the middle of the window's fitted 4:3 area, scaled with it
// (one picture pixel per window pixel at 800 x 600); sides rounded to the
// nearest pixel, empty for an empty window.
ScreenRect pausePanelRect(int windowWidth, int windowHeight);
