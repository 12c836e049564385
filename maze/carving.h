// Carving a maze and deriving its collision grid: plain computation over a
// MazeGrid, no GL.
#pragma once

#include "maze/maze_grid.h"

// Allocates cells and discovered and lays the border ring around a closed
// interior.
void initBorder(MazeGrid& maze);
// Randomised depth-first walk with an explicit stack: opens a spanning tree
// through the interior, drawing from the program's generator.
void carveMaze(MazeGrid& maze);
// Turns the wall bits into the fine grid of 10 x 10 sub-cells per cell.
void buildCollisionGrid(MazeGrid& maze);
// True when the point (maze units) lies on a free sub-cell; then marks its
// cell discovered. Points outside the grid (or NaN) are never walkable.
bool isWalkable(MazeGrid& maze, float x, float y);
