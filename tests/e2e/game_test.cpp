#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";

class Play : public ::testing::TestWithParam<const char*> {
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

    // How far the window is from a menu picture: small when it is that picture.
    double distanceTo(const std::string& picture)
    {
        const double d = imageDifference(shot(picture), DATA + picture);
        EXPECT_GE(d, 0.0) << "the window could not be compared with " << picture;
        return d < 0.0 ? 1.0 : d;
    }

    GameSession session;
};

// The pictures differ only in their highlight; a shown picture is far closer
// to itself than to its neighbours.
constexpr double SAME_PICTURE = 0.06;

std::string gameName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
}

} // namespace

TEST_P(Play, TheMenusAreNavigatedWithZSAndSpace)
{
    EXPECT_LT(distanceTo("menuJeu.png"), SAME_PICTURE);
    EXPECT_GT(distanceTo("menuAide.png"), distanceTo("menuJeu.png"));
    pressKey(session, "s");
    EXPECT_LT(distanceTo("menuAide.png"), SAME_PICTURE);
    pressKey(session, "s");
    EXPECT_LT(distanceTo("menuQuitter.png"), SAME_PICTURE);
    pressKey(session, "s");
    EXPECT_LT(distanceTo("menuJeu.png"), SAME_PICTURE);
    pressKey(session, "z");
    EXPECT_LT(distanceTo("menuQuitter.png"), SAME_PICTURE);
    pressKey(session, "z");
    EXPECT_LT(distanceTo("menuAide.png"), SAME_PICTURE);
    pressKey(session, "space");
    EXPECT_LT(distanceTo("menuAideAff.png"), SAME_PICTURE);
    pressKey(session, "z");
    EXPECT_LT(distanceTo("menuAideAff.png"), SAME_PICTURE);
    pressKey(session, "space");
    EXPECT_LT(distanceTo("menuJeu.png"), SAME_PICTURE);
    // p does nothing in a menu.
    pressKey(session, "p");
    EXPECT_FALSE(waitForExit(session, 300));
}

TEST_P(Play, TheQuitEntryEndsTheGameWithStatusZero)
{
    pressKey(session, "z");
    pressKey(session, "space");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
}

TEST_P(Play, APlayerWalksLooksAroundOpensTheMapAndQuits)
{
    pressKey(session, "space");
    pause(500);
    // The model's bounds line, printed when the monster is made.
    const std::regex bounds(R"((^|\n)-?[0-9.e+-]+( -?[0-9.e+-]+){5}\n)");
    EXPECT_TRUE(std::regex_search(gameStdout(session), bounds)) << gameStdout(session);
    const std::string start = shot("start");
    EXPECT_GT(imageDifference(start, DATA + "menuJeu.png"), 0.1);

    holdKey(session, "z");
    pause(600);
    releaseKey(session, "z");
    pause(200);
    const std::string walked = shot("walked");
    EXPECT_GT(imageDifference(walked, start), 0.01);

    movePointer(session, 400 + 150, 300);
    pause(300);
    const std::string turned = shot("turned");
    EXPECT_GT(imageDifference(turned, walked), 0.01);

    pressKey(session, "space");
    pause(200);
    const std::string map = shot("map");
    // The parchment fills the middle of the window.
    double rgb[3];
    ASSERT_TRUE(meanColour(map, 300, 200, 200, 200, rgb));
    EXPECT_GT(rgb[0] + rgb[1] + rgb[2], 1.2) << rgb[0] << " " << rgb[1] << " " << rgb[2];
    EXPECT_GT(rgb[0], rgb[2]);

    pressKey(session, "p");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
}

TEST_P(Play, TheArrowKeysWalkAndStopWhenReleased)
{
    // The map shows the player as a green cross; at the start of the first
    // game it stands in this square of the 800 x 600 window. The map stops
    // the player, so each look at it is taken between two walks.
    const auto crossAtTheStart = [this](const std::string& name) {
        pressKey(session, "space");
        pause(300);
        double rgb[3];
        EXPECT_TRUE(meanColour(shot(name), 476, 195, 30, 26, rgb));
        pressKey(session, "space");
        // The green cross takes the red out of the parchment; the monster's
        // red one, which may stand on the same spot, does not.
        return rgb[0] < 0.88;
    };
    pressKey(session, "space");
    pause(500);
    EXPECT_TRUE(crossAtTheStart("start"));

    // Up walks a cell forward, along the first corridor.
    holdKey(session, "Up");
    pause(500);
    releaseKey(session, "Up");
    EXPECT_FALSE(crossAtTheStart("ahead"));

    // Down, released while Shift is down, walks back and then stops: had
    // either arrow stuck, the player would have walked on past the start.
    holdKey(session, "Shift_L");
    holdKey(session, "Down");
    pause(500);
    releaseKey(session, "Down");
    releaseKey(session, "Shift_L");
    pause(500);
    EXPECT_TRUE(crossAtTheStart("back"));
}

TEST_P(Play, StandingStillTheMonsterTakesEveryLifeAndTheGameIsOver)
{
    pressKey(session, "space");
    // Six touches, a second and a half apart once the monster has come.
    bool over = false;
    for (int waited = 0; waited < 90000 && !over; waited += 1000) {
        pause(1000);
        over = imageDifference(shot("now"), DATA + "menuGameOver.png") < SAME_PICTURE;
    }
    ASSERT_TRUE(over) << gameStdout(session);
    pressKey(session, "space");
    EXPECT_LT(distanceTo("menuJeu.png"), SAME_PICTURE);
    EXPECT_TRUE(gameStderr(session).find("impossible") == std::string::npos) << gameStderr(session);
}

namespace {

// The hearts left in a play frame of the 800 x 600 window: a heart's middle
// is bright red, far redder than the blood (at most half red) or the walls.
int heartsShown(const std::string& frame)
{
    int hearts = 0;
    for (int slot = 0; slot < 6; ++slot) {
        double rgb[3];
        const int middle = 800 - 32 * slot - 16;
        if (!meanColour(frame, middle - 3, 13, 6, 6, rgb) || rgb[0] < 0.75 || rgb[0] - rgb[1] < 0.4) {
            break;
        }
        ++hearts;
    }
    return hearts;
}

} // namespace

TEST(MapAfterATouch, StandingStillWithTheMapOpenCostsOneLifeUntilTheMapIsClosed)
{
    GameSession session;
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    pressKey(session, "space");
    const std::string start = session.workDir + "/start.png";
    ASSERT_TRUE(screenshot(session, start));
    EXPECT_EQ(heartsShown(start), 5);

    // The map opened at once; the monster comes within a few seconds and
    // stays on the player, who would have lost every life within about 12 s
    // if the map ended the protection.
    pressKey(session, "space");
    const std::string map = session.workDir + "/map.png";
    for (int waited = 0; waited < 14000; waited += 3500) {
        pause(3500);
        ASSERT_TRUE(screenshot(session, map));
        double rgb[3];
        ASSERT_TRUE(meanColour(map, 300, 200, 200, 200, rgb));
        ASSERT_GT(rgb[0] + rgb[1] + rgb[2], 1.2)
            << "the map is no longer shown after " << waited + 3500 << " ms";
    }

    // Closed, the map hands the player back with one life gone during it,
    // and the monster, still there, takes the next one in the closing step.
    pressKey(session, "space");
    const std::string closed = session.workDir + "/closed.png";
    ASSERT_TRUE(screenshot(session, closed));
    EXPECT_EQ(heartsShown(closed), 3);

    pressKey(session, "p");
    EXPECT_TRUE(waitForExit(session, 5000));
    closeSession(session);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Play, ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                         gameName);
