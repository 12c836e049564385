// The real game in windows of other sizes: a window resized by the player,
// and F11 full screen with and without a window manager.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";
// As in the menu tests: a shown picture is far closer to itself than to its
// neighbours, which differ only in their highlight.
constexpr double SAME_PICTURE = 0.06;
// The X screen of the test sessions.
constexpr int SCREEN_WIDTH = 1280, SCREEN_HEIGHT = 1024;

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};
Place parsed(const std::string& geometry)
{
    Place p;
    std::istringstream(geometry) >> p.x >> p.y >> p.width >> p.height;
    return p;
}

std::string centreOf(const Place& p)
{
    return std::to_string(p.x + p.width / 2) + " " + std::to_string(p.y + p.height / 2);
}

class ScreenFit : public ::testing::Test {
  protected:
    void TearDown() override { closeSession(session); }

    std::string shot(const std::string& name)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        EXPECT_TRUE(screenshot(session, path));
        return path;
    }

    // The menu picture as the game should show it in a window of that size:
    // scaled by ImageMagick to the largest centred 4:3 area, black around it.
    std::string expectedMenu(const std::string& picture, int width, int height)
    {
        int w = width, h = height;
        if (width * 3 <= height * 4) {
            h = (width * 3 + 2) / 4;
        } else {
            w = (height * 4 + 1) / 3;
        }
        const int left = (width - w) / 2;
        const int top = height - ((height - h) / 2 + h); // the game centres from the bottom
        const std::string path =
            session.workDir + "/expected-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        const std::string command = "convert -size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " xc:black \\( '" + DATA + picture + "' -resize " + std::to_string(w) +
                                    "x" + std::to_string(h) + "! \\) -geometry +" + std::to_string(left) +
                                    "+" + std::to_string(top) + " -composite 'png:" + path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }

    double distanceToMenu(const std::string& name, int width, int height)
    {
        const double d = imageDifference(shot(name), expectedMenu("menuJeu.png", width, height));
        EXPECT_GE(d, 0.0) << "the window could not be compared with the scaled picture";
        return d < 0.0 ? 1.0 : d;
    }

    // Nudges the pointer off the window centre in play; the game must pull
    // it back to the centre of the window as it now is.
    void expectPointerPulledBackTo(const Place& window)
    {
        movePointer(session, window.width / 2 + 90, window.height / 2 - 40);
        pause(400);
        EXPECT_EQ(pointerLocation(session), centreOf(window));
    }

    // How far apart two 800 x 600 shots are in the middle of the window,
    // each seen in blocks of 4 x 4 pixels: a busy machine may draw the scene
    // at a lower scale, stretched, which only softens its edges, while a
    // turn of a few degrees moves the corridor by blocks.
    double middleDifference(const std::string& a, const std::string& b)
    {
        const auto middle = [](const std::string& shot) {
            const std::string out = shot + ".middle.png";
            const std::string command =
                "convert '" + shot + "' -crop 240x200+280+200 +repage -scale '60x50!' 'png:" + out + "'";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            return out;
        };
        const std::string ma = middle(a), mb = middle(b);
        const double d = imageDifference(ma, mb);
        EXPECT_GE(d, 0.0);
        return d < 0.0 ? 1.0 : d;
    }

    GameSession session;
};

} // namespace

TEST_F(ScreenFit, TheMenuFillsAWindowThePlayerResized)
{
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    // Wider than 4:3, then taller.
    for (const auto& size : {std::pair{1200, 600}, std::pair{900, 1000}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        resizeWindow(session, size.first, size.second);
        pause(700);
        ASSERT_EQ(parsed(windowGeometry(session)).width, size.first);
        EXPECT_LT(distanceToMenu("resized", size.first, size.second), SAME_PICTURE);
    }
}

class FullScreen : public ScreenFit, public ::testing::WithParamInterface<bool> {};

TEST_P(FullScreen, F11FillsTheScreenKeepsTheMouseLookAndGivesTheWindowBack)
{
    ASSERT_TRUE(openSession(session));
    if (GetParam()) {
        ASSERT_TRUE(startWindowManager(session));
    }
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    const std::string windowed = windowGeometry(session);
    ASSERT_EQ(parsed(windowed).width, 800) << windowed;

    // In the menu the pointer is the player's: the switch does not move it.
    movePointer(session, 100, 100);
    pause(200);
    const std::string resting = pointerLocation(session);
    pressKey(session, "F11");
    pause(700);
    const Place full{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    EXPECT_EQ(windowGeometry(session), "0 0 1280 1024");
    EXPECT_EQ(pointerLocation(session), resting);
    EXPECT_LT(distanceToMenu("full-screen", SCREEN_WIDTH, SCREEN_HEIGHT), SAME_PICTURE);

    pressKey(session, "space"); // play, still in full screen
    pause(300);
    // The first motion in play only sets the reference; the next turns
    // and is pulled back.
    movePointer(session, full.width / 2 - 200, full.height / 2 + 100);
    pause(300);
    expectPointerPulledBackTo(full);
    EXPECT_GT(distanceToMenu("playing", SCREEN_WIDTH, SCREEN_HEIGHT), SAME_PICTURE);

    pressKey(session, "F11");
    pause(700);
    EXPECT_EQ(windowGeometry(session), windowed);
    expectPointerPulledBackTo(parsed(windowed));
    // F11 is no character: the game did not quit or move on its own.
    EXPECT_FALSE(waitForExit(session, 100));
}

// F11 in play and back, and a touch of the mouse after it, leave the view
// as standing still the same time does: the pointer's distance from the
// window's centre is no turn. The
// first maze's monster starts close and touches the player meanwhile: its
// blood comes in from the edges, so the view is compared in the clear middle
// of the window, down the corridor.
TEST_P(FullScreen, F11InPlayAndBackLeavesTheViewAsItWas)
{
    ASSERT_TRUE(openSession(session));
    if (GetParam()) {
        ASSERT_TRUE(startWindowManager(session));
    }
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    const Place windowed = parsed(windowGeometry(session));
    pressKey(session, "space");
    pause(300);
    const std::string before = shot("before");

    pressKey(session, "F11");
    pause(700);
    ASSERT_EQ(windowGeometry(session), "0 0 1280 1024");
    nudgePointer(session, 1, 0);
    pause(300);
    pressKey(session, "F11");
    pause(700);
    ASSERT_EQ(parsed(windowGeometry(session)).width, windowed.width);
    // The player's hand on the mouse after each switch: the first motion
    // only sets the reference, wherever the pointer stands from the centre.
    nudgePointer(session, 1, 0);
    pause(300);
    const std::string after = shot("after");
    EXPECT_LT(middleDifference(after, before), 0.01) << "the view turned";

    // The control: a motion in play turns the view, there as well (the
    // first motion only sets the reference).
    movePointer(session, windowed.width / 2 + 5, windowed.height / 2);
    pause(300);
    movePointer(session, windowed.width / 2 + 150, windowed.height / 2);
    pause(300);
    EXPECT_GT(middleDifference(shot("turned"), before), 0.02);
}

TEST_P(FullScreen, ABurstOfF11PressesGivesTheLastWindowedSizeAndPlaceBack)
{
    ASSERT_TRUE(openSession(session));
    if (GetParam()) {
        ASSERT_TRUE(startWindowManager(session));
    }
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    const std::string windowed = windowGeometry(session);
    ASSERT_EQ(parsed(windowed).width, 800) << windowed;

    const std::string full = "0 0 1280 1024";
    for (int burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE("burst " + std::to_string(burst));
        // Freeglut takes a release followed at once by a press for the
        // keyboard's auto-repeat and drops both, so a burst may end either
        // way; but it ends in one of the two, never in between.
        drumKey(session, "F11", 20, 10);
        pause(1500);
        std::string now = windowGeometry(session);
        ASSERT_TRUE(now == windowed || now == full) << now;
        if (now == full) {
            pressKey(session, "F11");
            pause(700);
            now = windowGeometry(session);
        }
        EXPECT_EQ(now, windowed);
        // A moment later it is still there: no switch was left on its way.
        pause(700);
        EXPECT_EQ(windowGeometry(session), windowed);
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, FullScreen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "openbox" : "bareX";
                         });
