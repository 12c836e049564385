// The player's settings reach the frame: the field of view the projection
// and the culling alike, the brightness the lamp the maze is lit by.
#include "game_fixture.h"

#include <GL/glew.h>

#include <cmath>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/settings/settings.h"
#include "render/light_material.h"
#include "render/renderer.h"
#include "shell/display.h"
#include "shell/window.h"
#include "support/play_view.h"

namespace {

class SettingsInTheFrame : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        g_game.settings = Settings{};
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        view = longestCorridorView(*g_game.maze);
        standInView(view, *g_game.player);
        g_game.itemCarried = false;
        // The item out of sight behind the player.
        g_game.itemCellX = view.playerColumn - static_cast<int>(view.directionX);
        g_game.itemCellY = view.playerRow - static_cast<int>(view.directionY);
    }
    void TearDown() override
    {
        g_game.settings = Settings{};
        reshape(800, 600);
        GameTest::TearDown();
    }

    Vector3f alongTheCorridor(float cells) const
    {
        return Vector3f(view.playerColumn + cells * view.directionX, view.playerRow + cells * view.directionY,
                        0);
    }

    std::vector<unsigned char> frame()
    {
        display();
        std::vector<unsigned char> pixels(800 * 600 * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    PlayView view;
};

int changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    int changed = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        changed += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
    return changed;
}

double meanLevel(const std::vector<unsigned char>& pixels)
{
    double sum = 0;
    for (unsigned char p : pixels) {
        sum += p;
    }
    return sum / static_cast<double>(pixels.size());
}

} // namespace

TEST_F(SettingsInTheFrame, AMonsterAtTheEdgeOfAWideViewIsDrawn)
{
    ASSERT_GE(std::abs(view.monsterColumn - view.playerColumn) + std::abs(view.monsterRow - view.playerRow),
              3);
    // Turned away from the corridor, the monster three cells down it lies
    // beyond the side of a 50-degree view (31.9 degrees to the side at 4:3)
    // by more than its bounding sphere, and at the side of a 90-degree one
    // (53.1 degrees): the line to it runs down the open corridor. The
    // sphere's angular radius there sets how far to turn.
    const float radius = std::asin(g_game.monster->boundsRadius / 3.0f) * 180.0f / 3.14159265f;
    const int turn = static_cast<int>(std::ceil((31.9f + radius + 1.0f) * 10.0f));
    ASSERT_LT(turn, 531) << "the monster's sphere is too big for this view";
    turnYaw(*g_game.player, turn);
    for (const int fieldOfView : {50, 90}) {
        g_game.settings.fieldOfView = fieldOfView;
        g_game.monster->position = alongTheCorridor(-3); // behind the player
        const std::vector<unsigned char> without = frame();
        g_game.monster->position = alongTheCorridor(3);
        const int changed = changedPixels(frame(), without);
        if (fieldOfView == 50) {
            EXPECT_EQ(changed, 0);
        } else {
            EXPECT_GT(changed, 200) << "the monster is culled or projected out of a wide view";
        }
    }
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(SettingsInTheFrame, TheFieldOfViewIsTheProjectionsBeforeTheFirstFrameToo)
{
    for (const int fieldOfView : {40, 50, 90}) {
        g_game.settings.fieldOfView = fieldOfView;
        reshape(800, 600);
        GLdouble projection[16];
        glMatrixMode(GL_PROJECTION);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glMatrixMode(GL_MODELVIEW);
        // The y scale of a perspective is 1 / tan(half the field of view).
        EXPECT_NEAR(projection[5], 1.0 / std::tan(fieldOfView * 3.14159265358979 / 360.0), 1e-6)
            << fieldOfView;
    }
}

TEST_F(SettingsInTheFrame, BrightnessIsAnExposureOnTheLitScene)
{
    const struct {
        float brightness;
        float ambient, diffuse, specular;
    } cases[] = {{1.0f, 0.1f, 0.5f, 1.0f}, {2.0f, 0.2f, 1.0f, 2.0f}, {0.5f, 0.05f, 0.25f, 0.5f}};
    std::vector<double> levels;
    for (const auto& k : cases) {
        g_game.settings.brightness = k.brightness;
        levels.push_back(meanLevel(frame()));
        GLfloat ambient[4], diffuse[4], specular[4];
        glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        glGetLightfv(GL_LIGHT0, GL_SPECULAR, specular);
        EXPECT_FLOAT_EQ(ambient[0], k.ambient) << k.brightness;
        EXPECT_FLOAT_EQ(diffuse[1], k.diffuse) << k.brightness;
        EXPECT_FLOAT_EQ(specular[2], k.specular) << k.brightness;
        GLfloat sceneAmbient[4];
        glGetFloatv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
        EXPECT_FLOAT_EQ(sceneAmbient[0], 0.2f * k.brightness) << k.brightness;
        EXPECT_FLOAT_EQ(sceneAmbient[3], 1.0f) << k.brightness;
        // The record keeps the lamp as made: only what is sent is scaled.
        EXPECT_FLOAT_EQ(g_render.light.diffuse[0], 0.5f);
    }
    // Every light scales, the global ambient too: the frame's mean light
    // follows the setting, up to what clamps at white.
    EXPECT_GT(levels[1], levels[0] * 1.6) << "brighter on screen";
    EXPECT_LT(levels[2], levels[0] * 0.7) << "darker on screen";
    EXPECT_GT(levels[2], levels[0] * 0.3) << "darker, not black";
    EXPECT_TRUE(drainGlErrors().empty());
}
