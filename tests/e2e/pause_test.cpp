// The pause as a player meets it: Escape in play, a window hidden and shown
// again, the panel on screen, and a game that uses next to no processor
// time while it waits.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";

// The panel's place in the 800 x 600 window, from the top left.
constexpr int PANEL_X = 200, PANEL_Y = 180, PANEL_WIDTH = 400, PANEL_HEIGHT = 240;
// A shown picture is far closer to itself than anything else on screen.
constexpr double SAME_PICTURE = 0.06;
// A waiting game: a small share of one core, where a running one takes a
// whole core or more. Generous, for a loaded machine.
constexpr double ASLEEP_SHARE = 0.1;
constexpr int MEASURE_MS = 4000;

class Pausing : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(openSession(session));
        ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    }
    void TearDown() override { closeSession(session); }

    std::string shot(const std::string& name)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        EXPECT_TRUE(screenshot(session, path));
        return path;
    }

    // How far the middle of the window is from the pause panel.
    double distanceToPanel(const std::string& name)
    {
        const std::string middle = session.workDir + "/" + name + "-panel.png";
        EXPECT_TRUE(cropImage(shot(name), PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT, middle));
        const double d = imageDifference(middle, DATA + "menuPause.png");
        EXPECT_GE(d, 0.0) << "the window could not be compared with the panel";
        return d < 0.0 ? 1.0 : d;
    }

    // The game's share of one core over a few seconds from now.
    double cpuShare()
    {
        const double before = cpuSeconds(session);
        pause(MEASURE_MS);
        const double after = cpuSeconds(session);
        EXPECT_GE(before, 0.0);
        return (after - before) / (MEASURE_MS / 1000.0);
    }

    GameSession session;
};

std::string gameName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
}

} // namespace

TEST_P(Pausing, EscapePausesPlayWhichWaitsIdleUntilEscapeResumesIt)
{
    pressKey(session, "space");
    pause(300);
    pressKey(session, "Escape");
    pause(300);
    EXPECT_LT(distanceToPanel("paused"), SAME_PICTURE);
    EXPECT_LT(cpuShare(), ASLEEP_SHARE);
    // Still paused, and still the same picture.
    EXPECT_LT(distanceToPanel("still-paused"), SAME_PICTURE);

    pressKey(session, "Escape");
    pause(300);
    EXPECT_GT(distanceToPanel("resumed"), 2 * SAME_PICTURE);
    const std::string resumed = shot("resumed");
    holdKey(session, "z");
    pause(600);
    releaseKey(session, "z");
    pause(200);
    EXPECT_GT(imageDifference(shot("walked"), resumed), 0.01) << "play did not go on";
    EXPECT_FALSE(waitForExit(session, 0));
}

TEST_P(Pausing, AHiddenWindowSleepsInTheMenuAndPausesPlayByItself)
{
    hideWindow(session);
    pause(300);
    EXPECT_LT(cpuShare(), ASLEEP_SHARE) << "hidden in the menu";
    showWindow(session);
    pause(500);
    EXPECT_LT(imageDifference(shot("menu"), DATA + "menuJeu.png"), SAME_PICTURE);

    pressKey(session, "space");
    pause(300);
    hideWindow(session);
    pause(300);
    EXPECT_LT(cpuShare(), ASLEEP_SHARE) << "hidden in play";
    showWindow(session);
    pause(500);
    // Shown again, the game waits for the player.
    EXPECT_LT(distanceToPanel("shown"), SAME_PICTURE);
    pressKey(session, "space");
    pause(300);
    EXPECT_GT(distanceToPanel("resumed"), 2 * SAME_PICTURE);
}

TEST_P(Pausing, PInThePauseGoesBackToTheTitleWhereQuitterEndsTheGame)
{
    pressKey(session, "space");
    pause(300);
    pressKey(session, "Escape");
    pause(300);
    ASSERT_LT(distanceToPanel("paused"), SAME_PICTURE);
    pressKey(session, "p");
    pause(500);
    EXPECT_FALSE(waitForExit(session, 0)) << "p in the pause ended the game";
    EXPECT_LT(imageDifference(shot("title"), DATA + "menuJeu.png"), SAME_PICTURE);

    // A new round from the title plays; p in its pause comes back to the
    // title again, and there Quitter ends the game.
    pressKey(session, "space");
    pause(300);
    EXPECT_GT(imageDifference(shot("new-round"), DATA + "menuJeu.png"), 2 * SAME_PICTURE);
    pressKey(session, "Escape");
    pause(300);
    pressKey(session, "p");
    pause(500);
    ASSERT_FALSE(waitForExit(session, 0));
    pressKey(session, "z");
    pause(300);
    EXPECT_LT(imageDifference(shot("quit-entry"), DATA + "menuQuitter.png"), SAME_PICTURE);
    pressKey(session, "space");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Pausing,
                         ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY), gameName);
