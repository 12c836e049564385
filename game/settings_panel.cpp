// The settings panel's keys and layout.
#include "game/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "game/key_layout.h"
#include "game/value_glyphs.h"

namespace {

// Rows of the picture, in the 800 x 600 screen under the pause panel: the
// first row's top, the step to the next, a row's height; the bar's track
// inside a row, and the value text's right end and height.
constexpr int ROW_TOP = 450;
constexpr int ROW_STEP = 20;
constexpr int ROW_HEIGHT = 18;
constexpr int ROW_LEFT = 212;
constexpr int ROW_RIGHT = 588;
constexpr int BAR_LEFT = 421;
constexpr int BAR_RIGHT = 511;
constexpr int BAR_TOP = 6; // within the row
constexpr int BAR_BOTTOM = 12;
constexpr int VALUE_RIGHT = 580;
constexpr int VALUE_TOP = 2; // within the row
constexpr int VALUE_HEIGHT = 14;
// The answers' boxes, left edge and width: inverted look's "non" and "oui",
// the language's "auto", "français" and "English".
struct AnswerBox {
    int left, width;
};
constexpr AnswerBox YES_NO[2] = {{428, 44}, {519, 44}};
constexpr AnswerBox LANGUAGES[3] = {{384, 46}, {436, 74}, {516, 66}};

// A rectangle of the 800 x 600 screen (from the top left) in window pixels
// (from the bottom left), scaled and placed as the fitted 4:3 area is.
ScreenRect designRect(int windowWidth, int windowHeight, double left, double top, double right, double bottom)
{
    const ScreenRect area = fitted4x3(windowWidth, windowHeight);
    const double scale = static_cast<double>(area.width) / DESIGN_WIDTH;
    const int x0 = static_cast<int>(std::lround(left * scale));
    const int x1 = static_cast<int>(std::lround(right * scale));
    const int y0 = static_cast<int>(std::lround((DESIGN_HEIGHT - bottom) * scale));
    const int y1 = static_cast<int>(std::lround((DESIGN_HEIGHT - top) * scale));
    return ScreenRect{area.x + x0, area.y + y0, x1 - x0, y1 - y0};
}

// How far the panel stands below its place under the pause panel.
int placeShift(SettingsPlace place)
{
    return place == SettingsPlace::OverTitle ? SETTINGS_PANEL_TITLE_Y - SETTINGS_PANEL_Y : 0;
}

int rowTop(int row, SettingsPlace place)
{
    return ROW_TOP + std::clamp(row, 0, SETTING_ROWS - 1) * ROW_STEP + placeShift(place);
}

} // namespace

SettingsPanelKeys readSettingsPanelKeys(const KeyboardState& keyboard)
{
    SettingsPanelKeys keys;
    keys.up = actionPressed(keyboard, KeyAction::Up);
    keys.down = actionPressed(keyboard, KeyAction::Down);
    keys.left = actionPressed(keyboard, KeyAction::Left);
    keys.right = actionPressed(keyboard, KeyAction::Right);
    return keys;
}

void stepSettingsPanel(int& row, Settings& settings, const SettingsPanelKeys& keys)
{
    const int move = (keys.down ? 1 : 0) - (keys.up ? 1 : 0);
    row = ((std::clamp(row, 0, SETTING_ROWS - 1) + move) % SETTING_ROWS + SETTING_ROWS) % SETTING_ROWS;
    const int change = (keys.right ? 1 : 0) - (keys.left ? 1 : 0);
    settings = changedSetting(settings, static_cast<SettingRow>(row), change);
}

ScreenRect settingsPanelRect(int windowWidth, int windowHeight, SettingsPlace place)
{
    const int top = SETTINGS_PANEL_Y + placeShift(place);
    return designRect(windowWidth, windowHeight, SETTINGS_PANEL_X, top,
                      SETTINGS_PANEL_X + SETTINGS_PANEL_WIDTH, top + SETTINGS_PANEL_HEIGHT);
}

ScreenRect settingsRowRect(int windowWidth, int windowHeight, int row, SettingsPlace place)
{
    const int top = rowTop(row, place);
    return designRect(windowWidth, windowHeight, ROW_LEFT, top, ROW_RIGHT, top + ROW_HEIGHT);
}

ScreenRect settingsBarRect(int windowWidth, int windowHeight, int row, float fraction, SettingsPlace place)
{
    const int top = rowTop(row, place);
    const double f = std::clamp(static_cast<double>(fraction), 0.0, 1.0);
    return designRect(windowWidth, windowHeight, BAR_LEFT, top + BAR_TOP,
                      BAR_LEFT + f * (BAR_RIGHT - BAR_LEFT), top + BAR_BOTTOM);
}

ScreenRect settingsAnswerRect(int windowWidth, int windowHeight, int row, int answer, SettingsPlace place)
{
    const int top = rowTop(row, place);
    const bool language = row == static_cast<int>(SettingRow::Language);
    const AnswerBox box = language ? LANGUAGES[std::clamp(answer, 0, 2)] : YES_NO[std::clamp(answer, 0, 1)];
    return designRect(windowWidth, windowHeight, box.left, top + 1, box.left + box.width,
                      top + ROW_HEIGHT - 1);
}

ScreenRect settingsValueRect(int windowWidth, int windowHeight, int row, int glyphs, SettingsPlace place)
{
    const int top = rowTop(row, place) + VALUE_TOP;
    const double glyphWidth =
        static_cast<double>(VALUE_HEIGHT) * VALUE_GLYPH_CELL_WIDTH / VALUE_GLYPH_CELL_HEIGHT;
    const double left = VALUE_RIGHT - std::max(glyphs, 0) * glyphWidth;
    return designRect(windowWidth, windowHeight, left, top, VALUE_RIGHT, top + VALUE_HEIGHT);
}
