// The settings panel under the pause panel (and over the title menu): which
// row is chosen, what the keys do to it, and where its rows, bars and
// answers lie in the window. No GL.
#pragma once

#include "game/keyboard.h"
#include "game/screen_layout.h"
#include "game/settings/settings.h"

// The panel picture's place in the 800 x 600 screen the pictures are made
// for, from the top left: under the pause panel, or over the title menu's
// name, clear of its entries and its key hints.
constexpr int SETTINGS_PANEL_X = 200;
constexpr int SETTINGS_PANEL_Y = 422;
constexpr int SETTINGS_PANEL_TITLE_Y = 36;
constexpr int SETTINGS_PANEL_WIDTH = 400;
constexpr int SETTINGS_PANEL_HEIGHT = 176;

// The keys newly pressed in one step, letters and arrows together.
struct SettingsPanelKeys {
    bool up = false, down = false, left = false, right = false;
};

// The panel's keys newly pressed in a step: up and down as in the menus,
// left and right as the steps aside in play.
SettingsPanelKeys readSettingsPanelKeys(const KeyboardState& keyboard);

// Up and down choose the row (wrapping round), left and right change the
// chosen row's setting by one step; up and down together, or left and
// right, cancel out.
void stepSettingsPanel(int& row, Settings& settings, const SettingsPanelKeys& keys);

// Where the panel stands: under the pause panel of a paused game, or over
// the title menu.
enum class SettingsPlace { UnderPause, OverTitle };

// In window pixels from the bottom left, as glViewport takes them, scaled
// with the window's fitted 4:3 area like the pause panel: the whole picture,
// the band of a row, the track of a row's bar filled to a fraction, the box
// around one of a row's answers (inverted look's "non" (0, false) and "oui"
// (1, true), the language's "auto" (0), "français" (1), "English" (2)), and
// the box of a row's value text of that many glyphs, its right edge at the
// row's right end, one glyph cell scaled to the labels' height.
ScreenRect settingsPanelRect(int windowWidth, int windowHeight,
                             SettingsPlace place = SettingsPlace::UnderPause);
ScreenRect settingsRowRect(int windowWidth, int windowHeight, int row,
                           SettingsPlace place = SettingsPlace::UnderPause);
ScreenRect settingsBarRect(int windowWidth, int windowHeight, int row, float fraction,
                           SettingsPlace place = SettingsPlace::UnderPause);
ScreenRect settingsAnswerRect(int windowWidth, int windowHeight, int row, int answer,
                              SettingsPlace place = SettingsPlace::UnderPause);
ScreenRect settingsValueRect(int windowWidth, int windowHeight, int row, int glyphs,
                             SettingsPlace place = SettingsPlace::UnderPause);
