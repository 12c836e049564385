// libFuzzer target: route search and the collision grid on grids of any
// size from 1 x 1 to 64 x 64 (larger ones only slow the search for faults
// down: the walk keeps its own stack), with walls from the input, carved as
// a game carves them, or open. Input: mode, width, height, start column,
// start row, goal column, goal row (each a byte, reaching two cells past
// the grid on every side), then wall bytes or the carving seed, and points
// to ask the collision grid about.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <queue>
#include <sstream>
#include <vector>

#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "path/path_search.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// The side of cell `from` that leads to `to`, as the search moves: a row
// step either way, a column step only within the row; 0 when none does.
std::uint8_t sideTowards(const MazeGrid& maze, std::int64_t from, std::int64_t to)
{
    const std::int64_t w = maze.width;
    const std::int64_t column = from % w;
    if (to == from + w) {
        return WALL_POS_Y;
    }
    if (to == from - w) {
        return WALL_NEG_Y;
    }
    if (to == from + 1 && column + 1 < w) {
        return WALL_POS_X;
    }
    if (to == from - 1 && column > 0) {
        return WALL_NEG_X;
    }
    return 0;
}

bool reachable(const MazeGrid& maze, std::int64_t start, std::int64_t goal)
{
    const std::int64_t count = static_cast<std::int64_t>(maze.cells.size());
    std::vector<std::uint8_t> seen(maze.cells.size(), 0);
    std::queue<std::int64_t> frontier;
    seen[start] = 1;
    frontier.push(start);
    while (!frontier.empty()) {
        const std::int64_t cell = frontier.front();
        frontier.pop();
        if (cell == goal) {
            return true;
        }
        const std::int64_t w = maze.width;
        for (const std::int64_t next : {cell + w, cell - w, cell + 1, cell - 1}) {
            const std::uint8_t side = sideTowards(maze, cell, next);
            if (side != 0 && next >= 0 && next < count && (maze.cells[cell] & side) == 0 && !seen[next]) {
                seen[next] = 1;
                frontier.push(next);
            }
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 7) {
        return 0;
    }
    const int mode = data[0] % 3;
    const std::uint32_t width = 1u + data[1] % 64u;
    const std::uint32_t height = 1u + data[2] % 64u;
    const int startColumn = data[3] % (width + 4) - 2, startRow = data[4] % (height + 4) - 2;
    const int goalColumn = data[5] % (width + 4) - 2, goalRow = data[6] % (height + 4) - 2;
    const std::uint8_t* rest = data + 7;
    const std::size_t restSize = size - 7;

    MazeGrid maze(width, height);
    if (mode == 1 && width > 2 && height > 2) {
        unsigned seed = 0;
        std::memcpy(&seed, rest, std::min(restSize, sizeof seed));
        seedRandom(g_random, seed);
        initBorder(maze);
        carveMaze(maze, g_random);
    } else {
        initBorder(maze);
        for (std::size_t i = 0; i < maze.cells.size(); ++i) {
            maze.cells[i] = mode == 2 ? 0 : (restSize ? rest[i % restSize] & CELL_CLOSED : CELL_CLOSED);
        }
    }
    buildCollisionGrid(maze);

    // The search's own message goes nowhere.
    std::ostringstream sink;
    std::streambuf* const out = std::cout.rdbuf(sink.rdbuf());
    const std::unique_ptr<Path> route = findPath(maze, startColumn, startRow, goalColumn, goalRow);
    std::cout.rdbuf(out);

    const std::int64_t cellCount = static_cast<std::int64_t>(width) * height;
    const std::int64_t start = std::int64_t{startRow} * width + startColumn;
    const std::int64_t goal = std::int64_t{goalRow} * width + goalColumn;
    const bool onGrid = start >= 0 && start < cellCount && goal >= 0 && goal < cellCount;
    check(route == nullptr || onGrid);
    if (onGrid) {
        check((route != nullptr) == reachable(maze, start, goal));
    }
    if (route) {
        check(route->cell == goal);
        std::vector<std::uint8_t> seen(maze.cells.size(), 0);
        const Path* node = route.get();
        for (; node->next; node = node->next.get()) {
            check(!seen[node->cell]);
            seen[node->cell] = 1;
            const std::int64_t from = node->next->cell;
            const std::uint8_t side = sideTowards(maze, from, node->cell);
            check(side != 0 && (maze.cells[from] & side) == 0);
        }
        check(node->cell == start && !seen[node->cell]);
        // The middle of every cell is free, whatever its walls.
        for (node = route.get(); node; node = node->next.get()) {
            const float x = static_cast<float>(node->cell % width) + 0.5f;
            const float y = static_cast<float>(node->cell / width) + 0.5f;
            check(isWalkable(maze, x, y));
            check(maze.discovered[node->cell] == 1);
        }
    }

    // Any point at all, NaN and infinities included, is answered safely.
    for (std::size_t i = 0; i + 8 <= restSize; i += 8) {
        float x = 0, y = 0;
        std::memcpy(&x, rest + i, sizeof x);
        std::memcpy(&y, rest + i + 4, sizeof y);
        const bool free = isWalkable(maze, x, y);
        check(!free ||
              (x >= 0.0f && y >= 0.0f && x < static_cast<float>(width) && y < static_cast<float>(height)));
    }
    return 0;
}
