// A normal start and end print only the game's own lines: nothing from the
// libraries under it, on a server without the XFree86-VidMode extension
// (Xvfb) too.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_session.h"

namespace {

class Console : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { closeSession(session); }
    GameSession session;
};

std::string gameName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
}

} // namespace

TEST_P(Console, ANormalStartAndQuitPrintsNothingButTheGamesOwnLines)
{
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pressKey(session, "z"); // Quitter
    pressKey(session, "space");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
    // The geometry build's own line on llvmpipe, which lacks the extension.
    const std::string own = std::string(GetParam()) == MIREVAULT_BINARY
                                ? "extension GL_EXT_geometry_shader4 non supportee\n"
                                : "";
    EXPECT_EQ(gameStderr(session), own);
    EXPECT_EQ(gameStdout(session), "");
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Console,
                         ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY), gameName);
