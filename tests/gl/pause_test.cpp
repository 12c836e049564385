// The pause under the driven clock: what a paused game keeps still, which
// keys and window changes pause and resume it, and the darkened frame with
// its panel read back from the window.
#include "game_fixture.h"

#include <GL/glew.h>
#include <GL/glut.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/key_codes.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/pause_layout.h"
#include "game/pointer_look.h"
#include "game/settings_panel.h"
#include "maze/maze_grid.h"
#include "render/pause_screen.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/texture_registry.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/pause.h"
#include "shell/scheduler.h"

namespace {

const unsigned char ESCAPE = KEY_ESCAPE;

class Pause : public GameTest {
  protected:
    // Play in an open maze, the player in the middle, the item out of reach
    // and the monster walking away down the column.
    void startPlay()
    {
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        openMaze();
        g_game.itemCellX = 5;
        g_game.itemCellY = 5;
        g_game.player->position = Vector3f(3.0f, 3.0f, 0.0f);
        g_game.monster->position = Vector3f(5.0f, 3.0f, 0.0f);
        g_game.monster->heading = Vector3f(0.0f, -1.0f, 0.0f);
        g_game.monster->target = Vector3f(5.0f, 1.0f, 0.0f);
    }
};

float distance(const Vector3f& a, const Vector3f& b)
{
    return (a - b).length();
}

// The frame just drawn, RGB rows from the bottom of the window.
std::vector<unsigned char> shownFrame(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace

TEST_F(Pause, AMinutePausedDuringATouchsProtectionCostsNoLifeAndMovesNothing)
{
    startPlay();
    g_game.monster->position = g_game.player->position;
    step();
    ASSERT_TRUE(g_game.player->hit);
    ASSERT_EQ(g_game.player->lives, 4);
    const Vector3f monsterAt = g_game.monster->position;
    const int touchedAt = gameMilliseconds();

    tap(ESCAPE);
    ASSERT_TRUE(g_game.paused);
    EXPECT_TRUE(gameAsleep());
    display();
    const std::vector<unsigned char> pausedFrame = shownFrame(800, 600);
    // A minute goes by; the player leans on keys and moves the mouse (not
    // on the settings' keys, z, s, q and d, which change the frame).
    keyboardDown('e', 0, 0);
    keyboardDown('x', 0, 0);
    for (int second = 0; second < 60; ++second) {
        passiveMotion(400 + 90, 300 + 40);
        step(1000);
    }
    keyboardUp('e', 0, 0);
    keyboardUp('x', 0, 0);
    step();
    EXPECT_TRUE(g_game.paused);
    EXPECT_EQ(gameMilliseconds(), touchedAt);
    EXPECT_EQ(distance(g_game.monster->position, monsterAt), 0.0f);
    EXPECT_EQ(distance(g_game.player->position, Vector3f(3.0f, 3.0f, 0.0f)), 0.0f);
    EXPECT_EQ(distance(g_game.player->direction, Vector3f(1.0f, 0.0f, 0.0f)), 0.0f);
    EXPECT_EQ(g_game.player->lives, 4);
    EXPECT_TRUE(g_game.player->hit);
    // The blood has not faded: the frame is the one the pause began with.
    display();
    EXPECT_TRUE(shownFrame(800, 600) == pausedFrame);

    // Resumed: the first step covers no time, the next an ordinary step.
    g_testNow += 30000;
    tap(ESCAPE);
    EXPECT_FALSE(g_game.paused);
    EXPECT_FALSE(gameAsleep());
    EXPECT_LT(distance(g_game.monster->position, monsterAt), 1e-6f);
    EXPECT_EQ(gameMilliseconds(), touchedAt);
    step(20);
    EXPECT_LE(distance(g_game.monster->position, monsterAt), 1.5f * 0.02f + 1e-4f);

    // The protection runs on from where the pause stopped it: over 1500 ms
    // of play after the touch, not of the clock on the wall.
    g_game.monster->position = g_game.player->position;
    g_game.monster->target = g_game.monster->position;
    for (int i = 0; i < 5; ++i) {
        step(250);
    }
    step(230);
    EXPECT_EQ(gameMilliseconds() - touchedAt, 1500);
    EXPECT_EQ(g_game.player->lives, 4);
    step(1);
    EXPECT_EQ(g_game.player->lives, 3);
}

TEST_F(Pause, WhilePausedOnlyEscapeAndSpaceResumeAndTheMapIsKept)
{
    for (const bool map : {false, true}) {
        SCOPED_TRACE(map ? "map open" : "map closed");
        g_game.menu->shown = true;
        g_game.menu->screen = SCREEN_PLAY;
        startPlay();
        if (map != g_game.mapView) {
            tap(' ');
        }
        ASSERT_EQ(g_game.mapView, map);
        for (const unsigned char resume : {ESCAPE, static_cast<unsigned char>(' ')}) {
            tap(ESCAPE);
            ASSERT_TRUE(g_game.paused);
            for (const unsigned char key : {'z', 's', 'q', 'd', 'x', '\r', 'S'}) {
                tap(key);
            }
            EXPECT_TRUE(g_game.paused);
            tap(resume);
            EXPECT_FALSE(g_game.paused) << static_cast<int>(resume);
            // Space that resumes does not also open or close the map.
            step();
            EXPECT_EQ(g_game.mapView, map);
        }
    }
}

TEST_F(Pause, EscapeInAMenuDoesNothing)
{
    for (int screen = SCREEN_PLAY; screen <= SCREEN_GAME_OVER; ++screen) {
        g_game.maze.reset();
        g_game.menu->screen = screen;
        tap(ESCAPE);
        EXPECT_TRUE(g_game.menu->shown);
        EXPECT_EQ(g_game.menu->screen, screen);
        EXPECT_FALSE(g_game.paused);
        EXPECT_FALSE(gameAsleep());
        EXPECT_EQ(g_game.maze, nullptr);
    }
}

TEST_F(Pause, PWhilePausedLeavesTheRoundForTheTitleWhoseQuitEndsTheGame)
{
    for (const unsigned char p : {'p', 'P'}) {
        SCOPED_TRACE(static_cast<char>(p));
        g_game.menu->shown = true;
        g_game.menu->screen = SCREEN_PLAY;
        startPlay();
        tap(ESCAPE);
        ASSERT_TRUE(g_game.paused);
        const Player* const round = g_game.player.get();
        tap(p);
        EXPECT_FALSE(g_game.paused);
        EXPECT_TRUE(g_game.menu->shown);
        EXPECT_EQ(g_game.menu->screen, SCREEN_PLAY);
        // A menu is awake: it steps and redraws, and it does not show the
        // dropped round under a panel.
        EXPECT_FALSE(gameAsleep());
        // p in a menu does nothing, and Jouer deals a new round.
        tap(p);
        EXPECT_TRUE(g_game.menu->shown);
        tap(' ');
        EXPECT_FALSE(g_game.menu->shown);
        EXPECT_NE(g_game.player.get(), round);
        EXPECT_EQ(g_game.player->lives, 5);
        EXPECT_FALSE(g_game.paused);
    }

    // Back at the title once more, up to Quitter and space: the game ends.
    tap(ESCAPE);
    tap('p');
    tap('z');
    ASSERT_EQ(g_game.menu->screen, SCREEN_QUIT);
    // The re-executed child runs this test alone, with its own window.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            keyboardDown(' ', 0, 0);
            step();
        },
        ::testing::ExitedWithCode(0), "");
}

struct StatusCase {
    int state;
    bool hides;
};

class WindowStatus : public Pause, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(WindowStatus, AHiddenOrCoveredWindowPausesPlayUntilThePlayerResumes)
{
    const StatusCase c = GetParam();
    // In a menu the game only sleeps, and wakes as the window shows again.
    windowStatus(c.state);
    EXPECT_EQ(gameAsleep(), c.hides);
    EXPECT_FALSE(g_game.paused);
    windowStatus(GLUT_FULLY_RETAINED);
    EXPECT_FALSE(gameAsleep());

    startPlay();
    const Vector3f monsterAt = g_game.monster->position;
    windowStatus(c.state);
    EXPECT_EQ(g_game.paused, c.hides);
    EXPECT_EQ(gameAsleep(), c.hides);
    if (!c.hides) {
        return;
    }
    step(5000);
    windowStatus(GLUT_FULLY_RETAINED);
    EXPECT_TRUE(g_game.paused);
    EXPECT_TRUE(gameAsleep());
    step(5000);
    EXPECT_EQ(distance(g_game.monster->position, monsterAt), 0.0f);
    tap(' ');
    EXPECT_FALSE(g_game.paused);
    EXPECT_LT(distance(g_game.monster->position, monsterAt), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(States, WindowStatus,
                         ::testing::Values(StatusCase{GLUT_HIDDEN, true},
                                           StatusCase{GLUT_FULLY_COVERED, true},
                                           StatusCase{GLUT_PARTIALLY_RETAINED, false},
                                           StatusCase{GLUT_FULLY_RETAINED, false}));

TEST_F(Pause, ThePausedFrameIsThePlayFrameDarkenedUnderThePanel)
{
    // The panel picture as the card holds it, bottom row first, with its
    // alpha: clear outside the pane's rounded edge.
    const std::vector<unsigned char> panelPicture = [] {
        std::vector<unsigned char> texels(static_cast<size_t>(PAUSE_PANEL_WIDTH) * PAUSE_PANEL_HEIGHT * 4);
        bindTexture(g_render.resources.menu.pauseTexture);
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(width, PAUSE_PANEL_WIDTH);
        EXPECT_EQ(height, PAUSE_PANEL_HEIGHT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }();
    // Its corners are clear, its middle opaque.
    EXPECT_EQ(panelPicture[3], 0);
    EXPECT_EQ(panelPicture[(static_cast<size_t>(PAUSE_PANEL_HEIGHT / 2) * PAUSE_PANEL_WIDTH + 200) * 4 + 3],
              255);
    const ScreenRect panel = pausePanelRect(800, 600);
    const ScreenRect settings = settingsPanelRect(800, 600);

    for (const bool map : {false, true}) {
        SCOPED_TRACE(map ? "map open" : "map closed");
        g_game.menu->shown = true;
        g_game.menu->screen = SCREEN_PLAY;
        startPlay();
        if (map != g_game.mapView) {
            tap(' ');
        }
        display();
        const std::vector<unsigned char> play = shownFrame(800, 600);
        tap(ESCAPE);
        ASSERT_TRUE(g_game.paused);
        display();
        const std::vector<unsigned char> paused = shownFrame(800, 600);
        EXPECT_TRUE(drainGlErrors().empty());
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));

        double darkening = 0, panelMismatch = 0;
        int outside = 0, inside = 0;
        double lit = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const size_t i = (static_cast<size_t>(y) * 800 + x) * 3;
                const int px = x - panel.x, py = y - panel.y;
                const bool inPanel = px >= 0 && px < panel.width && py >= 0 && py < panel.height;
                // The settings under the panel have tests of their own.
                if (x >= settings.x && x < settings.x + settings.width && y >= settings.y &&
                    y < settings.y + settings.height) {
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    if (inPanel) {
                        // The picture over the darkened frame, by its alpha.
                        const size_t t = (static_cast<size_t>(py) * PAUSE_PANEL_WIDTH + px) * 4;
                        const double a = panelPicture[t + 3] / 255.0;
                        const double expected =
                            a * panelPicture[t + k] + (1.0 - a) * play[i + k] * (1.0 - PAUSE_SHADE);
                        panelMismatch += std::abs(paused[i + k] - expected);
                    } else {
                        darkening += std::abs(paused[i + k] - play[i + k] * (1.0 - PAUSE_SHADE));
                        lit += play[i + k];
                    }
                }
                (inPanel ? inside : outside) += 3;
            }
        }
        EXPECT_GT(lit / outside, 10.0) << "the play frame was black: nothing to see darkened";
        EXPECT_LT(darkening / outside, 1.0);
        EXPECT_LT(panelMismatch / inside, 1.0);

        // An expose redraws the very same picture.
        display();
        EXPECT_EQ(shownFrame(800, 600), paused);
        tap(ESCAPE);
        ASSERT_FALSE(g_game.paused);
    }
}

TEST_F(Pause, WithoutItsPictureThePauseIsTheDarkenedFrameWithNoPanel)
{
    // As when data/menuPause.png is missing or broken: the load failed.
    releaseTexture(g_render.resources.menu.pauseTexture);
    g_render.resources.menu.pauseTexture = -1;
    startPlay();
    display();
    const std::vector<unsigned char> play = shownFrame(800, 600);
    tap(ESCAPE);
    ASSERT_TRUE(g_game.paused);
    display();
    const std::vector<unsigned char> paused = shownFrame(800, 600);
    EXPECT_TRUE(drainGlErrors().empty());

    // Outside the panel's place and the settings panel under it, the play
    // frame darkened; nowhere a plain white box.
    const ScreenRect panel = pausePanelRect(800, 600);
    const ScreenRect settings = settingsPanelRect(800, 600);
    auto inside = [](const ScreenRect& r, int x, int y) {
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    };
    double darkening = 0, lit = 0;
    int outside = 0, white = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const size_t i = (static_cast<size_t>(y) * 800 + x) * 3;
            if (!inside(panel, x, y) && !inside(settings, x, y)) {
                for (size_t k = 0; k < 3; ++k) {
                    darkening += std::abs(paused[i + k] - play[i + k] * (1.0 - PAUSE_SHADE));
                    lit += play[i + k];
                }
                outside += 3;
            }
            if (paused[i] > 240 && paused[i + 1] > 240 && paused[i + 2] > 240) {
                ++white;
            }
        }
    }
    EXPECT_GT(lit / outside, 10.0) << "the play frame was black";
    EXPECT_LT(darkening / outside, 1.0);
    // A white box would be 400 x 240 pixels; the settings' lettering is
    // neither white nor that large.
    EXPECT_LT(white, 2000);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}
