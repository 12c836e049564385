#include <gtest/gtest.h>

#include <string>

#include "support/e2e_session.h"

namespace {

class GameWindow : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { closeSession(session); }
    // How far the window is from one of the game's pictures.
    double distanceTo(const std::string& name, const std::string& picture)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        EXPECT_TRUE(screenshot(session, path));
        return imageDifference(path, MIREVAULT_SOURCE_DIR "/data/" + picture);
    }
    GameSession session;
};

} // namespace

TEST_P(GameWindow, OpensAt80x80WithTheFrameRateInItsTitleAndEndsWhenClosed)
{
    // The close ends the game with status 0, in the sanitizer build with its
    // leak check clean.
    session.checkLeaks = true;
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);

    EXPECT_EQ(windowGeometry(session), "80 80 800 600");
    // The frame-rate title replaces the plain one a little after a second.
    const std::string first = windowTitle(session);
    EXPECT_TRUE(first == "Mirevault" || first.rfind("Mirevault - ", 0) == 0) << first;
    if (first == "Mirevault") {
        pause(1500);
    }
    const std::string title = windowTitle(session);
    ASSERT_EQ(title.rfind("Mirevault - ", 0), 0u) << title;
    ASSERT_GE(title.size(), std::string("Mirevault - 1 FPS").size());
    EXPECT_EQ(title.substr(title.size() - 4), " FPS");
    // Frames actually drawn: a still title menu draws none after its first.
    const int fps = std::stoi(title.substr(12));
    EXPECT_GE(fps, 0);

    closeWindow(session);
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0) << gameStderr(session);
}

TEST_P(GameWindow, TheMenusWaitForThePlayerAndAnswerKeysAtOnce)
{
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pause(1500);

    // A still picture redrawn flat out takes one core or more on a software
    // renderer; the waiting menu draws nothing until the player acts (its
    // cost is a benchmark figure, bench/README.md).
    const double before = cpuSeconds(session);
    pause(3000);
    const double after = cpuSeconds(session);
    ASSERT_GE(before, 0.0);
    EXPECT_LT((after - before) / 3.0, 0.5) << "share of one core in the title menu";
    const std::string title = windowTitle(session);
    ASSERT_EQ(title.rfind("Mirevault - ", 0), 0u) << title;
    const int fps = std::stoi(title.substr(12));
    EXPECT_GE(fps, 0);
    EXPECT_LE(fps, 2);

    // Waiting does not slow the keys: down to Aide, then the help page.
    pressKey(session, "s");
    pause(300);
    const double aide = distanceTo("aide", "menuAide.png");
    EXPECT_GE(aide, 0.0);
    EXPECT_LT(aide, 0.06);
    pressKey(session, "space");
    pause(300);
    const double page = distanceTo("page", "menuAideAff.png");
    EXPECT_GE(page, 0.0);
    EXPECT_LT(page, 0.06);
}

// X's usual -geometry gives the window's size and place.
TEST_P(GameWindow, GeometryOnTheCommandLineSizesAndPlacesTheWindow)
{
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, GetParam(), {"-geometry", "640x480+30+40"})) << gameStderr(session);
    EXPECT_EQ(windowGeometry(session), "30 40 640 480");
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, GameWindow,
                         ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
                         });
