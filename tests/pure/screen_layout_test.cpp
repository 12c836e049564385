#include <gtest/gtest.h>

#include <cstdlib>

#include "game/screen_layout.h"

namespace {

struct FitCase {
    int windowWidth, windowHeight;
    ScreenRect expected;
};

} // namespace

TEST(ScreenLayout, TheFitted4x3AreaOfTypicalAndOddWindows)
{
    const FitCase cases[] = {
        {800, 600, {0, 0, 800, 600}},       // the pictures' own size: one unit per pixel
        {640, 480, {0, 0, 640, 480}},       //
        {1024, 768, {0, 0, 1024, 768}},     //
        {1500, 900, {150, 0, 1200, 900}},   // wide: bars left and right
        {1280, 1024, {0, 32, 1280, 960}},   // tall: bars above and below
        {3840, 2160, {480, 0, 2880, 2160}}, //
        {3000, 400, {1233, 0, 533, 400}},   // 400 * 4 / 3 = 533.3, rounded down
        {100, 700, {0, 312, 100, 75}},      //
        {1, 1, {0, 0, 1, 1}},               // 0.75 rounds up to a whole pixel
        {2, 1, {0, 0, 1, 1}},               // 1.33 rounds down
        {800, 0, {400, 0, 0, 0}},           // a window with no height
        {0, 600, {0, 300, 0, 0}},           //
        {0, 0, {0, 0, 0, 0}},               //
        {-5, 10, {0, 5, 0, 0}},             // GLUT never reports this; still no negative size
    };
    for (const FitCase& c : cases) {
        const ScreenRect r = fitted4x3(c.windowWidth, c.windowHeight);
        const std::string size = std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
        EXPECT_EQ(r.x, c.expected.x) << size;
        EXPECT_EQ(r.y, c.expected.y) << size;
        EXPECT_EQ(r.width, c.expected.width) << size;
        EXPECT_EQ(r.height, c.expected.height) << size;
    }
}

TEST(ScreenLayout, TheFittedAreaIsInsideTheWindowTouchesTwoSidesAndIsCentred)
{
    for (int w = 1; w <= 400; w += 7) {
        for (int h = 1; h <= 400; h += 5) {
            const ScreenRect r = fitted4x3(w, h);
            const std::string size = std::to_string(w) + "x" + std::to_string(h);
            ASSERT_GE(r.x, 0) << size;
            ASSERT_GE(r.y, 0) << size;
            ASSERT_LE(r.x + r.width, w) << size;
            ASSERT_LE(r.y + r.height, h) << size;
            ASSERT_TRUE(r.width == w || r.height == h) << size;
            // Within rounding of 4:3: a side is off by at most half a pixel.
            ASSERT_LE(std::abs(r.width * 3 - r.height * 4), 2) << size;
            ASSERT_LE(std::abs((w - r.width) - 2 * r.x), 1) << size;
            ASSERT_LE(std::abs((h - r.height) - 2 * r.y), 1) << size;
        }
    }
}

TEST(ScreenLayout, HeartsAre32PixelsAt800x600AndFollowTheFittedHeight)
{
    EXPECT_EQ(heartSize(800, 600), 32.0f);
    EXPECT_FLOAT_EQ(heartSize(640, 480), 25.6f);
    EXPECT_FLOAT_EQ(heartSize(1500, 900), 48.0f);
    EXPECT_FLOAT_EQ(heartSize(3840, 2160), 115.2f);
    EXPECT_FLOAT_EQ(heartSize(3000, 400), 32.0f * 400 / 600);
    EXPECT_EQ(heartSize(800, 0), 0.0f);
}
