/*
 * Checks pausePanelRect against window sizes with hand-worked panels, covering exact, scaled,
 * wide, tall and empty windows.
 */
#include <gtest/gtest.h>

#include "game/pause_layout.h"

namespace {

struct PanelCase {
    int windowWidth, windowHeight;
    ScreenRect panel;
};

class PausePanel : public ::testing::TestWithParam<PanelCase> {};

} // namespace

TEST_P(PausePanel, SitsInTheMiddleOfTheFittedAreaScaledWithIt)
{
    const PanelCase c = GetParam();
    const ScreenRect panel = pausePanelRect(c.windowWidth, c.windowHeight);
    EXPECT_EQ(panel.x, c.panel.x);
    EXPECT_EQ(panel.y, c.panel.y);
    EXPECT_EQ(panel.width, c.panel.width);
    EXPECT_EQ(panel.height, c.panel.height);
}

// For 1500 x 900 the fitted 4:3 area is 1200 x 900, a scale of 1.5, so the panel is 600 x 360 at
// ((1500 - 600) / 2, (900 - 360) / 2) = (450, 270).
INSTANTIATE_TEST_SUITE_P(
    Windows, PausePanel,
    ::testing::Values(PanelCase{800, 600, {200, 180, 400, 240}},   // one picture pixel per pixel
                      PanelCase{1024, 768, {256, 230, 512, 307}},  // 307.2 rounded
                      PanelCase{1500, 900, {450, 270, 600, 360}},  // wide: bars left and right
                      PanelCase{1280, 1024, {320, 320, 640, 384}}, // tall: bars above and below
                      PanelCase{0, 0, {0, 0, 0, 0}}));
