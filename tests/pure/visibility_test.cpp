// The cells seen from an eye: never one that a straight line of sight
// reaches left out (rays walked cell by cell through the maze, stopped by a
// wall or a pillar), its own first, and the cells wholly behind walls left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "maze/geometry.h"
#include "maze/visibility.h"
#include "support/mazes.h"

namespace {

// The cells a ray from (x, y) along angle passes through before a wall face
// of the cell it is in, or a pillar, stops it: the wall bits of the cell it
// leaves say whether its face stands there, and crossings nearer a corner
// than the pillar's half width are inside the pillar.
std::set<std::uint32_t> cellsAlongRay(const MazeGrid& maze, double x, double y, double angle)
{
    std::set<std::uint32_t> cells;
    const double dx = std::cos(angle), dy = std::sin(angle);
    std::int64_t c = static_cast<std::int64_t>(std::floor(x)), r = static_cast<std::int64_t>(std::floor(y));
    for (int steps = 0; steps < 100; ++steps) {
        cells.insert(static_cast<std::uint32_t>(r * maze.width + c));
        // The next boundary the ray crosses: a column's or a row's.
        const double tx = dx > 0 ? (c + 1 - x) / dx : dx < 0 ? (c - x) / dx : 1e30;
        const double ty = dy > 0 ? (r + 1 - y) / dy : dy < 0 ? (r - y) / dy : 1e30;
        const bool acrossColumns = tx < ty;
        const double t = std::min(tx, ty);
        const double along = acrossColumns ? y + t * dy : x + t * dx;
        const double fraction = along - std::floor(along);
        if (fraction < PILLAR_HALF_WIDTH || fraction > 1.0 - PILLAR_HALF_WIDTH) {
            break;
        }
        const std::uint8_t wall =
            acrossColumns ? (dx > 0 ? WALL_POS_X : WALL_NEG_X) : (dy > 0 ? WALL_POS_Y : WALL_NEG_Y);
        if (maze.cells[r * maze.width + c] & wall) {
            break;
        }
        if (acrossColumns) {
            c += dx > 0 ? 1 : -1;
        } else {
            r += dy > 0 ? 1 : -1;
        }
        if (c < 0 || r < 0 || c >= maze.width || r >= maze.height) {
            break;
        }
    }
    return cells;
}

struct Eye {
    unsigned seed;
    double x, y;
};

} // namespace

TEST(Visibility, EveryCellARayReachesIsSeenOwnCellFirstAndHiddenCellsAreLeftOut)
{
    // Cell centres, points near walls and corners, and points on a cell's edge.
    const Eye eyes[] = {{0, 1.5, 1.5}, {0, 1.07, 1.93}, {1, 3.5, 2.5}, {2, 2.0, 3.5},
                        {3, 4.9, 4.1}, {4, 3.5, 3.0},   {5, 1.5, 5.5}, {6, 5.5, 1.12}};
    for (const Eye& eye : eyes) {
        const MazeGrid maze = carvedMaze(7, 7, eye.seed);
        const std::vector<std::uint32_t> seen =
            cellsSeenFrom(maze, static_cast<float>(eye.x), static_cast<float>(eye.y));
        const std::set<std::uint32_t> seenSet(seen.begin(), seen.end());
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seenSet.size(), seen.size()) << "each cell once";
        const std::uint32_t own = static_cast<std::uint32_t>(std::floor(eye.y)) * maze.width +
                                  static_cast<std::uint32_t>(std::floor(eye.x));
        EXPECT_TRUE(seenSet.count(own));
        for (int ray = 0; ray < 20000; ++ray) {
            const double angle = ray * (2.0 * M_PI / 20000.0);
            for (std::uint32_t cell : cellsAlongRay(maze, eye.x, eye.y, angle)) {
                EXPECT_TRUE(seenSet.count(cell)) << "seed " << eye.seed << " eye (" << eye.x << ", " << eye.y
                                                 << ") cell " << cell << " angle " << angle;
            }
        }
        // In a carved maze most of the 49 cells are out of sight.
        EXPECT_LT(seen.size(), 30u) << "seed " << eye.seed;
        // Nearest first: a cell the eye stands in (on an edge, one of two).
        const std::uint32_t first = seen.front();
        EXPECT_LE(std::fabs(first % maze.width + 0.5 - eye.x), 0.5) << "seed " << eye.seed;
        EXPECT_LE(std::fabs(first / maze.width + 0.5 - eye.y), 0.5) << "seed " << eye.seed;
    }
}

TEST(Visibility, AClosedCellSeesOnlyItselfAndAnEyeOutsideTheGridNothing)
{
    MazeGrid maze(3, 3);
    maze.cells.assign(9, CELL_CLOSED);
    EXPECT_EQ(cellsSeenFrom(maze, 1.5f, 1.5f), std::vector<std::uint32_t>{4});
    EXPECT_TRUE(cellsSeenFrom(maze, -0.5f, 1.5f).empty());
    EXPECT_TRUE(cellsSeenFrom(maze, 1.5f, 3.0f).empty());
    // An open 3 x 3 room is seen whole from anywhere in it.
    maze.cells.assign(9, 0);
    EXPECT_EQ(cellsSeenFrom(maze, 0.3f, 2.7f).size(), 9u);
}

TEST(Visibility, TheBoxOnScreenHoldsTheOutlinesPixelsAndNothingBehindTheEye)
{
    // The identity projection maps x and y in -1 .. 1 straight onto the
    // viewport; the outline's points stand from z = 0 to the walls' top,
    // which the identity leaves out of x and y.
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int viewport[4] = {0, 0, 800, 600};
    PixelBox box;
    ASSERT_TRUE(boxOnScreen({{-0.5, -0.5}, {0.5, 0.0}}, identity, identity, viewport, box));
    // x 200 .. 600 and y 150 .. 300, a pixel wider all round.
    EXPECT_EQ(box.x, 199);
    EXPECT_EQ(box.y, 149);
    EXPECT_EQ(box.width, 402);
    EXPECT_EQ(box.height, 152);
    // Clamped to the viewport.
    ASSERT_TRUE(boxOnScreen({{-3.0, -3.0}, {3.0, 3.0}}, identity, identity, viewport, box));
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.width, 800);
    EXPECT_EQ(box.height, 600);
    // A projection whose w is -z: points at z = 0 and above are not in front.
    const float behind[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0};
    EXPECT_FALSE(boxOnScreen({{0.0, 0.0}}, behind, identity, viewport, box));
    EXPECT_FALSE(boxOnScreen({}, identity, identity, viewport, box));
}
