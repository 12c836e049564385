/*
 * Drives movePlayer through small 7 x 7 mazes and checks where the player ends up, from exact
 * single steps to long random walks. The helpers build a maze in a fixed order: lay the border,
 * open or raise walls in the cell bits, then call buildCollisionGrid, so that the collision data
 * matches the walls. A player is then stood in the maze and moved, and its position is turned back
 * into a cell. Wall bits also feed a flood fill, which gives the roaming test an answer that
 * doesn't depend on the movement code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "actors/movement.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

constexpr int SIZE = 7;

// A 7 x 7 maze with its border ring and every interior cell closed.
MazeGrid closedMaze()
{
    MazeGrid maze(SIZE, SIZE);
    initBorder(maze);
    // The collision grid is left unbuilt here, because callers still change walls and must build
    // it afterwards.
    return maze;
}

// Row-major index: (2, 1) gives 1 * 7 + 2 = 9. The arguments are not range-checked, so a column of
// 7 would name the first cell of the next row.
int cellIndex(int c, int r)
{
    return r * SIZE + c;
}

// Knocks down (or raises) the wall on side of cell (c, r), on both sides.
void setWall(MazeGrid& maze, int c, int r, std::uint8_t side, bool standing)
{
    // A wall is stored twice, as one bit in each of the two cells it separates. The neighbour must
    // lie on the grid, since its index is used unchecked.
    int other = 0;
    std::uint8_t back = 0;
    switch (side) {
    case WALL_POS_Y:
        other = cellIndex(c, r + 1), back = WALL_NEG_Y;
        break;
    case WALL_NEG_Y:
        other = cellIndex(c, r - 1), back = WALL_POS_Y;
        break;
    case WALL_POS_X:
        other = cellIndex(c + 1, r), back = WALL_NEG_X;
        break;
    default:
        other = cellIndex(c - 1, r), back = WALL_POS_X;
        break;
    }
    std::uint8_t& here = maze.cells[cellIndex(c, r)];
    std::uint8_t& there = maze.cells[other];
    // Only the one bit changes in each cell, so the other walls stay as they were. The collision
    // grid isn't touched: rebuild it once the walls are final.
    here = standing ? here | side : here & ~side;
    there = standing ? there | back : there & ~back;
}

// The interior as one open room: only the outer wall stands.
MazeGrid openRoom()
{
    MazeGrid maze = closedMaze();
    for (int r = 1; r < SIZE - 1; ++r) {
        for (int c = 1; c < SIZE - 1; ++c) {
            // Each inner wall is opened once, from its lower-index side. Column 5 is skipped
            // because its +x neighbour is the border ring, which must stay shut.
            if (c < SIZE - 2) {
                setWall(maze, c, r, WALL_POS_X, false);
            }
            if (r < SIZE - 2) {
                setWall(maze, c, r, WALL_POS_Y, false);
            }
        }
    }
    buildCollisionGrid(maze);
    return maze;
}

// The player keeps a pointer to the maze, so the maze must outlive it.
Player standingIn(MazeGrid& maze, Vector3f position, Vector3f direction)
{
    Player player;
    player.maze = &maze;
    player.position = position;
    player.direction = direction;
    return player;
}

// Stored positions sit half a cell below grid coordinates, so cell 2 covers 1.5 up to but not
// including 2.5. With floor, -0.6 gives cell -1, where a plain cast would give 0 and hide a step
// off the grid.
int cellOf(float v)
{
    return static_cast<int>(std::floor(v + 0.5f));
}

} // namespace

TEST(Movement, StraightAheadOnAFreeWayIsOneWholeStep)
{
    MazeGrid maze = openRoom();
    maze.discovered.assign(maze.discovered.size(), 0);
    Player player = standingIn(maze, Vector3f(1, 1, 0), Vector3f(1, 0, 0));
    // At 2 cells per second, 0.25 s covers 0.5 cell: x goes from 1 to 1.5, which is already cell
    // 2. These values are exact in binary, so the checks can ask for equality.
    movePlayer(player, 0.25f, 1, 0);
    EXPECT_EQ(player.position.x, 1.5f);
    EXPECT_EQ(player.position.y, 1.0f);
    EXPECT_EQ(player.position.z, 0.0f);
    EXPECT_EQ(maze.discovered[cellIndex(2, 1)], 1); // the cell of the point (2, 1.5)
}

TEST(Movement, MoveIsUnitHorizontalWhateverTheKeysAndThePitch)
{
    struct Case {
        Vector3f direction;
        float forward, strafe;
        float x, y; // expected unit move
    };
    // Pitched up 60 degrees, so the horizontal part is only 0.5 long. With both keys, the strafe
    // (0.70711, -0.70711) is added at full length to give (1.06066, -0.35355), which is then
    // scaled to (0.94868, -0.31623). Scaling the forward part to unit length first would give (1,
    // 0) instead.
    const Vector3f pitched(0.35355f, 0.35355f, 0.86603f);
    const Case cases[] = {
        {{1, 0, 0}, 1, 0, 1, 0},
        {{1, 0, 0}, -1, 0, -1, 0},
        {{1, 0, 0}, 0, 1, 0, -1},
        {{1, 0, 0}, 0, -1, 0, 1},
        {{1, 0, 0}, 1, 1, 0.70711f, -0.70711f},
        {pitched, 1, 0, 0.70711f, 0.70711f},
        {pitched, 1, 1, 0.94868f, -0.31623f},
    };
    for (const Case& c : cases) {
        MazeGrid maze = openRoom();
        Player player = standingIn(maze, Vector3f(3, 3, 0), c.direction);
        const float dt = 0.125f;
        movePlayer(player, dt, c.forward, c.strafe);
        const float speed = 2.0f;
        // Dividing by the 0.25 cell travelled turns the displacement back into a unit move.
        EXPECT_NEAR((player.position.x - 3) / (speed * dt), c.x, 1e-4f) << c.forward << " " << c.strafe;
        EXPECT_NEAR((player.position.y - 3) / (speed * dt), c.y, 1e-4f) << c.forward << " " << c.strafe;
        EXPECT_EQ(player.position.z, 0.0f);
    }
}

TEST(Movement, BlockedMovesSlideAlongYThenXOrStop)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> walls; // standing walls of cell (2, 2)
        Vector3f start;                  // stored position, near the corner of (2, 2) at +x +y
        bool xMoves, yMoves;
    };
    // From 2.19 the diagonal step reaches about 2.26, or 2.76 in grid coordinates, too close to a
    // standing +x or +y wall. From 2.0 it reaches only 2.07, which is free. In the last case each
    // axis is free alone but the corner is not, so the result shows that y is tried before x.
    const Case cases[] = {
        {"full blocked, y free", {WALL_POS_X}, {2.19f, 2.0f, 0}, false, true},
        {"full and y blocked, x free", {WALL_POS_Y}, {2.0f, 2.19f, 0}, true, false},
        {"all blocked", {WALL_POS_X, WALL_POS_Y}, {2.19f, 2.19f, 0}, false, false},
        {"pillar ahead, both slides free: y wins", {}, {2.19f, 2.19f, 0}, false, true},
    };
    for (const Case& c : cases) {
        MazeGrid maze = openRoom();
        for (std::uint8_t side : c.walls) {
            setWall(maze, 2, 2, side, true);
        }
        buildCollisionGrid(maze);
        // Cleared after the build so that the count below sees only what the move marks.
        maze.discovered.assign(maze.discovered.size(), 0);
        Player player = standingIn(maze, c.start, Vector3f(0.70711f, 0.70711f, 0));
        movePlayer(player, 0.05f, 1, 0);

        // A slide keeps just its own axis's share of the 0.1 step, about 0.0707, and isn't
        // stretched to the full length.
        const float travel = 0.70711f * 0.1f;
        EXPECT_EQ(player.position.x != c.start.x, c.xMoves) << c.name;
        EXPECT_EQ(player.position.y != c.start.y, c.yMoves) << c.name;
        if (c.xMoves) {
            EXPECT_NEAR(player.position.x - c.start.x, travel, 1e-5f) << c.name;
        }
        if (c.yMoves) {
            EXPECT_NEAR(player.position.y - c.start.y, travel, 1e-5f) << c.name;
        }
        EXPECT_EQ(player.position.z, 0.0f);
        int discovered = 0;
        for (std::uint8_t seen : maze.discovered) {
            discovered += seen;
        }
        // A move that succeeds marks one cell, and a blocked one marks none.
        EXPECT_EQ(discovered, c.xMoves || c.yMoves ? 1 : 0) << c.name;
    }
}

TEST(Movement, LongSlideAlongAWallKeepsSliding)
{
    // Pressed diagonally against the +x wall of a corridor for half a second:
    // the player slides the whole way along y and never into the wall.
    MazeGrid maze = openRoom();
    for (int r = 1; r <= 5; ++r) {
        setWall(maze, 2, r, WALL_POS_X, true);
    }
    buildCollisionGrid(maze);
    Player player = standingIn(maze, Vector3f(2.1f, 1.0f, 0), Vector3f(0.70711f, 0.70711f, 0));
    movePlayer(player, 0.5f, 1, 0);
    EXPECT_EQ(cellOf(player.position.x), 2);
    EXPECT_LT(player.position.x + 0.5f, 2.7f);
    EXPECT_GT(player.position.y, 1.0f + 0.6f); // most of 0.7071 per second's worth
}

TEST(Movement, NegativeOrUndefinedStepsMoveNothing)
{
    MazeGrid maze = openRoom();
    maze.discovered.assign(maze.discovered.size(), 0);
    // NaN compares false with everything, so a test such as dt < 0 alone would let it through.
    for (float dt : {-0.1f, -std::numeric_limits<float>::infinity(), std::nanf("")}) {
        Player player = standingIn(maze, Vector3f(3, 3, 0), Vector3f(1, 0, 0));
        movePlayer(player, dt, 1, 1);
        EXPECT_EQ(player.position.x, 3.0f);
        EXPECT_EQ(player.position.y, 3.0f);
    }
    for (std::uint8_t seen : maze.discovered) {
        EXPECT_EQ(seen, 0);
    }
}

// However long the step, a closed cell holds the player, and the outer wall
// keeps it in the interior.
TEST(Movement, LongStepsNeverPassAWall)
{
    const float inf = std::numeric_limits<float>::infinity();
    // 3e38 is finite, but doubling it for the speed overflows a float to infinity.
    const float steps[] = {0.1f, 0.3f, 1.0f, 10.0f, 1e6f, inf, 3e38f};
    for (float dt : steps) {
        for (int i = 0; i < 64; ++i) {
            const float yaw = static_cast<float>(i) * 0.0981748f; // about 360 / 64 degrees
            const Vector3f direction(std::cos(yaw), std::sin(yaw), 0.0f);

            MazeGrid closed = closedMaze();
            buildCollisionGrid(closed);
            Player boxed = standingIn(closed, Vector3f(3, 3, 0), direction);
            movePlayer(boxed, dt, 1, 0);
            EXPECT_EQ(cellOf(boxed.position.x), 3) << dt << " " << yaw;
            EXPECT_EQ(cellOf(boxed.position.y), 3) << dt << " " << yaw;

            MazeGrid room = openRoom();
            Player walker = standingIn(room, Vector3f(3, 3, 0), direction);
            for (int k = 0; k < 3; ++k) {
                // The middle move adds strafe, turning the heading 45 degrees so that the walker
                // also slides off whatever stopped it.
                movePlayer(walker, dt, 1, k == 1 ? 1.0f : 0.0f);
                EXPECT_GE(cellOf(walker.position.x), 1) << dt << " " << yaw;
                EXPECT_LE(cellOf(walker.position.x), 5) << dt << " " << yaw;
                EXPECT_GE(cellOf(walker.position.y), 1) << dt << " " << yaw;
                EXPECT_LE(cellOf(walker.position.y), 5) << dt << " " << yaw;
                EXPECT_EQ(walker.position.z, 0.0f);
            }
        }
    }
}

TEST(Movement, AWalkableEdgeOfTheGridIsNeverCrossed)
{
    // Every sub-cell free: only the grid's own edge can stop the player.
    MazeGrid maze = openRoom();
    // This overwrites what openRoom built. Building the collision grid again would bring the outer
    // wall back.
    maze.walkable.assign(maze.walkable.size(), 1);
    for (float dt : {0.3f, 10.0f, std::numeric_limits<float>::infinity()}) {
        for (const Vector3f& direction : {Vector3f(1, 0, 0), Vector3f(-1, 0, 0), Vector3f(0, 1, 0),
                                          Vector3f(0, -1, 0), Vector3f(-0.6f, 0.8f, 0)}) {
            Player player = standingIn(maze, Vector3f(3, 3, 0), direction);
            for (int k = 0; k < 4; ++k) {
                movePlayer(player, dt, 1, 0);
                EXPECT_GE(player.position.x + 0.5f, 0.0f);
                // The upper bound is strict because 7.0 would floor to column 7, one past the
                // last.
                EXPECT_LT(player.position.x + 0.5f, static_cast<float>(SIZE));
                EXPECT_GE(player.position.y + 0.5f, 0.0f);
                EXPECT_LT(player.position.y + 0.5f, static_cast<float>(SIZE));
            }
        }
    }
}

namespace {

// Cells reachable from (c, r) through open sides.
std::vector<bool> reachableFrom(const MazeGrid& maze, int c, int r)
{
    std::vector<bool> seen(maze.cells.size(), false);
    std::vector<int> todo{cellIndex(c, r)};
    seen[todo.back()] = true;
    while (!todo.empty()) {
        const int cur = todo.back();
        todo.pop_back();
        const std::uint8_t w = maze.cells[cur];
        // The neighbours are not range-checked: the fill stays on the grid because it starts
        // inside and the outer wall stands.
        const int next[] = {cur + SIZE, cur - SIZE, cur + 1, cur - 1};
        const std::uint8_t side[] = {WALL_POS_Y, WALL_NEG_Y, WALL_POS_X, WALL_NEG_X};
        for (int k = 0; k < 4; ++k) {
            if (!(w & side[k]) && !seen[next[k]]) {
                seen[next[k]] = true;
                todo.push_back(next[k]);
            }
        }
    }
    return seen;
}

// Diagonal neighbours count as not joined, so cutting a corner in a short step fails even when
// both cells are in the same piece.
bool joined(const MazeGrid& maze, int from, int to)
{
    if (from == to) {
        return true;
    }
    const std::uint8_t w = maze.cells[from];
    return (to == from + SIZE && !(w & WALL_POS_Y)) || (to == from - SIZE && !(w & WALL_NEG_Y)) ||
           (to == from + 1 && !(w & WALL_POS_X)) || (to == from - 1 && !(w & WALL_NEG_X));
}

} // namespace

// Carved mazes with some openings walled up again fall apart into pieces:
// wherever the player roams, with short or long steps, it stays in the piece
// it started in, and a short step only ever crosses an open side.
TEST(Movement, RoamingCarvedMazesStaysBehindStandingWalls)
{
    // The game's generator deals the mazes, the walls and the moves alike.
    seedRandom(g_random, 12345);
    const float steps[] = {0.016f, 0.05f, 0.1f, 0.3f,
                           1.0f,   10.0f, 1e6f, std::numeric_limits<float>::infinity()};
    for (int mazeNumber = 0; mazeNumber < 30; ++mazeNumber) {
        MazeGrid maze = closedMaze();
        carveMaze(maze, g_random);
        for (int r = 1; r < SIZE - 1; ++r) {
            for (int c = 1; c < SIZE - 1; ++c) {
                if (c < SIZE - 2 && nextRandom(g_random) % 3 == 0) {
                    setWall(maze, c, r, WALL_POS_X, true);
                }
                if (r < SIZE - 2 && nextRandom(g_random) % 3 == 0) {
                    setWall(maze, c, r, WALL_POS_Y, true);
                }
            }
        }
        buildCollisionGrid(maze);
        // Taken after the last wall is raised, so it describes the same maze as the collision
        // grid.
        const std::vector<bool> piece = reachableFrom(maze, 1, 1);

        Player player = standingIn(maze, Vector3f(1, 1, 0), Vector3f(1, 0, 0));
        for (int move = 0; move < 400; ++move) {
            turnYaw(player, nextRandom(g_random) % 1200 - 600);
            // The 8 must match the length of steps.
            const float dt = steps[nextRandom(g_random) % 8];
            const float forward = static_cast<float>(nextRandom(g_random) % 3 - 1);
            // With no forward key, strafe is set to 1 so that each turn really tries to move.
            const float strafe = forward == 0 ? 1.0f : static_cast<float>(nextRandom(g_random) % 3 - 1);
            const int before = cellIndex(cellOf(player.position.x), cellOf(player.position.y));
            movePlayer(player, dt, forward, strafe);

            // The bounds come first because piece is indexed without a check, and a column of 7
            // would pass for a cell of the next row.
            ASSERT_GE(player.position.x + 0.5f, 0.0f);
            ASSERT_LT(player.position.x + 0.5f, static_cast<float>(SIZE));
            ASSERT_GE(player.position.y + 0.5f, 0.0f);
            ASSERT_LT(player.position.y + 0.5f, static_cast<float>(SIZE));
            ASSERT_EQ(player.position.z, 0.0f);
            const int after = cellIndex(cellOf(player.position.x), cellOf(player.position.y));
            ASSERT_TRUE(piece[after]) << "maze " << mazeNumber << " move " << move << " dt " << dt;
            // At most 0.1 cell is covered here, so one side at most can be crossed. Longer steps
            // may pass through several cells, and only the piece can be checked.
            if (dt <= 0.05f) {
                ASSERT_TRUE(joined(maze, before, after)) << "maze " << mazeNumber << " move " << move;
            }
        }
    }
}
