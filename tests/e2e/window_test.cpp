#include <gtest/gtest.h>

#include <string>

#include "support/e2e_session.h"

namespace {

class GameWindow : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { closeSession(session); }
    GameSession session;
};

} // namespace

TEST_P(GameWindow, OpensAt80x80WithTheFrameRateInItsTitleAndEndsWhenClosed)
{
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
    const int fps = std::stoi(title.substr(12));
    EXPECT_GT(fps, 0);

    closeWindow(session);
    ASSERT_TRUE(waitForExit(session, 5000));
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, GameWindow,
                         ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
                         });
