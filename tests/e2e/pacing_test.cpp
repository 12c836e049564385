// Play follows the display's rate: on this software rasteriser, whose swap
// waits for nothing, the game sleeps between steps instead of drawing
// frames no display shows.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_session.h"

namespace {

constexpr int MEASURE_MS = 3000;

} // namespace

TEST(PacedPlay, At800x600PlayRunsAtTheDisplaysRateOnAFractionOfTheCoresItWouldBurn)
{
    GameSession session;
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    pause(1000);
    pressKey(session, "space");
    // The first swaps of play show that the swap does not wait; the title
    // then counts paced frames only.
    pause(2500);

    const double before = cpuSeconds(session);
    pause(MEASURE_MS);
    const double after = cpuSeconds(session);
    ASSERT_GE(before, 0.0);
    const double cores = (after - before) / (MEASURE_MS / 1000.0);
    // Drawn flat out, play took 5.6 to 6.9 cores here at 175 to 183 frames a
    // second; paced, about 1.5 (bench/README.md). A loaded machine slows the
    // frames and adds to their cost, hence the wide bound.
    EXPECT_LT(cores, 3.0) << "cores used by paced play";

    const std::string title = windowTitle(session);
    ASSERT_EQ(title.rfind("Mirevault - ", 0), 0u) << title;
    const int fps = std::stoi(title.substr(12));
    EXPECT_GT(fps, 0);
    // 60 Hz, the rate assumed when the display tells none, over a little
    // more than a second.
    EXPECT_LE(fps, 66) << title;
    EXPECT_FALSE(session.exited) << gameStderr(session);
    closeSession(session);
}
