// Where the pause panel goes in the window.
#include "core/pause_layout.h"

#include <algorithm>

PauseRect pausePanelRect(int windowWidth, int windowHeight)
{
    const int width = std::max(windowWidth, 1);
    const int height = std::max(windowHeight, 1);
    return PauseRect{(width - PAUSE_PANEL_WIDTH) / 2, (height - PAUSE_PANEL_HEIGHT) / 2, PAUSE_PANEL_WIDTH,
                     PAUSE_PANEL_HEIGHT};
}
