// The maze's three geometry display lists: walls, floor with ceiling, and
// corner pillars, compiled once per game from the quads of maze/geometry.
#pragma once

#include "maze/maze_grid.h"

// Each builder reads width, height and cells only, compiles a fresh list
// (GL context current) and returns its name; the caller owns the list.
unsigned int buildWallList(const MazeGrid& maze);
unsigned int buildFloorList(const MazeGrid& maze);
unsigned int buildPillarList(const MazeGrid& maze);
// The same quads in lists of their own, for drawing what the eye sees:
// from the returned base, one list per cell with its walls (width x height,
// row by row), one per cell with its floor and ceiling square, then one per
// grid corner with its pillar ((width + 1) x (height + 1)). 0 when GL has no
// names to give.
unsigned int buildCellLists(const MazeGrid& maze);
// How many lists buildCellLists makes.
inline unsigned int cellListCount(const MazeGrid& maze)
{
    return 2 * maze.width * maze.height + (maze.width + 1) * (maze.height + 1);
}
