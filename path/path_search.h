// Routes between two cells of a maze, by depth-first search through open sides.
#pragma once

#include <cstdint>
#include <memory>

#include "maze/maze_grid.h"

// One node of a route: the chain runs from the goal cell back to the start cell.
struct Path {
    std::int32_t cell = -1;     // r * width + c
    std::unique_ptr<Path> next; // towards the start; null at the start cell

    Path() = default;
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;
    ~Path();
};

// Returns the route's first node (the goal cell), or null after printing
// "chemin non trouve" when there is none; the caller owns the route.
std::unique_ptr<Path> findPath(const MazeGrid& maze, int startColumn, int startRow, int goalColumn,
                               int goalRow);
