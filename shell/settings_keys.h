// The settings panel at the keyboard: its share of the paused step and of
// the title menu's step while it is open there.
#pragma once

// z, w or up and s or down choose the row, q, a or left and d or right
// change its setting, which is kept at once (g_settings and the file).
void settingsPanelStep();
