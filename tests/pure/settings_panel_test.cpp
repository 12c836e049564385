/*
 * Checks the settings panel in two halves: how pressed keys move the chosen row and change its
 * setting, and where the panel and its parts lie in a window. Key cases start from default
 * settings and take one step, so each expected value is at most one step from the defaults. Layout
 * checks are made in window pixels with y counted from the bottom, first at 800 x 600, where the
 * picture maps one to one, then scaled at 1920 x 1080. Over the title the same parts are expected
 * at one common upward shift.
 */
#include <gtest/gtest.h>

#include "game/pause_layout.h"
#include "game/settings_panel.h"

namespace {

// Takes the keys in the order up, down, left, right, so the table below can give a case's keys in
// one line.
SettingsPanelKeys keys(bool up, bool down, bool left, bool right)
{
    SettingsPanelKeys k;
    k.up = up;
    k.down = down;
    k.left = left;
    k.right = right;
    return k;
}

void expectRect(const ScreenRect& r, int x, int y, int w, int h, const char* what)
{
    EXPECT_EQ(r.x, x) << what;
    EXPECT_EQ(r.y, y) << what;
    EXPECT_EQ(r.width, w) << what;
    EXPECT_EQ(r.height, h) << what;
}

} // namespace

TEST(SettingsPanel, UpAndDownChooseTheRowLeftAndRightChangeIt)
{
    struct Case {
        const char* name;
        int row;
        SettingsPanelKeys keys;
        int rowAfter;
        Settings after;
    };
    // Rows run from 0 to 5: sensitivity, inverted look, field of view, brightness, volume,
    // language. Down and right from row 1 shows the order of work: the row becomes 2 and the field
    // of view goes from 50 to 55, while inverted look, where the step began, stays off.
    const Case cases[] = {
        {"nothing", 0, keys(false, false, false, false), 0, Settings{}},
        {"down", 0, keys(false, true, false, false), 1, Settings{}},
        {"up wraps to the last row", 0, keys(true, false, false, false), 5, Settings{}},
        {"down wraps to the first row", 5, keys(false, true, false, false), 0, Settings{}},
        {"up and down cancel out", 2, keys(true, true, false, false), 2, Settings{}},
        {"right on sensitivity", 0, keys(false, false, false, true), 0,
         Settings{1.2599211f, false, 50, 1.0f}},
        {"left on inverted look", 1, keys(false, false, true, false), 1, Settings{1.0f, true, 50, 1.0f}},
        {"right on the field of view", 2, keys(false, false, false, true), 2,
         Settings{1.0f, false, 55, 1.0f}},
        {"left on brightness", 3, keys(false, false, true, false), 3, Settings{1.0f, false, 50, 0.75f}},
        {"right on the volume", 4, keys(false, false, false, true), 4, Settings{1.0f, false, 50, 1.0f, 90}},
        {"left and right cancel out", 3, keys(false, false, true, true), 3, Settings{}},
        // The row moves first, then its setting changes.
        {"down and right", 1, keys(false, true, false, true), 2, Settings{1.0f, false, 55, 1.0f}},
        {"a row out of range is brought back", 9, keys(false, false, false, false), 5, Settings{}},
        {"right on the language", 5, keys(false, false, false, true), 5,
         Settings{1.0f, false, 50, 1.0f, 80, LanguageChoice::French}},
        {"left on the language stays automatic", 5, keys(false, false, true, false), 5, Settings{}},
    };
    for (const Case& c : cases) {
        int row = c.row;
        Settings settings;
        stepSettingsPanel(row, settings, c.keys);
        EXPECT_EQ(row, c.rowAfter) << c.name;
        // The one inexact comparison: a sensitivity step is a cube root of 2, while the other rows
        // step by amounts a float or an integer holds exactly.
        EXPECT_NEAR(settings.sensitivity, c.after.sensitivity, 1e-6f) << c.name;
        EXPECT_EQ(settings.invertedLook, c.after.invertedLook) << c.name;
        EXPECT_EQ(settings.fieldOfView, c.after.fieldOfView) << c.name;
        EXPECT_EQ(settings.brightness, c.after.brightness) << c.name;
        EXPECT_EQ(settings.volume, c.after.volume) << c.name;
        EXPECT_EQ(settings.language, c.after.language) << c.name;
    }
}

TEST(SettingsPanel, LiesUnderThePausePanelAndScalesWithTheWindow)
{
    // At 800 x 600 one picture pixel is one window pixel; y from the bottom.
    expectRect(settingsPanelRect(800, 600), 200, 2, 400, 176, "panel");
    const ScreenRect pause = pausePanelRect(800, 600);
    // y counts upwards, so the panel's top edge is y + height, 2 + 176 = 178, and must not rise
    // above the pause panel's bottom.
    EXPECT_LE(settingsPanelRect(800, 600).y + settingsPanelRect(800, 600).height, pause.y);
    // Six rows 20 pixels apart from y = 450 of the screen, as the picture
    // draws them (tools/assets/menus.sh).
    expectRect(settingsRowRect(800, 600, 0), 212, 132, 376, 18, "first row");
    expectRect(settingsRowRect(800, 600, 5), 212, 32, 376, 18, "last row");
    expectRect(settingsBarRect(800, 600, 0, 1.0f), 421, 138, 90, 6, "full bar");
    expectRect(settingsBarRect(800, 600, 2, 0.5f), 421, 98, 45, 6, "half bar");
    expectRect(settingsBarRect(800, 600, 3, 0.0f), 421, 78, 0, 6, "empty bar");
    expectRect(settingsBarRect(800, 600, 4, 7.0f), 421, 58, 90, 6, "no bar past its end");
    // The value after the bar, right-aligned at the row's end: five glyphs
    // ("100 %") of 14 x 20 / 36 pixels each, within the row, clear of the bar.
    const ScreenRect value = settingsValueRect(800, 600, 3, 5);
    expectRect(value, 541, 74, 39, 14, "brightness value");
    // In numbers: the bar ends at 421 + 90 = 511, the value runs from 541 to 580, and the row ends
    // at 588.
    const ScreenRect bar = settingsBarRect(800, 600, 3, 1.0f);
    EXPECT_GT(value.x, bar.x + bar.width);
    const ScreenRect row = settingsRowRect(800, 600, 3);
    EXPECT_GE(value.y, row.y);
    EXPECT_LE(value.y + value.height, row.y + row.height);
    EXPECT_LE(value.x + value.width, row.x + row.width);
    expectRect(settingsAnswerRect(800, 600, 1, false), 428, 113, 44, 16, "non");
    expectRect(settingsAnswerRect(800, 600, 1, true), 519, 113, 44, 16, "oui");
    // The language row has three answers, chosen by index; the yes-or-no row passes false and true
    // for the first and second.
    expectRect(settingsAnswerRect(800, 600, 5, 0), 384, 33, 46, 16, "auto");
    expectRect(settingsAnswerRect(800, 600, 5, 1), 436, 33, 74, 16, "français");
    expectRect(settingsAnswerRect(800, 600, 5, 2), 516, 33, 66, 16, "English");

    // Full screen 1920 x 1080: the 4:3 area is 1440 x 1080 from x = 240.
    expectRect(settingsPanelRect(1920, 1080), 240 + 360, 4, 720, 316, "full screen panel");
    // The scale is 1080 / 600 = 1.8, so the bar is 90 x 1.8 = 162 wide and starts at 421 x 1.8 =
    // 757.8, rounded to 758. The panel's height of 316 fits its rounded edges, 320 (from 320.4)
    // less 4 (from 3.6), and not 176 x 1.8 = 316.8 rounded.
    const ScreenRect wide = settingsBarRect(1920, 1080, 0, 1.0f);
    EXPECT_EQ(wide.width, 162);
    EXPECT_EQ(wide.x, 240 + 758);
    // An empty window has empty rectangles, never negative ones.
    const ScreenRect none = settingsPanelRect(0, 0);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
}

// Over the title menu the panel stands above the entries and the key hints,
// its rows and values moved with it.
TEST(SettingsPanel, OverTheTitleItLeavesTheEntriesAndHintsClear)
{
    const ScreenRect panel = settingsPanelRect(800, 600, SettingsPlace::OverTitle);
    expectRect(panel, 200, 600 - 36 - 176, 400, 176, "panel over the title");
    // The first entry's band starts 314 rows from the top: the panel ends
    // above it.
    EXPECT_GE(panel.y, 600 - 314);
    // Under the pause panel the top lies 600 - 178 = 422 rows down, over the title 36, so
    // everything moves up by 386 pixels at this size.
    const int shift = 422 - 36;
    for (int row = 0; row < SETTING_ROWS; ++row) {
        const ScreenRect under = settingsRowRect(800, 600, row);
        const ScreenRect over = settingsRowRect(800, 600, row, SettingsPlace::OverTitle);
        EXPECT_EQ(over.y, under.y + shift) << row;
        EXPECT_EQ(settingsValueRect(800, 600, row, 4, SettingsPlace::OverTitle).y,
                  settingsValueRect(800, 600, row, 4).y + shift)
            << row;
        EXPECT_EQ(settingsBarRect(800, 600, row, 1.0f, SettingsPlace::OverTitle).y,
                  settingsBarRect(800, 600, row, 1.0f).y + shift)
            << row;
    }
    EXPECT_EQ(settingsAnswerRect(800, 600, 1, true, SettingsPlace::OverTitle).y,
              settingsAnswerRect(800, 600, 1, true).y + shift);
}
