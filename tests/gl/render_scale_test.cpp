// The scene drawn at half the window's size on each side and stretched over
// it, with the hearts and the map still drawn at the window's own size.
#include "game_fixture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/frame_pacing.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/render_scale.h"
#include "maze/map_segments.h"
#include "render/renderer.h"
#include "render/scene_target.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/scheduler.h"
#include "shell/window.h"
#include "window_pixels.h"

namespace {

class RenderScaleFrames : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        g_game.monster->position = Vector3f(3.0f, 1.0f, 0.0f); // in sight down the first corridor
        g_game.monster->target = g_game.monster->position;
        g_game.monster->heading = Vector3f(-1.0f, 0.0f, 0.0f);
    }

    Frame drawAt(int tenths)
    {
        g_render.scale.tenths = tenths;
        g_render.scale.fixed = true;
        reshape(800, 600);
        display();
        EXPECT_TRUE(drainGlErrors().empty()) << "at " << tenths << " tenths";
        return readFrame(800, 600);
    }
};

bool samePixel(const Frame& a, const Frame& b, int x, int y)
{
    return std::equal(a.at(x, y), a.at(x, y) + 3, b.at(x, y));
}

// The scene target read back, rows from the top like a window frame.
Frame readSceneTarget(int width, int height)
{
    Frame target{width, height, std::vector<unsigned char>(static_cast<size_t>(width) * height * 3)};
    std::vector<unsigned char> rows(target.rgb.size());
    glBindTexture(GL_TEXTURE_2D, sceneTargetTexture(g_render.sceneTarget));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // The target keeps the window's order of rows, top first, where the
    // driver lets it.
    const bool topFirst = sceneTargetTopFirst(g_render.sceneTarget);
    for (int y = 0; y < height; ++y) {
        const int row = topFirst ? y : height - 1 - y;
        std::copy_n(&rows[static_cast<size_t>(row) * width * 3], width * 3,
                    &target.rgb[static_cast<size_t>(y) * width * 3]);
    }
    return target;
}

// One channel of the half-size scene stretched to the window with linear
// filtering, at the centre of window pixel (x, y).
double stretched(const Frame& half, int x, int y, int channel)
{
    const double u = std::clamp((x + 0.5) / 2.0 - 0.5, 0.0, half.width - 1.0);
    const double v = std::clamp((y + 0.5) / 2.0 - 0.5, 0.0, half.height - 1.0);
    const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
    const int x1 = std::min(x0 + 1, half.width - 1), y1 = std::min(y0 + 1, half.height - 1);
    const double fx = u - x0, fy = v - y0;
    const auto c = [&](int px, int py) { return static_cast<double>(half.at(px, py)[channel]); };
    return (1 - fy) * ((1 - fx) * c(x0, y0) + fx * c(x1, y0)) + fy * ((1 - fx) * c(x0, y1) + fx * c(x1, y1));
}

} // namespace

TEST_F(RenderScaleFrames, AtHalfScaleTheSceneIsStretchedFromAQuarterOfThePixels)
{
    const Frame full = drawAt(FULL_SCALE_TENTHS);
    const Frame frame = drawAt(LEAST_SCALE_TENTHS);
    GLint width = 0, height = 0;
    glBindTexture(GL_TEXTURE_2D, sceneTargetTexture(g_render.sceneTarget));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    ASSERT_EQ(width, 400);
    ASSERT_EQ(height, 300);
    const Frame half = readSceneTarget(400, 300);

    // Below the hearts the window is the half-size scene stretched, and no
    // longer the whole-window scene.
    int off = 0, differsFromFull = 0, lit = 0;
    for (int y = 40; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                if (std::abs(frame.at(x, y)[ch] - stretched(half, x, y, ch)) > 2.0) {
                    ++off;
                    break;
                }
            }
            differsFromFull += !samePixel(frame, full, x, y);
            lit += frame.at(x, y)[0] + frame.at(x, y)[1] + frame.at(x, y)[2] > 60;
        }
    }
    const int pixels = 800 * 560;
    EXPECT_LT(off, pixels / 200) << "pixels that are not the stretched scene";
    EXPECT_GT(differsFromFull, pixels / 20) << "a stretched scene differs from a whole one along every edge";
    EXPECT_GT(lit, pixels / 4) << "the scene is drawn at all";
}

TEST_F(RenderScaleFrames, TheHeartsAndTheMapStayAtTheWindowsResolution)
{
    // The hearts' own opaque pixels: those of the strip that do not change
    // when the scene behind them does (the player turned to look elsewhere).
    const Frame full = drawAt(FULL_SCALE_TENTHS);
    const Frame half = drawAt(LEAST_SCALE_TENTHS);
    g_game.player->direction = Vector3f(0.0f, 1.0f, 0.0f);
    const Frame turned = drawAt(FULL_SCALE_TENTHS);
    const int stripLeft = 800 - 32 * g_game.player->lives;
    int opaque = 0, kept = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = stripLeft; x < 800; ++x) {
            if (samePixel(full, turned, x, y)) {
                ++opaque;
                kept += samePixel(full, half, x, y);
            }
        }
    }
    EXPECT_GT(opaque, 32 * 32 * g_game.player->lives / 3);
    // A pixel or two where both scenes happened to leave the same colour
    // behind a see-through texel may count as opaque; a strip drawn into
    // the scaled scene would lose most of them.
    EXPECT_GE(kept, opaque - opaque / 100) << "heart pixels changed by the scene's scale";

    // Over the blood of a touch, which a scaled scene carries, the same.
    g_game.player->hit = true;
    g_game.player->hitTime = gameMilliseconds();
    const Frame bloodFull = drawAt(FULL_SCALE_TENTHS);
    const Frame bloodHalf = drawAt(LEAST_SCALE_TENTHS);
    int keptOverBlood = 0, red = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = stripLeft; x < 800; ++x) {
            keptOverBlood += samePixel(full, turned, x, y) && samePixel(bloodFull, bloodHalf, x, y);
        }
    }
    for (int y = 100; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            red += bloodHalf.at(x, y)[0] > bloodHalf.at(x, y)[1] + 40;
        }
    }
    EXPECT_GE(keptOverBlood, opaque - opaque / 100) << "heart pixels over the blood";
    EXPECT_GT(red, 800 * 500 / 20) << "the blood is in the scaled scene";
    g_game.player->hit = false;

    // The map's parchment is opaque: inside it, the map at half scale is the
    // map at the whole window's, pixel for pixel.
    g_game.player->direction = Vector3f(1.0f, 0.0f, 0.0f);
    tap(' ');
    ASSERT_TRUE(g_game.mapView);
    const Frame mapFull = drawAt(FULL_SCALE_TENTHS);
    const Frame mapHalf = drawAt(LEAST_SCALE_TENTHS);
    int inside = 0, same = 0;
    for (int y = static_cast<int>(MAP_PARCHMENT_TOP) + 2; y < static_cast<int>(MAP_PARCHMENT_BOTTOM) - 2;
         ++y) {
        for (int x = static_cast<int>(MAP_PARCHMENT_LEFT) + 2; x < static_cast<int>(MAP_PARCHMENT_RIGHT) - 2;
             ++x) {
            ++inside;
            same += samePixel(mapFull, mapHalf, x, y);
        }
    }
    EXPECT_EQ(same, inside) << "map pixels changed by the scene's scale";
    // Around the parchment the scene is the stretched one.
    int around = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 100; ++x) {
            around += !samePixel(mapFull, mapHalf, x, y);
        }
    }
    EXPECT_GT(around, 100 * 600 / 50);
}

TEST_F(RenderScaleFrames, AFollowingScaleStartsFromTheWindowAndStaysWholeWhileTheBudgetHolds)
{
    // Frames of this test window at 800 x 600 fit any budget of a second.
    g_render.scale.fixed = false;
    g_shell.scheduler.pacer.periodMs = 1000.0;
    for (int i = 0; i < 3 * SCALE_HISTORY_FRAMES; ++i) {
        display();
    }
    EXPECT_EQ(g_render.scale.tenths, FULL_SCALE_TENTHS);
    EXPECT_FALSE(g_render.scale.history.empty());
    // A budget no frame can hold brings the scene down to half, a tenth at
    // a time, and never below.
    g_shell.scheduler.pacer.periodMs = 0.001;
    for (int i = 0; i < 10 * SCALE_HOLD_FRAMES; ++i) {
        display();
    }
    EXPECT_EQ(g_render.scale.tenths, LEAST_SCALE_TENTHS);
    EXPECT_TRUE(drainGlErrors().empty());
}
