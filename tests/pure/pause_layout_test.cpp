#include <gtest/gtest.h>

#include "core/pause_layout.h"

namespace {

struct PanelCase {
    int windowWidth, windowHeight;
    int x, y, width, height;
};

class PausePanel : public ::testing::TestWithParam<PanelCase> {};

} // namespace

TEST_P(PausePanel, SitsInTheMiddleOfTheWindow)
{
    const PanelCase c = GetParam();
    const PauseRect panel = pausePanelRect(c.windowWidth, c.windowHeight);
    EXPECT_EQ(panel.x, c.x);
    EXPECT_EQ(panel.y, c.y);
    EXPECT_EQ(panel.width, c.width);
    EXPECT_EQ(panel.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, PausePanel,
                         ::testing::Values(PanelCase{800, 600, 200, 180, 400, 240},
                                           PanelCase{1024, 768, 312, 264, 400, 240},
                                           PanelCase{801, 601, 200, 180, 400, 240},
                                           PanelCase{0, 0, -199, -119, 400, 240}));
