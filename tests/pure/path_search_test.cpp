#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <queue>
#include <set>
#include <vector>

#include "math/random.h"
#include "maze/carving.h"
#include "path/path_search.h"
#include "support/capture.h"
#include "support/mazes.h"

namespace {

const char NO_ROUTE[] = "chemin non trouve\n";

std::vector<int> cellsOf(const Path* route)
{
    std::vector<int> cells;
    for (const Path* node = route; node != nullptr; node = node->next.get()) {
        cells.push_back(node->cell);
    }
    return cells;
}

MazeGrid borderedGrid(std::uint32_t width, std::uint32_t height)
{
    MazeGrid maze(width, height);
    initBorder(maze);
    return maze;
}

// Every side between two interior cells opened: many routes join two cells,
// so which one comes back shows the order the search tries the sides in.
MazeGrid openInterior(std::uint32_t width, std::uint32_t height)
{
    MazeGrid maze = borderedGrid(width, height);
    for (std::uint32_t r = 1; r + 1 < height; ++r) {
        for (std::uint32_t c = 1; c + 1 < width; ++c) {
            std::uint8_t& cell = maze.cells[r * width + c];
            if (r + 2 < height) {
                cell &= ~WALL_POS_Y;
            }
            if (r > 1) {
                cell &= ~WALL_NEG_Y;
            }
            if (c + 2 < width) {
                cell &= ~WALL_POS_X;
            }
            if (c > 1) {
                cell &= ~WALL_NEG_X;
            }
        }
    }
    return maze;
}

// The side of a that faces b, or 0 when they are not neighbours on the grid.
std::uint8_t sideTowards(const MazeGrid& maze, int a, int b)
{
    const int w = static_cast<int>(maze.width);
    const int ac = a % w, ar = a / w, bc = b % w, br = b / w;
    if (ac == bc && br == ar + 1) {
        return WALL_POS_Y;
    }
    if (ac == bc && br == ar - 1) {
        return WALL_NEG_Y;
    }
    if (ar == br && bc == ac + 1) {
        return WALL_POS_X;
    }
    if (ar == br && bc == ac - 1) {
        return WALL_NEG_X;
    }
    return 0;
}

// Cells on the shortest chain of open sides from start to goal, by a plain
// breadth-first count (the carved maze's one route is also its shortest).
int openDistance(const MazeGrid& maze, int start, int goal)
{
    std::vector<int> distance(maze.cells.size(), -1);
    std::queue<int> frontier;
    distance[start] = 0;
    frontier.push(start);
    while (!frontier.empty()) {
        const int cell = frontier.front();
        frontier.pop();
        for (const int next :
             {cell + 1, cell - 1, cell + static_cast<int>(maze.width), cell - static_cast<int>(maze.width)}) {
            if (next < 0 || next >= static_cast<int>(maze.cells.size())) {
                continue;
            }
            const std::uint8_t side = sideTowards(maze, cell, next);
            if (side != 0 && (maze.cells[cell] & side) == 0 && distance[next] == -1) {
                distance[next] = distance[cell] + 1;
                frontier.push(next);
            }
        }
    }
    return distance[goal];
}

} // namespace

TEST(FindPath, StartEqualToGoalIsOneNodeAndPrintsNothing)
{
    for (const MazeGrid& maze : {borderedGrid(7, 7), carvedMaze(7, 7, 3)}) {
        std::unique_ptr<Path> route;
        const CapturedOutput output = captureOutput([&] { route = findPath(maze, 2, 4, 2, 4); });
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->cell, 4 * 7 + 2);
        EXPECT_EQ(route->next, nullptr);
        EXPECT_EQ(output.out, "");
    }
}

TEST(FindPath, TwoOpenNeighboursGiveGoalThenStart)
{
    MazeGrid maze = borderedGrid(7, 7);
    maze.cells[2 * 7 + 3] &= ~WALL_POS_X; // (3, 2) | (4, 2)
    maze.cells[2 * 7 + 4] &= ~WALL_NEG_X;
    EXPECT_EQ(cellsOf(findPath(maze, 3, 2, 4, 2).get()), (std::vector<int>{18, 17}));
    EXPECT_EQ(cellsOf(findPath(maze, 4, 2, 3, 2).get()), (std::vector<int>{17, 18}));
}

TEST(FindPath, CarvedFourByThreeGoesFromSixBackToFive)
{
    const MazeGrid maze = carvedMaze(4, 3, 0);
    ASSERT_EQ(maze.cells[5], 11);
    ASSERT_EQ(maze.cells[6], 7);
    EXPECT_EQ(cellsOf(findPath(maze, 1, 1, 2, 1).get()), (std::vector<int>{6, 5}));
}

TEST(FindPath, ClosedInteriorHasNoRouteAndSaysSo)
{
    const MazeGrid maze = borderedGrid(7, 7);
    std::unique_ptr<Path> route;
    const CapturedOutput output = captureOutput([&] { route = findPath(maze, 1, 1, 5, 5); });
    EXPECT_EQ(route, nullptr);
    EXPECT_EQ(output.out, NO_ROUTE);
    EXPECT_EQ(output.err, "");
}

TEST(FindPath, TriesRowUpThenRowDownThenColumnUpThenColumnDown)
{
    // Routes traced by hand through the open 5 x 5 interior of a 7 x 7 grid.
    struct Case {
        int startColumn, startRow, goalColumn, goalRow;
        std::vector<int> cells;
    };
    const Case cases[] = {
        // Row + 1 first: up column 1 to the top, across, down column 2.
        {1, 1, 2, 1, {9, 16, 23, 30, 37, 36, 29, 22, 15, 8}},
        // Row - 1 before column + 1: down column 1, across, up column 2.
        {1, 5, 2, 5, {37, 30, 23, 16, 9, 8, 15, 22, 29, 36}},
        // Row - 1 before column - 1, at the right edge.
        {5, 5, 4, 5, {39, 32, 25, 18, 11, 12, 19, 26, 33, 40}},
        // Column + 1 before column - 1: the walk fills columns 3 to 5 first.
        {3, 1, 2, 1, {9, 16, 23, 30, 37, 38, 31, 24, 17, 10}},
    };
    const MazeGrid maze = openInterior(7, 7);
    for (const Case& c : cases) {
        EXPECT_EQ(cellsOf(findPath(maze, c.startColumn, c.startRow, c.goalColumn, c.goalRow).get()), c.cells)
            << "from (" << c.startColumn << ", " << c.startRow << ") to (" << c.goalColumn << ", "
            << c.goalRow << ")";
    }
}

TEST(FindPath, IndexOutsideTheGridHasNoRouteAndReadsNothingOutside)
{
    struct Case {
        int startColumn, startRow, goalColumn, goalRow;
    };
    const Case cases[] = {
        {-1, 0, 3, 3},            // start index -1
        {0, 7, 3, 3},             // start index 49 = width * height
        {3, 3, 0, -1},            // goal index -7
        {3, 3, 7, 6},             // goal index 49
        {3, 3, INT_MAX, INT_MAX}, // far past the grid, without overflow
        {INT_MIN, INT_MIN, 3, 3}, // far before it
        {3, 3, -3, 1},            // goal index 4: on the grid, but in the ring
    };
    const MazeGrid maze = carvedMaze(7, 7, 1);
    for (const Case& c : cases) {
        std::unique_ptr<Path> route;
        const CapturedOutput output = captureOutput(
            [&] { route = findPath(maze, c.startColumn, c.startRow, c.goalColumn, c.goalRow); });
        EXPECT_EQ(route, nullptr) << c.startColumn << ", " << c.startRow << " -> " << c.goalColumn << ", "
                                  << c.goalRow;
        EXPECT_EQ(output.out, NO_ROUTE);
    }
}

TEST(FindPath, GridWithoutCellsHasNoRoute)
{
    const MazeGrid maze(7, 7); // cells never laid
    std::unique_ptr<Path> route;
    const CapturedOutput output = captureOutput([&] { route = findPath(maze, 1, 1, 1, 1); });
    EXPECT_EQ(route, nullptr);
    EXPECT_EQ(output.out, NO_ROUTE);
}

TEST(FindPath, ColumnPastTheEdgeIsTheCellItsIndexNames)
{
    for (unsigned seed = 0; seed < 5; ++seed) {
        const MazeGrid maze = carvedMaze(7, 7, seed);
        const std::unique_ptr<Path> beyond = findPath(maze, 1, 1, 10, 2);
        ASSERT_NE(beyond, nullptr);
        EXPECT_EQ(beyond->cell, 24);
        EXPECT_EQ(cellsOf(beyond.get()), cellsOf(findPath(maze, 1, 1, 3, 3).get()));
    }
}

TEST(FindPath, StartInTheBorderRingStaysOnTheGrid)
{
    const MazeGrid maze = carvedMaze(7, 7, 2);
    // The ring is open along itself but shut towards the interior.
    std::unique_ptr<Path> route;
    const CapturedOutput output = captureOutput([&] { route = findPath(maze, 0, 0, 3, 3); });
    EXPECT_EQ(route, nullptr);
    EXPECT_EQ(output.out, NO_ROUTE);

    // Round the ring: every step a real side, never a wrap from one row's
    // end to the next row's start (from (6, 6) down to (6, 0), the side
    // towards column 7 is open and its index is (0, 1)'s).
    struct Case {
        int startColumn, startRow, goalColumn, goalRow;
    };
    for (const Case& c : {Case{0, 0, 6, 0}, Case{6, 6, 3, 0}, Case{0, 6, 0, 0}}) {
        const std::vector<int> cells =
            cellsOf(findPath(maze, c.startColumn, c.startRow, c.goalColumn, c.goalRow).get());
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), c.goalRow * 7 + c.goalColumn);
        EXPECT_EQ(cells.back(), c.startRow * 7 + c.startColumn);
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            EXPECT_NE(sideTowards(maze, cells[i], cells[i + 1]), 0) << cells[i] << " -> " << cells[i + 1];
        }
    }
    for (const int startRow : {1, 3, 5}) {
        EXPECT_EQ(findPath(maze, 6, startRow, 2, 2), nullptr);
        EXPECT_EQ(findPath(maze, startRow, 6, 2, 2), nullptr);
    }
}

TEST(FindPath, EveryCarvedRouteIsTheOneChainOfOpenSides)
{
    std::srand(7);
    for (unsigned seed = 0; seed < 40; ++seed) {
        const MazeGrid maze = carvedMaze(7, 7, seed);
        for (int pair = 0; pair < 30; ++pair) {
            const int sc = 1 + std::rand() % 5, sr = 1 + std::rand() % 5;
            const int gc = 1 + std::rand() % 5, gr = 1 + std::rand() % 5;
            const std::vector<int> cells = cellsOf(findPath(maze, sc, sr, gc, gr).get());
            ASSERT_FALSE(cells.empty()) << "seed " << seed;
            EXPECT_EQ(cells.front(), gr * 7 + gc);
            EXPECT_EQ(cells.back(), sr * 7 + sc);
            EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), cells.size()) << "a cell repeats";
            for (size_t i = 0; i + 1 < cells.size(); ++i) {
                const std::uint8_t towards = sideTowards(maze, cells[i], cells[i + 1]);
                const std::uint8_t back = sideTowards(maze, cells[i + 1], cells[i]);
                ASSERT_NE(towards, 0) << cells[i] << " and " << cells[i + 1] << " are not neighbours";
                EXPECT_EQ(maze.cells[cells[i]] & towards, 0);
                EXPECT_EQ(maze.cells[cells[i + 1]] & back, 0);
            }
            EXPECT_EQ(static_cast<int>(cells.size()) - 1, openDistance(maze, sr * 7 + sc, gr * 7 + gc));
        }
    }
}

// The walk keeps its own stack: its depth is a grid's size, not the call
// stack's. On the open grid the sides' order makes one snake through every
// interior cell: down the first column, up the next, and so on.
TEST(FindPath, ThousandCellGridsAreSearchedWithTheirOwnStack)
{
    const int size = 1001, inner = size - 2;
    const MazeGrid open = openInterior(size, size);
    const std::vector<int> snake = cellsOf(findPath(open, 1, 1, inner, inner).get());
    ASSERT_EQ(snake.size(), static_cast<size_t>(inner) * inner);
    for (size_t k = 0; k < snake.size(); ++k) {
        const int column = 1 + static_cast<int>(k) / inner;
        const int down = static_cast<int>(k) % inner;
        const int row = column % 2 == 1 ? 1 + down : inner - down;
        ASSERT_EQ(snake[snake.size() - 1 - k], row * size + column) << "step " << k;
    }

    const MazeGrid carved = carvedMaze(size, size, 11);
    const int start = 1 * size + 1, goal = inner * size + inner;
    const std::vector<int> cells = cellsOf(findPath(carved, 1, 1, inner, inner).get());
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), goal);
    EXPECT_EQ(cells.back(), start);
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        const std::uint8_t towards = sideTowards(carved, cells[i], cells[i + 1]);
        ASSERT_NE(towards, 0) << cells[i] << " and " << cells[i + 1] << " are not neighbours";
        ASSERT_EQ(carved.cells[cells[i]] & towards, 0);
    }
    EXPECT_EQ(static_cast<int>(cells.size()) - 1, openDistance(carved, start, goal));
}
