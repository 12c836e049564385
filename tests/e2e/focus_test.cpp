// Another window taking the keyboard focus, as a message box or a chat
// window does without covering the game: play pauses and waits for the
// player.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";

// The panel's place in the 800 x 600 window, from the top left.
constexpr int PANEL_X = 200, PANEL_Y = 180, PANEL_WIDTH = 400, PANEL_HEIGHT = 240;
constexpr double SAME_PICTURE = 0.06;

// SetUp opens the session and an X connection but leaves launching the game to each test, so that
// a window manager can be started first.
class Focus : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(openSession(session));
        display = XOpenDisplay(session.display.c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion stops SetUp early, in which case the display is
        // still null.
        if (display != nullptr) {
            XCloseDisplay(display);
        }
        closeSession(session);
    }

    std::string shot(const std::string& name)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        EXPECT_TRUE(screenshot(session, path));
        return path;
    }

    // Compares only the panel's rectangle with the pause picture, so the maze visible around it
    // does not count. The rectangle is centred: 200 + 400 + 200 = 800 and 180 + 240 + 180 = 600.
    double distanceToPanel(const std::string& name)
    {
        const std::string middle = session.workDir + "/" + name + "-panel.png";
        EXPECT_TRUE(cropImage(shot(name), PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT, middle));
        const double d = imageDifference(middle, DATA + "menuPause.png");
        EXPECT_GE(d, 0.0) << "the window could not be compared with the panel";
        // A negative difference means the comparison failed; 1.0 keeps it from passing as a match
        // in the "less than" checks.
        return d < 0.0 ? 1.0 : d;
    }

    // A small window beside the game, away from it, that takes the focus.
    Window openSmallWindow()
    {
        const int screen = DefaultScreen(display);
        const Window w = XCreateSimpleWindow(display, RootWindow(display, screen), 950, 700, 200, 120, 0,
                                             BlackPixel(display, screen), WhitePixel(display, screen));
        XMapWindow(display, w);
        XSync(display, False);
        // X refuses the focus to a window that is not yet viewable, and under a window manager the
        // mapping may finish after XSync returns.
        pause(200);
        XSetInputFocus(display, w, RevertToParent, CurrentTime);
        XSync(display, False);
        return w;
    }

    void focusGame()
    {
        // The identifier is read as decimal text; a "0x" prefix would yield window 0.
        const Window game = std::strtoul(session.windowId.c_str(), nullptr, 10);
        XSetInputFocus(display, game, RevertToParent, CurrentTime);
        XSync(display, False);
    }

    GameSession session;
    Display* display = nullptr;
};

std::string gameName(const ::testing::TestParamInfo<const char*>& info)
{
    // Wrapped in std::string to compare the characters rather than the pointers.
    return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
}

} // namespace

TEST_P(Focus, AnotherWindowTakingTheFocusPausesPlayUntilThePlayerResumes)
{
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    focusGame();
    pressKey(session, "space");
    pause(500);
    EXPECT_GT(distanceToPanel("playing"), 2 * SAME_PICTURE);

    const Window other = openSmallWindow();
    pause(500);
    EXPECT_LT(distanceToPanel("focus-elsewhere"), SAME_PICTURE);

    // The focus back: still paused, until the player resumes.
    focusGame();
    pause(500);
    // Regaining the focus alone must not resume play; only the space key below does.
    EXPECT_LT(distanceToPanel("focus-back"), SAME_PICTURE);
    pressKey(session, "space");
    pause(300);
    EXPECT_GT(distanceToPanel("resumed"), 2 * SAME_PICTURE);
    XDestroyWindow(display, other);
    XSync(display, False);
}

TEST_P(Focus, UnderAWindowManagerTooWhichGivesTheGameTheFocusItself)
{
    // Started before the game, so that it is there to manage the game's window; focusGame is left
    // out on purpose.
    ASSERT_TRUE(startWindowManager(session));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pressKey(session, "space");
    pause(500);
    EXPECT_GT(distanceToPanel("playing"), 2 * SAME_PICTURE) << "play paused with the focus its own";
    const Window other = openSmallWindow();
    pause(500);
    EXPECT_LT(distanceToPanel("focus-elsewhere"), SAME_PICTURE);
    XDestroyWindow(display, other);
    XSync(display, False);
}

TEST_P(Focus, AMenuIsNotDisturbedByTheFocusGoingElsewhere)
{
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    focusGame();
    const Window other = openSmallWindow();
    pause(500);
    // The menu fills the window, so the whole shot is compared, not the panel's crop.
    EXPECT_LT(imageDifference(shot("menu"), DATA + "menuJeu.png"), SAME_PICTURE);
    XDestroyWindow(display, other);
    XSync(display, False);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Focus, ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                         gameName);
