#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <set>
#include <vector>

#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

// Counts the draws made while installed; the values vary so carving
// explores different branches.
int g_draws = 0;
int countingSource(int, int)
{
    ++g_draws;
    return (g_draws * 7919) % (RANDOM_MAX_VALUE + 1);
}
int alwaysMax(int, int)
{
    ++g_draws;
    return RANDOM_MAX_VALUE;
}
int alwaysZero(int, int)
{
    ++g_draws;
    return 0;
}
// The first draw (the start column) at its top, every later one at 0.
int maxThenZero(int, int)
{
    return g_draws++ == 0 ? RANDOM_MAX_VALUE : 0;
}

class MazeCarving : public ::testing::Test {
  protected:
    void SetUp() override { g_draws = 0; }
    void TearDown() override
    {
        setRandomSource(g_random, nullptr);
        seedRandom(g_random, 0);
    }
};

MazeGrid carved(std::uint32_t w, std::uint32_t h)
{
    MazeGrid m(w, h);
    initBorder(m);
    carveMaze(m, g_random);
    return m;
}

std::uint8_t cellAt(const MazeGrid& m, int c, int r)
{
    return m.cells[static_cast<size_t>(r) * m.width + c];
}

bool isInterior(const MazeGrid& m, int c, int r)
{
    return c >= 1 && r >= 1 && c <= static_cast<int>(m.width) - 2 && r <= static_cast<int>(m.height) - 2;
}

// Checks the border ring, the symmetry of interior walls, the walls kept
// towards the ring, the number of openings and that every interior cell is
// reached from (1, 1) through openings.
void expectSpanningTree(const MazeGrid& m, const MazeGrid& border)
{
    const int w = static_cast<int>(m.width), h = static_cast<int>(m.height);
    int openings = 0;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const std::uint8_t v = cellAt(m, c, r);
            ASSERT_EQ(v & ~CELL_CLOSED, 0);
            if (!isInterior(m, c, r)) {
                ASSERT_EQ(v, cellAt(border, c, r)) << "ring cell " << c << "," << r;
                continue;
            }
            if (c == 1) {
                ASSERT_TRUE(v & WALL_NEG_X);
            }
            if (c == w - 2) {
                ASSERT_TRUE(v & WALL_POS_X);
            }
            if (r == 1) {
                ASSERT_TRUE(v & WALL_NEG_Y);
            }
            if (r == h - 2) {
                ASSERT_TRUE(v & WALL_POS_Y);
            }
            if (c < w - 2) {
                ASSERT_EQ(bool(v & WALL_POS_X), bool(cellAt(m, c + 1, r) & WALL_NEG_X));
                openings += !(v & WALL_POS_X);
            }
            if (r < h - 2) {
                ASSERT_EQ(bool(v & WALL_POS_Y), bool(cellAt(m, c, r + 1) & WALL_NEG_Y));
                openings += !(v & WALL_POS_Y);
            }
        }
    }
    const int interior = (w - 2) * (h - 2);
    EXPECT_EQ(openings, interior - 1);

    std::vector<bool> seen(m.cells.size(), false);
    std::queue<std::pair<int, int>> todo;
    todo.push({1, 1});
    seen[static_cast<size_t>(w) + 1] = true;
    int reached = 0;
    while (!todo.empty()) {
        const auto [c, r] = todo.front();
        todo.pop();
        ++reached;
        const std::uint8_t v = cellAt(m, c, r);
        const struct {
            std::uint8_t bit;
            int dc, dr;
        } sides[] = {{WALL_POS_Y, 0, 1}, {WALL_NEG_Y, 0, -1}, {WALL_POS_X, 1, 0}, {WALL_NEG_X, -1, 0}};
        for (const auto& s : sides) {
            const int nc = c + s.dc, nr = s.dr + r;
            if (!(v & s.bit) && isInterior(m, nc, nr) && !seen[static_cast<size_t>(nr) * w + nc]) {
                seen[static_cast<size_t>(nr) * w + nc] = true;
                todo.push({nc, nr});
            }
        }
    }
    EXPECT_EQ(reached, interior);
}

} // namespace

TEST_F(MazeCarving, BorderStepLaysTheRingAroundAClosedInterior)
{
    MazeGrid m(7, 7);
    initBorder(m);
    const std::vector<std::uint8_t> expected = {
        0, 1,  1,  1,  1,  1,  0, //
        4, 15, 15, 15, 15, 15, 8, //
        4, 15, 15, 15, 15, 15, 8, //
        4, 15, 15, 15, 15, 15, 8, //
        4, 15, 15, 15, 15, 15, 8, //
        4, 15, 15, 15, 15, 15, 8, //
        0, 2,  2,  2,  2,  2,  0,
    };
    EXPECT_EQ(m.cells, expected);
    ASSERT_EQ(m.discovered.size(), 49u);
    int ring = 0, interior = 0;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const bool inner = isInterior(m, c, r);
            EXPECT_EQ(m.discovered[r * 7 + c], inner ? 0 : 1) << c << "," << r;
            (inner ? interior : ring) += 1;
        }
    }
    EXPECT_EQ(ring, 24);
    EXPECT_EQ(interior, 25);
}

TEST_F(MazeCarving, OblongRingsPutEachFaceOnTheRightSide)
{
    // Rows and columns of unequal length: a swapped width and height, or a
    // row's rule put before a column's, shows here.
    const struct {
        std::uint32_t width, height;
        std::vector<std::uint8_t> cells;
    } cases[] = {
        {5, 3, {0, 1, 1, 1, 0, 4, 15, 15, 15, 8, 0, 2, 2, 2, 0}},
        {3, 4, {0, 1, 0, 4, 15, 8, 4, 15, 8, 0, 2, 0}},
    };
    for (const auto& k : cases) {
        MazeGrid m(k.width, k.height);
        initBorder(m);
        EXPECT_EQ(m.cells, k.cells) << k.width << "x" << k.height;
        for (size_t i = 0; i < k.cells.size(); ++i) {
            EXPECT_EQ(m.discovered[i], k.cells[i] == 15 ? 0 : 1)
                << k.width << "x" << k.height << " cell " << i;
        }
    }
}

TEST_F(MazeCarving, EverySeedCarvesASpanningTreeOfTheInterior)
{
    MazeGrid border(7, 7);
    initBorder(border);
    for (unsigned seed = 0; seed < 200; ++seed) {
        seedRandom(g_random, seed);
        const MazeGrid m = carved(7, 7);
        SCOPED_TRACE(seed);
        expectSpanningTree(m, border);
        EXPECT_EQ(m.discovered, border.discovered); // carving marks nothing
    }
    // Other shapes keep the same invariants.
    for (const auto& [w, h] :
         std::vector<std::pair<std::uint32_t, std::uint32_t>>{{4, 3}, {9, 5}, {12, 12}}) {
        MazeGrid b(w, h);
        initBorder(b);
        seedRandom(g_random, w * 100 + h);
        expectSpanningTree(carved(w, h), b);
    }
}

TEST_F(MazeCarving, A7x7MazeMakesExactly26Draws)
{
    setRandomSource(g_random, countingSource);
    const MazeGrid m = carved(7, 7);
    EXPECT_EQ(g_draws, 26);
    g_draws = 0;
    setRandomSource(g_random, alwaysMax);
    carved(7, 7);
    EXPECT_EQ(g_draws, 26);
}

TEST_F(MazeCarving, A3x3GridHasNothingToCarveAndDrawsTwice)
{
    setRandomSource(g_random, countingSource);
    const MazeGrid m = carved(3, 3);
    EXPECT_EQ(g_draws, 2);
    EXPECT_EQ(cellAt(m, 1, 1), CELL_CLOSED);
}

TEST_F(MazeCarving, A4x3GridJoinsItsTwoCellsWhateverTheStart)
{
    for (RandomSource source : {alwaysZero, alwaysMax, countingSource}) {
        g_draws = 0;
        setRandomSource(g_random, source);
        const MazeGrid m = carved(4, 3);
        EXPECT_EQ(cellAt(m, 1, 1), 11);
        EXPECT_EQ(cellAt(m, 2, 1), 7);
        EXPECT_EQ(g_draws, 3);
    }
}

TEST_F(MazeCarving, TopValueDrawsTheLastColumnAndTheLastCandidate)
{
    // Start column 5, row 1, then always the first candidate: (5, 1) is
    // left through its column - 1 side and never opened downwards.
    setRandomSource(g_random, maxThenZero);
    MazeGrid m = carved(7, 7);
    EXPECT_EQ(cellAt(m, 5, 1), CELL_CLOSED & ~WALL_NEG_X);
    EXPECT_EQ(cellAt(m, 4, 1) & WALL_POS_X, 0);

    // Always the top value: start (5, 5), whose candidates are (4, 5) then
    // (5, 4); the last one is taken first.
    setRandomSource(g_random, alwaysMax);
    m = carved(7, 7);
    EXPECT_EQ(cellAt(m, 5, 5) & WALL_NEG_Y, 0);
    EXPECT_EQ(cellAt(m, 5, 4) & WALL_POS_Y, 0);
    EXPECT_TRUE(cellAt(m, 5, 5) & WALL_NEG_X);
}

TEST_F(MazeCarving, SuccessiveGamesFromSeedZeroGiveVariedMazes)
{
    seedRandom(g_random, 0);
    std::set<std::vector<std::uint8_t>> mazes;
    for (int game = 0; game < 50; ++game) {
        mazes.insert(carved(7, 7).cells);
    }
    EXPECT_GE(mazes.size(), 40u);
}

TEST_F(MazeCarving, CollisionGridFreesTheCentreAndTheOpenSides)
{
    // Cell value of (1, 1) in a 3 x 3 grid -> free sub-cells in it.
    const struct {
        std::uint8_t value;
        int free;
    } cases[] = {{15, 25}, {11, 40}, {7, 35}, {14, 40}, {13, 35}, {0, 75}};
    for (const auto& k : cases) {
        MazeGrid m(3, 3);
        initBorder(m);
        m.cells[4] = k.value;
        buildCollisionGrid(m);
        ASSERT_EQ(m.walkable.size(), 900u);
        int free = 0;
        for (int fr = 10; fr < 20; ++fr) {
            for (int fc = 10; fc < 20; ++fc) {
                free += m.walkable[fr * 30 + fc];
            }
        }
        EXPECT_EQ(free, k.free) << "value " << int(k.value);
    }
    // A closed cell is free exactly on a and b from 2 to 6.
    MazeGrid m(3, 3);
    initBorder(m);
    buildCollisionGrid(m);
    for (int b = 0; b < 10; ++b) {
        for (int a = 0; a < 10; ++a) {
            const bool inside = a >= 2 && a <= 6 && b >= 2 && b <= 6;
            EXPECT_EQ(m.walkable[(10 + b) * 30 + 10 + a], inside ? 1 : 0) << a << "," << b;
        }
    }
}

TEST_F(MazeCarving, CollisionGridFollowsTheBandsInEveryCellOfAnOblongGrid)
{
    // Every wall value, some twice, in a 6 x 4 grid (rows and columns of
    // unequal length catch a swapped index), each sub-cell against the rule.
    MazeGrid m(6, 4);
    initBorder(m);
    for (size_t i = 0; i < m.cells.size(); ++i) {
        m.cells[i] = static_cast<std::uint8_t>((i * 7) % 16);
    }
    buildCollisionGrid(m);
    ASSERT_EQ(m.walkable.size(), 60u * 40u);
    auto low = [](int v) { return v <= 1; };
    auto high = [](int v) { return v >= 7; };
    for (int fr = 0; fr < 40; ++fr) {
        for (int fc = 0; fc < 60; ++fc) {
            const int w = m.cells[(fr / 10) * 6 + fc / 10], a = fc % 10, b = fr % 10;
            const bool blocked = ((low(a) || high(a)) && (low(b) || high(b))) || ((w & 1) && high(b)) ||
                                 ((w & 2) && low(b)) || ((w & 8) && low(a)) || ((w & 4) && high(a));
            ASSERT_EQ(m.walkable[fr * 60 + fc], blocked ? 0 : 1) << fc << "," << fr << " value " << w;
        }
    }
    // Rebuilt over a grid of other walls, nothing of the old one remains.
    std::fill(m.cells.begin(), m.cells.end(), std::uint8_t{0});
    buildCollisionGrid(m);
    EXPECT_EQ(std::count(m.walkable.begin(), m.walkable.end(), 1), 24 * 75);
}

TEST_F(MazeCarving, IsWalkableFollowsTheBandsAndMarksTheCell)
{
    // Point in cell (1, 1) of a 3 x 3 grid, cell value -> walkable.
    const struct {
        float x, y;
        std::uint8_t value;
        bool walkable;
    } cases[] = {
        {1.5f, 1.5f, 15, true},   // centre
        {1.15f, 1.5f, 15, false}, // a = 1 against WALL_NEG_X
        {1.15f, 1.5f, 7, true},   // same point, that wall knocked down
        {1.75f, 1.5f, 15, false}, // a = 7 against WALL_POS_X
        {1.75f, 1.5f, 11, true},  // same point, that wall knocked down
        {1.15f, 1.15f, 0, false}, // a corner block whatever the walls
    };
    for (const auto& k : cases) {
        MazeGrid m(3, 3);
        initBorder(m);
        m.cells[4] = k.value;
        buildCollisionGrid(m);
        const std::vector<std::uint8_t> before = m.discovered;
        EXPECT_EQ(isWalkable(m, k.x, k.y), k.walkable) << k.x << "," << k.y << " value " << int(k.value);
        std::vector<std::uint8_t> expected = before;
        if (k.walkable) {
            expected[4] = 1;
        }
        EXPECT_EQ(m.discovered, expected);
    }
}

TEST_F(MazeCarving, PointsOutsideTheGridAreNeverWalkableAndTouchNothing)
{
    seedRandom(g_random, 3);
    MazeGrid m = carved(7, 7);
    buildCollisionGrid(m);
    const std::vector<std::uint8_t> discovered = m.discovered, walkable = m.walkable;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float points[][2] = {{-0.5f, 3.5f},  {3.5f, -0.01f}, {7.0f, 3.5f}, {3.5f, 7.0f},
                               {7.5f, 7.5f},   {nan, 3.5f},    {3.5f, nan},  {1e30f, 3.5f},
                               {3.5f, -1e30f}, {inf, inf},     {-inf, 3.5f}, {3.5f, 2e9f}};
    for (const auto& p : points) {
        EXPECT_FALSE(isWalkable(m, p[0], p[1])) << p[0] << "," << p[1];
    }
    EXPECT_EQ(m.discovered, discovered);
    EXPECT_EQ(m.walkable, walkable);
    // Just inside the far corner block is still a real lookup.
    EXPECT_FALSE(isWalkable(m, 6.99f, 6.99f));
    EXPECT_TRUE(isWalkable(m, 3.5f, 3.5f));
    EXPECT_EQ(m.discovered[3 * 7 + 3], 1);
}
