#include "game_fixture.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "maze/maze_grid.h"
#include "render/hud.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/window.h"

namespace {

// The frame just drawn, as RGB rows from the bottom of the window.
std::vector<unsigned char> shownFrame(int width = 800, int height = 600)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    // Mesa's software renderer keeps the back buffer through a swap, and a window
    // that never ran an event loop cannot be read from the front.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Mean red excess over green and blue in a window region given from the top left.
double redness(const std::vector<unsigned char>& frame, int x0, int y0, int w, int h)
{
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y) {
        const int row = 599 - y;
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned char* p = &frame[(static_cast<size_t>(row) * 800 + x) * 3];
            sum += p[0] - (p[1] + p[2]) / 2.0;
        }
    }
    return sum / (w * h);
}

double difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum / a.size();
}

class Frame : public GameTest {
  protected:
    void startPlay()
    {
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        // Keep the monster away so that no touch interferes.
        g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f);
        g_game.monster->target = g_game.monster->position;
    }
};

} // namespace

TEST_F(Frame, EveryKindOfFrameDrawsWithoutAGlError)
{
    display();
    EXPECT_TRUE(drainGlErrors().empty()) << "menu";
    startPlay();
    display();
    EXPECT_TRUE(drainGlErrors().empty()) << "play";
    tap(' ');
    ASSERT_TRUE(g_game.mapView);
    display();
    EXPECT_TRUE(drainGlErrors().empty()) << "map";
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    tap(' ');
    g_game.player->position =
        Vector3f(static_cast<float>(g_game.itemCellX), static_cast<float>(g_game.itemCellY), 0.0f);
    step();
    ASSERT_TRUE(g_game.itemCarried);
    display();
    EXPECT_TRUE(drainGlErrors().empty()) << "item carried";
}

TEST_F(Frame, ATinyOrResizedWindowStillDrawsCleanly)
{
    for (const auto& size : {std::pair{1, 1}, std::pair{0, 0}, std::pair{1024, 768}, std::pair{800, 600}}) {
        reshape(size.first, size.second);
        display();
        EXPECT_TRUE(drainGlErrors().empty()) << size.first << "x" << size.second;
    }
    startPlay();
    for (const auto& size : {std::pair{3, 2}, std::pair{0, 0}, std::pair{800, 600}}) {
        reshape(size.first, size.second);
        display();
        EXPECT_TRUE(drainGlErrors().empty()) << size.first << "x" << size.second;
    }
}

TEST_F(Frame, TheHeartsStandAtTheTopRightOneFewerPerLifeLost)
{
    startPlay();
    display();
    const std::vector<unsigned char> five = shownFrame();
    // Five 32-pixel hearts from the right edge leftwards, none beyond.
    EXPECT_GT(redness(five, 800 - 160, 0, 160, 32), 40.0);
    EXPECT_GT(redness(five, 800 - 32, 0, 32, 32), 40.0);
    EXPECT_GT(redness(five, 800 - 160, 0, 32, 32), 40.0);
    EXPECT_LT(redness(five, 0, 0, 160, 32), 20.0);

    g_game.player->lives = 2;
    display();
    const std::vector<unsigned char> two = shownFrame();
    EXPECT_GT(redness(two, 800 - 64, 0, 64, 32), 40.0);
    EXPECT_LT(redness(two, 800 - 160, 0, 96, 32), 20.0);
}

TEST_F(Frame, TheBloodFadesOverOneAndAHalfSecondsOfPlayThenTheHitClears)
{
    startPlay();
    display();
    const std::vector<unsigned char> clean = shownFrame();

    g_game.player->hit = true;
    g_game.player->hitTime = gameMilliseconds();
    display();
    const std::vector<unsigned char> touch = shownFrame();
    const double atTouch = difference(touch, clean);
    EXPECT_GT(atTouch, 10.0);

    // Wall-clock time alone neither fades the blood nor ends the protection.
    g_testNow += 5000;
    display();
    EXPECT_EQ(difference(shownFrame(), touch), 0.0);

    // Three play steps of 250 ms: half the fade. Blended at half its
    // opacity, the blood moves every pixel half as far from the clean frame
    // as it did at the touch.
    for (int i = 0; i < 3; ++i) {
        step(250);
    }
    display();
    const std::vector<unsigned char> half = shownFrame();
    const double halfWay = difference(half, clean);
    double offHalf = 0;
    for (size_t i = 0; i < half.size(); ++i) {
        offHalf += std::abs((half[i] - clean[i]) - 0.5 * (touch[i] - clean[i]));
    }
    EXPECT_LT(offHalf / half.size(), 1.0);
    EXPECT_TRUE(g_game.player->hit);

    for (int i = 0; i < 2; ++i) {
        step(250);
    }
    step(250);
    EXPECT_TRUE(g_game.player->hit); // 1500 ms of play after the touch
    step(1);
    EXPECT_FALSE(g_game.player->hit);
    display();
    const double after = difference(shownFrame(), clean);

    EXPECT_GT(atTouch, halfWay);
    EXPECT_GT(halfWay, after);
    EXPECT_LT(after, 0.5);
}

TEST_F(Frame, TheBloodReachesAroundTheHeartsWhichStayReadableOverIt)
{
    startPlay();
    g_game.player->hit = true;
    g_game.player->hitTime = gameMilliseconds();
    display();
    const std::vector<unsigned char> withHearts = shownFrame();
    g_game.player->lives = 0;
    display();
    const std::vector<unsigned char> bloodAlone = shownFrame();

    // Pixels from the top left; the strip's first heart is the window's top
    // right 32 x 32, its picture transparent in the corners and opaque at
    // the middle.
    const auto pixel = [](const std::vector<unsigned char>& frame, int x, int y) {
        const unsigned char* p = &frame[(static_cast<size_t>(599 - y) * 800 + x) * 3];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    for (const auto& corner : {std::pair{799, 0}, std::pair{768, 0}, std::pair{799, 31}, std::pair{640, 0}}) {
        EXPECT_EQ(pixel(withHearts, corner.first, corner.second),
                  pixel(bloodAlone, corner.first, corner.second))
            << "no blood at (" << corner.first << ", " << corner.second << ")";
    }
    EXPECT_NE(pixel(withHearts, 784, 16), pixel(bloodAlone, 784, 16)) << "the heart is hidden";
    EXPECT_GT(redness(withHearts, 800 - 160, 0, 160, 32), redness(bloodAlone, 800 - 160, 0, 160, 32));
}

TEST_F(Frame, TheMenuPictureFillsAn800x600WindowThroughAViewportOfThatSize)
{
    reshape(800, 600);
    display();
    const std::vector<unsigned char> frame = shownFrame();
    double lit = 0;
    for (unsigned char c : frame) {
        lit += c;
    }
    EXPECT_GT(lit / frame.size(), 5.0); // the picture, not a black window
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
}

TEST_F(Frame, TheMonsterStandsOnTheFloorAheadOfThePlayer)
{
    startPlay();
    openMaze();
    g_game.itemCellX = 5;
    g_game.itemCellY = 5;
    g_game.player->position = Vector3f(1.0f, 3.0f, 0.0f);
    g_game.player->direction = Vector3f(1.0f, 0.0f, 0.0f);
    g_game.monster->heading = Vector3f(-1.0f, 0.0f, 0.0f); // facing the player

    g_game.monster->position = Vector3f(1.0f, 5.0f, 0.0f); // beside the player, out of sight
    display();
    const std::vector<unsigned char> empty = shownFrame();
    g_game.monster->position = Vector3f(3.0f, 3.0f, 0.0f); // two cells ahead
    display();
    const std::vector<unsigned char> seen = shownFrame();
    EXPECT_TRUE(drainGlErrors().empty());

    // Where the monster covers the corridor, from the top of the window.
    int left = 800, right = -1, top = 600, bottom = -1;
    for (int row = 0; row < 600; ++row) {
        for (int x = 0; x < 800; ++x) {
            const size_t i = (static_cast<size_t>(row) * 800 + x) * 3;
            if (std::abs(seen[i] - empty[i]) + std::abs(seen[i + 1] - empty[i + 1]) +
                    std::abs(seen[i + 2] - empty[i + 2]) >
                24) {
                const int y = 599 - row;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "the monster is not on screen";
    // Centred ahead; its feet on the floor between its near and far side
    // (1.6 and 2.4 units from the eye, 0.6 below it), its head above the eye line.
    EXPECT_NEAR((left + right) / 2.0, 400.0, 40.0);
    EXPECT_GT(right - left, 100);
    EXPECT_GE(bottom, 440);
    EXPECT_LE(bottom, 560);
    EXPECT_LT(top, 300);
}

TEST_F(Frame, AMonsterStandingOnThePlayerIsNotDrawnAroundTheEyeButIsOnceItStepsAway)
{
    startPlay();
    openMaze();
    g_game.itemCellX = 5;
    g_game.itemCellY = 5;
    g_game.player->position = Vector3f(1.0f, 3.0f, 0.0f);
    g_game.player->direction = Vector3f(1.0f, 0.0f, 0.0f);
    g_game.monster->heading = Vector3f(-1.0f, 0.0f, 0.0f);
    // The frame of the same moment with no monster model at all.
    const auto withoutModel = [] {
        const unsigned int model = g_render.resources.monsterList;
        g_render.resources.monsterList = 0;
        display();
        g_render.resources.monsterList = model;
        return shownFrame();
    };

    // Just touched: the blood, the hearts and the maze, and none of the
    // monster's inside, whether it stands on the eye or a little ahead.
    g_game.player->hit = true;
    g_game.player->hitTime = gameMilliseconds();
    for (const float ahead : {0.0f, 0.3f}) {
        SCOPED_TRACE(ahead);
        g_game.monster->position = Vector3f(1.0f + ahead, 3.0f, 0.0f);
        display();
        const std::vector<unsigned char> onThePlayer = shownFrame();
        EXPECT_TRUE(drainGlErrors().empty());
        EXPECT_TRUE(onThePlayer == withoutModel());
    }

    // Half a cell away the eye is out of the model, which fills the view.
    g_game.monster->position = Vector3f(1.5f, 3.0f, 0.0f);
    display();
    const std::vector<unsigned char> faceToFace = shownFrame();
    EXPECT_GT(difference(faceToFace, withoutModel()), 2.0);
}
