// Setting up the maze of a new game: carving, collision grid, textures and
// display lists.
#pragma once

#include "maze/maze_grid.h"

// Generates g_game.maze, which the caller has just made: carves it, builds the
// collision grid, loads its five textures and compiles its geometry lists.
void generateMaze();
// Deletes every display list the maze owns (walls, floor, pillars, map,
// path) and zeroes their names; called before a maze is replaced.
void releaseMazeLists(MazeGrid& maze);
