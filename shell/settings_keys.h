// The settings panel at the keyboard: its share of the paused step and of
// the title menu's step while it is open there.
#pragma once

// The keys that choose the row and change its setting
// (readSettingsPanelKeys); a change is kept at once (g_game.settings and the
// file).
void settingsPanelStep();
