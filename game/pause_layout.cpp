// Where the pause panel goes in the window.
#include "game/pause_layout.h"

#include <cmath>

// Sizes the panel by the fitted area's width and centres it there.
ScreenRect pausePanelRect(int windowWidth, int windowHeight)
{
    const ScreenRect area = fitted4x3(windowWidth, windowHeight);
    const double scale = static_cast<double>(area.width) / DESIGN_WIDTH;
    const int width = static_cast<int>(std::lround(PAUSE_PANEL_WIDTH * scale));
    const int height = static_cast<int>(std::lround(PAUSE_PANEL_HEIGHT * scale));
    // At 1600 x 1200 the scale is 2: an 800 x 480 panel at (400, 360).
    return ScreenRect{area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}
