// Where the pause panel goes in the window. No GL here.
#pragma once

// The panel picture's size in the 800 x 600 screen the pictures are made for.
constexpr int PAUSE_PANEL_WIDTH = 400;
constexpr int PAUSE_PANEL_HEIGHT = 240;

// A rectangle of window pixels, origin at the bottom left.
struct PauseRect {
    int x, y, width, height;
};

// The panel, centred in a window of that size (sizes below 1 count as 1).
PauseRect pausePanelRect(int windowWidth, int windowHeight);
