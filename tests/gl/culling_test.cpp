// The monster and the marker are left out of a frame when their bounding
// spheres lie outside the view: never while any part of them could show.
#include "game_fixture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "maze/maze_grid.h"
#include "model/obj_parser.h"
#include "shell/display.h"
#include "support/play_view.h"

namespace {

class Culling : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        view = longestCorridorView(*g_game.maze);
        standInView(view, *g_game.player);
        g_game.itemCarried = false;
    }

    // A stored position `ahead` cells along the corridor from the player
    // (negative: behind) and `aside` cells to its left.
    Vector3f at(float ahead, float aside) const
    {
        return Vector3f(view.playerColumn + ahead * view.directionX - aside * view.directionY,
                        view.playerRow + ahead * view.directionY + aside * view.directionX, 0);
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

} // namespace

TEST_F(Culling, TheMonstersSphereHoldsEveryVertexOfItsModel)
{
    ObjModel model = parseObjFile("data/monster.obj");
    ASSERT_FALSE(model.vertices.empty());
    normalizeObj(model);
    const Monster& monster = *g_game.monster;
    const Vector3f feet(monster.position.x + 0.5f, monster.position.y + 0.5f, 0);
    const Vector3f centre = monsterBoundsCentre(monster);
    // Whatever the heading: the farthest a vertex gets from the centre line
    // is its horizontal distance from the axis the model turns about.
    float worst = 0;
    for (const Vector3f& v : model.vertices) {
        const float horizontal = 0.8f * std::sqrt(v.x * v.x + v.y * v.y);
        const float up = feet.z + 0.8f * v.z - centre.z;
        worst = std::max(worst, std::sqrt(horizontal * horizontal + up * up));
    }
    EXPECT_LE(worst, monster.boundsRadius);
    EXPECT_GT(worst, 0.9f * monster.boundsRadius); // and not much larger
}

TEST_F(Culling, WhatCanShowIsDrawnAndWhatIsBehindIsNot)
{
    ASSERT_GE(std::abs(view.monsterColumn - view.playerColumn) + std::abs(view.monsterRow - view.playerRow),
              2);
    // The item behind the player throughout; the monster moved about.
    const Vector3f item = at(-1, 0);
    g_game.itemCellX = static_cast<int>(item.x);
    g_game.itemCellY = static_cast<int>(item.y);
    g_game.monster->position = at(-3, 0);
    const std::vector<unsigned char> empty = frame();

    const struct {
        const char* where;
        float ahead, aside;
        bool shows;
    } cases[] = {
        {"in the corridor ahead", 2, 0, true},
        // One cell ahead and 0.7 to the side its centre lies outside the
        // view (whose half width there is 0.62) while its near side, inside
        // the corridor, is in sight.
        {"half out of the view", 1, 0.7f, true},
        {"just behind", -0.9f, 0, false},
        {"behind and aside", -1, 1, false},
    };
    for (const auto& k : cases) {
        g_game.monster->position = at(k.ahead, k.aside);
        EXPECT_EQ(changedPixels(frame(), empty) > 0, k.shows) << k.where;
    }
    g_game.monster->position = at(-3, 0);
    // The marker ahead shows, and the frame with it behind is the empty one.
    const Vector3f ahead = at(1, 0);
    g_game.itemCellX = static_cast<int>(ahead.x);
    g_game.itemCellY = static_cast<int>(ahead.y);
    EXPECT_GT(changedPixels(frame(), empty), 0);
    g_game.itemCellX = static_cast<int>(item.x);
    g_game.itemCellY = static_cast<int>(item.y);
    EXPECT_EQ(changedPixels(frame(), empty), 0);
    EXPECT_TRUE(drainGlErrors().empty());
}
