// The game's window taken from under it: destroyed by another program in
// every screen, its X server killed, and a start-up on a screen whose window
// manager died without clean-up. Each time the game ends as a close ends it,
// with status 0, and in the sanitizer build with its leak check clean.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/e2e_session.h"

namespace {

// The game is gone this soon after its window.
constexpr int GONE_WITHIN_MS = 3000;

enum class Screen { Title, Help, Play, Map, Paused, Hidden };

struct ScreenCase {
    Screen screen;
    const char* name;
};

const ScreenCase SCREENS[] = {
    {Screen::Title, "Title"}, {Screen::Help, "Help"},     {Screen::Play, "Play"},
    {Screen::Map, "Map"},     {Screen::Paused, "Paused"}, {Screen::Hidden, "HiddenInPlay"},
};

const char* buildName(const char* binary)
{
    return std::string(binary) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
}

class WindowLoss : public ::testing::TestWithParam<std::tuple<const char*, ScreenCase>> {
  protected:
    void SetUp() override
    {
        session.checkLeaks = true;
        ASSERT_TRUE(openSession(session));
        ASSERT_TRUE(launchGame(session, std::get<0>(GetParam()))) << gameStderr(session);
    }
    void TearDown() override { closeSession(session); }

    void goTo(Screen screen)
    {
        switch (screen) {
        case Screen::Title:
            break;
        case Screen::Help:
            pressKey(session, "s");
            pressKey(session, "space");
            break;
        case Screen::Play:
            pressKey(session, "space");
            holdKey(session, "z");
            pause(300);
            break;
        case Screen::Map:
            pressKey(session, "space");
            pressKey(session, "space");
            break;
        case Screen::Paused:
        case Screen::Hidden:
            pressKey(session, "space");
            if (screen == Screen::Paused) {
                pressKey(session, "Escape");
            } else {
                hideWindow(session);
            }
            // The game is asleep now: nothing steps or draws until an event.
            pause(500);
            break;
        }
        ASSERT_FALSE(waitForExit(session, 0)) << gameStderr(session);
    }

    GameSession session;
};

} // namespace

TEST_P(WindowLoss, AWindowDestroyedByAnotherProgramEndsTheGameWithStatus0)
{
    goTo(std::get<1>(GetParam()).screen);
    destroyWindow(session);
    ASSERT_TRUE(waitForExit(session, GONE_WITHIN_MS)) << "the game outlived its window";
    EXPECT_EQ(session.exitStatus, 0) << gameStderr(session);
    // It never drew into the window that was gone: no X error was reported.
    EXPECT_EQ(gameStderr(session).find("X Error"), std::string::npos) << gameStderr(session);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, WindowLoss,
                         ::testing::Combine(::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                                            ::testing::ValuesIn(SCREENS)),
                         [](const auto& info) {
                             return std::string(buildName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

namespace {

class ServerLoss : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { closeSession(session); }
    GameSession session;
};

} // namespace

TEST_P(ServerLoss, AKilledXServerEndsTheGameWithStatus0)
{
    session.checkLeaks = true;
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pressKey(session, "space");
    killXServer(session);
    ASSERT_TRUE(waitForExit(session, GONE_WITHIN_MS)) << "the game outlived its X server";
    EXPECT_EQ(session.exitStatus, 0) << gameStderr(session);
    EXPECT_NE(gameStderr(session).find("connexion au serveur X perdue"), std::string::npos)
        << gameStderr(session);
}

TEST_P(ServerLoss, AWindowManagerKilledWithoutCleanUpDoesNotStopStartUp)
{
    ASSERT_TRUE(openSession(session));
    setStaleWindowManagerCheck(session);
    ASSERT_TRUE(launchGame(session, GetParam())) << "status " << session.exitStatus << "\n"
                                                 << gameStderr(session);
    EXPECT_EQ(windowGeometry(session), "80 80 800 600");
    // The game plays as on any screen: into the maze, and p quits.
    pressKey(session, "space");
    pressKey(session, "p");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0) << gameStderr(session);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, ServerLoss,
                         ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return buildName(info.param);
                         });
