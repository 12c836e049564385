// Generating a new game's maze, in a fixed order: the border, the carving,
// then the collision grid. No GL: the renderer builds its lists afterwards
// (render/maze_lists.h).
#pragma once

#include "maze/maze_grid.h"

struct Random;

// Generates a maze just made at its size: carves it with the generator's
// draws and builds its collision grid.
void generateMaze(MazeGrid& maze, Random& random);
