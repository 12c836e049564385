// Play's hold on the keys and the pointer, on a bare X server and under a
// window manager: no key stays down once the player has let it go, wherever
// its release went; the focus on a window holding the game's is the game's;
// the pointer stays in the window in play and is the player's outside it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";

// The panel's place in the 800 x 600 window, from the top left.
constexpr int PANEL_X = 200, PANEL_Y = 180, PANEL_WIDTH = 400, PANEL_HEIGHT = 240;
constexpr double SAME_PICTURE = 0.06;

// Where the map draws the player: the middle of its green cross, in window
// pixels; false when the picture shows none.
bool greenCross(const std::string& image, double& x, double& y)
{
    const std::string command = "convert '" + image + "' -depth 8 rgb:- 2>/dev/null";
    FILE* pixels = popen(command.c_str(), "r");
    if (pixels == nullptr) {
        return false;
    }
    constexpr int WIDTH = 800;
    unsigned char rgb[3];
    long index = 0;
    double sumX = 0.0, sumY = 0.0, count = 0.0;
    while (std::fread(rgb, 1, 3, pixels) == 3) {
        if (rgb[1] > 200 && rgb[0] < 60 && rgb[2] < 60) {
            sumX += static_cast<double>(index % WIDTH);
            sumY += static_cast<double>(index / WIDTH);
            count += 1.0;
        }
        ++index;
    }
    pclose(pixels);
    if (count < 5.0) {
        return false;
    }
    x = sumX / count;
    y = sumY / count;
    return true;
}

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

class GameInPlay {
  protected:
    void start(bool withWindowManager)
    {
        ASSERT_TRUE(openSession(session));
        display = XOpenDisplay(session.display.c_str());
        ASSERT_NE(display, nullptr);
        if (withWindowManager) {
            ASSERT_TRUE(startWindowManager(session));
        }
        ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
        game = std::strtoul(session.windowId.c_str(), nullptr, 10);
        if (!withWindowManager) {
            focusGame();
        }
    }
    void finish()
    {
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

    double distanceToPanel(const std::string& name)
    {
        const std::string middle = session.workDir + "/" + name + "-panel.png";
        EXPECT_TRUE(cropImage(shot(name), PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT, middle));
        const double d = imageDifference(middle, DATA + "menuPause.png");
        return d < 0.0 ? 1.0 : d;
    }

    // The player's place on the map, in window pixels: the map is opened
    // for a look and closed again (it stops the player while open, so
    // looking again until the map is drawn finds the same place). A loaded
    // machine may take longer than the first look to draw it.
    void playerOnTheMap(const std::string& name, double& x, double& y)
    {
        pressKey(session, "space");
        pause(200);
        bool found = greenCross(shot(name), x, y);
        for (int look = 0; !found && look < 15; ++look) {
            pause(200);
            found = greenCross(shot(name), x, y);
        }
        EXPECT_TRUE(found) << name;
        pressKey(session, "space");
    }

    // How far the player walks in a second with no key down, in map pixels.
    double walkedAlone(const std::string& name)
    {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        playerOnTheMap(name + "-before", x0, y0);
        pause(1000);
        playerOnTheMap(name + "-after", x1, y1);
        return std::hypot(x1 - x0, y1 - y0);
    }

    void focusGame()
    {
        XSetInputFocus(display, game, RevertToParent, CurrentTime);
        XSync(display, False);
    }

    // A small window away from the game that takes the keyboard.
    Window openSmallWindow()
    {
        const int screen = DefaultScreen(display);
        const Window w = XCreateSimpleWindow(display, RootWindow(display, screen), 950, 700, 200, 120, 0,
                                             BlackPixel(display, screen), WhitePixel(display, screen));
        XMapWindow(display, w);
        XSync(display, False);
        pause(200);
        XSetInputFocus(display, w, RevertToParent, CurrentTime);
        XSync(display, False);
        return w;
    }

    Window parentOfTheGame()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, game, &root, &parent, &children, &count);
        if (children != nullptr) {
            XFree(children);
        }
        return parent;
    }

    Place windowPlace()
    {
        Place p;
        std::istringstream(windowGeometry(session)) >> p.x >> p.y >> p.width >> p.height;
        return p;
    }

    bool pointerInside()
    {
        const Place w = windowPlace();
        int x = -1, y = -1;
        std::istringstream(pointerLocation(session)) >> x >> y;
        return w.width > 0 && x >= w.x && x < w.x + w.width && y >= w.y && y < w.y + w.height;
    }

    void movePointerOnScreen(const std::string& xdotoolMove)
    {
        const std::string command =
            "DISPLAY=" + session.display + " xdotool " + xdotoolMove + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        pause(200);
    }

    GameSession session;
    Display* display = nullptr;
    Window game = 0;
};

class PlayInput : public GameInPlay, public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { start(GetParam()); }
    void TearDown() override { finish(); }
};

// Openbox takes a focus given to the root or its frame back at once, for
// itself: the focus on a window holding the game's lasts on a bare server.
class BareServer : public GameInPlay, public ::testing::Test {
  protected:
    void SetUp() override { start(false); }
    void TearDown() override { finish(); }
};

std::string managerName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "openbox" : "bare";
}

// The map's pixels for a walk of one cell are about 57 for the first game's
// maze; a player standing still stays within a pixel or two.
constexpr double STANDING = 4.0;
constexpr double WALKED = 10.0;

} // namespace

TEST_P(PlayInput, ALetterReleasedWithCtrlDownStopsThePlayer)
{
    pressKey(session, "space");
    pause(400);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    playerOnTheMap("start", x0, y0);
    holdKey(session, "z");
    pause(300);
    holdKey(session, "Control_L");
    releaseKey(session, "z");
    releaseKey(session, "Control_L");
    pause(100);
    playerOnTheMap("walked", x1, y1);
    EXPECT_GT(std::hypot(x1 - x0, y1 - y0), WALKED) << "z did not walk";
    EXPECT_LT(walkedAlone("released"), STANDING);
}

TEST_P(PlayInput, KeysLetGoWhileAnotherWindowHadTheKeyboardOrTheWindowWasHiddenWalkNoMore)
{
    pressKey(session, "space");
    pause(400);

    // Released while another window has the keyboard.
    holdKey(session, "z");
    pause(300);
    const Window other = openSmallWindow();
    pause(400);
    releaseKey(session, "z");
    XDestroyWindow(display, other);
    XSync(display, False);
    pause(200);
    focusGame();
    pause(200);
    EXPECT_LT(distanceToPanel("paused-by-focus"), SAME_PICTURE);
    pressKey(session, "space");
    pause(200);
    EXPECT_LT(walkedAlone("after-focus"), STANDING);

    // Released while the window is hidden (minimised); backwards, along the
    // corridor walked.
    holdKey(session, "s");
    pause(300);
    hideWindow(session);
    pause(300);
    releaseKey(session, "s");
    showWindow(session);
    pause(500);
    focusGame();
    pause(200);
    EXPECT_LT(distanceToPanel("paused-by-hiding"), SAME_PICTURE);
    pressKey(session, "space");
    pause(200);
    EXPECT_LT(walkedAlone("after-hiding"), STANDING);
}

TEST_F(BareServer, TheFocusOnTheRootWindowIsTheGames)
{
    // A bare server after a focused window closed leaves the focus on the
    // root, and the keys go to the window under the pointer.
    const Window holder = parentOfTheGame();
    ASSERT_NE(holder, 0u);
    // The keys go to the window under the pointer: the game's.
    movePointer(session, 400, 300);
    XSetInputFocus(display, holder, RevertToParent, CurrentTime);
    XSync(display, False);
    pressKey(session, "space");
    pause(500);
    EXPECT_GT(imageDifference(shot("menu-left"), DATA + "menuJeu.png"), 2 * SAME_PICTURE) << "no play";
    EXPECT_GT(distanceToPanel("playing"), 2 * SAME_PICTURE) << "play paused with the keys going to the game";
    // And the keys do reach the game: Escape pauses.
    pressKey(session, "Escape");
    pause(300);
    EXPECT_LT(distanceToPanel("paused"), SAME_PICTURE);
}

TEST_P(PlayInput, ThePointerStaysInTheWindowInPlayAndIsThePlayersOutsideIt)
{
    pressKey(session, "space");
    pause(400);
    movePointerOnScreen("mousemove_relative -- 0 -5000");
    EXPECT_TRUE(pointerInside()) << pointerLocation(session) << " outside " << windowGeometry(session);
    movePointerOnScreen("mousemove_relative -- 5000 5000");
    EXPECT_TRUE(pointerInside()) << pointerLocation(session) << " outside " << windowGeometry(session);

    // Paused, the pointer goes anywhere.
    pressKey(session, "Escape");
    pause(200);
    movePointerOnScreen("mousemove 5 5");
    EXPECT_EQ(pointerLocation(session), "5 5");

    // Back in play it is held again, and let go when another window takes
    // the keyboard.
    movePointer(session, 400, 300);
    pressKey(session, "space");
    pause(300);
    movePointerOnScreen("mousemove 5 5");
    EXPECT_TRUE(pointerInside()) << pointerLocation(session);
    const Window other = openSmallWindow();
    pause(400);
    movePointerOnScreen("mousemove 5 5");
    EXPECT_EQ(pointerLocation(session), "5 5");
    XDestroyWindow(display, other);
    XSync(display, False);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowManager, PlayInput, ::testing::Values(false, true),
                         managerName);
