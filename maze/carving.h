// Carving a maze: plain computation over a MazeGrid, no GL.
#pragma once

#include "maze/maze_grid.h"

struct Random;

// Allocates cells and discovered and lays the border ring around a closed
// interior.
void initBorder(MazeGrid& maze);
// Randomised depth-first walk with an explicit stack: opens a spanning tree
// through the interior, drawing from the game's generator.
void carveMaze(MazeGrid& maze, Random& random);
