// The collision grid of a maze: its walls turned once into a fine grid of
// 10 x 10 sub-cells per cell, and the one-lookup query movement asks. No GL.
#pragma once

#include "maze/maze_grid.h"

// Fills walkable from the wall bits of cells: a standing wall blocks a band
// 0.2 deep on a cell's low side and 0.3 deep on its high side, and the four
// corner blocks of every cell are blocked whatever its walls.
void buildCollisionGrid(MazeGrid& maze);
// True when the point (maze units) lies on a free sub-cell; then marks its
// cell discovered. Points outside the grid (or NaN) are never walkable.
bool isWalkable(MazeGrid& maze, float x, float y);
