// The title menu as a desktop player tries it first, with and without a
// window manager: the arrows, Return and the mouse; a pointer that stays
// where the player leaves it; a still title that costs next to nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";
// A shown picture is far closer to itself than to its neighbours, which
// differ only in their highlight.
constexpr double SAME_PICTURE = 0.06;

class MenuInput : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(openSession(session));
        if (GetParam()) {
            ASSERT_TRUE(startWindowManager(session));
        }
        ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
        std::istringstream(windowGeometry(session)) >> windowX >> windowY;
    }
    void TearDown() override { closeSession(session); }

    // How far the window is from a picture once the game has drawn what the
    // last key or motion asked for: a busy machine (or a sanitizer build)
    // may take a few frames, so the window is looked at again for up to 3 s
    // until it shows the picture.
    double distanceTo(const std::string& name, const std::string& picture)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        double d = 1.0;
        for (int waited = 0; waited <= 3000; waited += 100) {
            if (waited > 0) {
                pause(100);
            }
            EXPECT_TRUE(screenshot(session, path));
            d = imageDifference(path, DATA + picture);
            EXPECT_GE(d, 0.0) << name;
            if (d < 0.0) {
                return 1.0;
            }
            if (d < SAME_PICTURE) {
                break;
            }
        }
        return d;
    }

    GameSession session;
    int windowX = 0, windowY = 0;
};

} // namespace

TEST_P(MenuInput, DownThenReturnShowsTheHelpPageAndReturnLeavesIt)
{
    pressKey(session, "Down");
    EXPECT_LT(distanceTo("aide", "menuAide.png"), SAME_PICTURE);
    pressKey(session, "Return");
    EXPECT_LT(distanceTo("page", "menuAideAff.png"), SAME_PICTURE);
    pressKey(session, "Return");
    EXPECT_LT(distanceTo("back", "menuJeu.png"), SAME_PICTURE);
    // Up from Jouer wraps to Quitter; the keypad's Enter confirms as Return.
    pressKey(session, "Up");
    EXPECT_LT(distanceTo("quitter", "menuQuitter.png"), SAME_PICTURE);
    pressKey(session, "Down");
    pressKey(session, "Down");
    pressKey(session, "KP_Enter");
    EXPECT_LT(distanceTo("page-again", "menuAideAff.png"), SAME_PICTURE);
    EXPECT_FALSE(waitForExit(session, 0));
}

TEST_P(MenuInput, ThePointerSelectsAndAClickOnAideShowsTheHelpPage)
{
    // Resting where the window opened, the pointer selects nothing.
    EXPECT_LT(distanceTo("start", "menuJeu.png"), SAME_PICTURE);
    movePointer(session, 400, 300);
    pause(300);
    movePointer(session, 400, 505);
    pause(300);
    EXPECT_LT(distanceTo("hover-quitter", "menuQuitter.png"), SAME_PICTURE);
    movePointer(session, 400, 425);
    pause(300);
    EXPECT_LT(distanceTo("hover-aide", "menuAide.png"), SAME_PICTURE);
    clickPointer(session);
    pause(300);
    EXPECT_LT(distanceTo("clicked", "menuAideAff.png"), SAME_PICTURE);
    // A click anywhere leaves the help page for the title.
    movePointer(session, 50, 50);
    clickPointer(session);
    pause(300);
    EXPECT_LT(distanceTo("left", "menuJeu.png"), SAME_PICTURE);
    EXPECT_FALSE(waitForExit(session, 0));
}

TEST_P(MenuInput, ThePointerMovedToACornerOfTheTitleStaysThere)
{
    movePointer(session, 3, 4);
    pause(800);
    EXPECT_EQ(pointerLocation(session), std::to_string(windowX + 3) + " " + std::to_string(windowY + 4));
    movePointer(session, 797, 596);
    pause(800);
    EXPECT_EQ(pointerLocation(session), std::to_string(windowX + 797) + " " + std::to_string(windowY + 596));
}

TEST_P(MenuInput, AStillTitleDrawsNoFramesAndAKeyIsDrawnAtOnce)
{
    pause(2500);
    // The title counts the frames drawn each second: none on a still screen.
    const std::string title = windowTitle(session);
    ASSERT_EQ(title.rfind("Mirevault - ", 0), 0u) << title;
    EXPECT_EQ(std::stoi(title.substr(12)), 0) << title;
    pressKey(session, "s");
    EXPECT_LT(distanceTo("aide", "menuAide.png"), SAME_PICTURE);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, MenuInput, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "openbox" : "bareX";
                         });
