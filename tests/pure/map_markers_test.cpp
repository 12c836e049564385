// The map's markers: the player's arrow points the way they face, the
// monster's cross stays a cross.
#include <gtest/gtest.h>

#include <cmath>

#include "maze/map_markers.h"

namespace {

float distance(MapPoint a, MapPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

TEST(MapMarkers, ThePlayersArrowPointsTheWayFaced)
{
    const struct {
        const char* name;
        Vector3f direction;
        float tipX, tipY; // the tip's offset from the cell's centre
    } cases[] = {
        {"+x, as at the start", {1, 0, 0}, 0.32f, 0.0f},
        {"+y", {0, 1, 0}, 0.0f, 0.32f},
        {"-x", {-1, 0, 0}, -0.32f, 0.0f},
        {"diagonal", {0.6f, -0.8f, 0}, 0.32f * 0.6f, -0.32f * 0.8f},
        {"tilted down: only the horizontal part counts", {0.3f, 0, -0.95f}, 0.32f, 0.0f},
        {"straight up: along +x", {0, 0, 1}, 0.32f, 0.0f},
    };
    for (const auto& c : cases) {
        const PlayerArrow a = playerArrow(Vector3f(2, 3, 0), c.direction);
        const MapPoint centre{2.5f, 3.5f};
        EXPECT_NEAR(a.tip.x - centre.x, c.tipX, 1e-5f) << c.name;
        EXPECT_NEAR(a.tip.y - centre.y, c.tipY, 1e-5f) << c.name;
        // The barbs behind, one on either side, as far from the tip; the
        // notch between them on the arrow's axis.
        EXPECT_NEAR(distance(a.tip, a.left), distance(a.tip, a.right), 1e-5f) << c.name;
        EXPECT_NEAR(distance(a.left, a.right), 2 * MAP_ARROW_HALF_WIDTH, 1e-5f) << c.name;
        const float fx = (a.tip.x - centre.x) / MAP_ARROW_AHEAD, fy = (a.tip.y - centre.y) / MAP_ARROW_AHEAD;
        EXPECT_NEAR((a.notch.x - centre.x) * fx + (a.notch.y - centre.y) * fy, -MAP_ARROW_NOTCH, 1e-5f)
            << c.name;
        // Seen from above with z up, the left barb lies to the left of the way faced.
        const float cross = fx * (a.left.y - centre.y) - fy * (a.left.x - centre.x);
        EXPECT_GT(cross, 0.0f) << c.name;
    }
}

TEST(MapMarkers, TheMonstersCrossSpansItsCell)
{
    const MonsterCross c = monsterCross(Vector3f(4, 1, 0));
    EXPECT_FLOAT_EQ(c.a0.x, 4.3f);
    EXPECT_FLOAT_EQ(c.a0.y, 1.3f);
    EXPECT_FLOAT_EQ(c.a1.x, 4.7f);
    EXPECT_FLOAT_EQ(c.a1.y, 1.7f);
    EXPECT_FLOAT_EQ(c.b0.x, 4.7f);
    EXPECT_FLOAT_EQ(c.b0.y, 1.3f);
    EXPECT_FLOAT_EQ(c.b1.x, 4.3f);
    EXPECT_FLOAT_EQ(c.b1.y, 1.7f);
}
