// Setting up the maze of a new game: carving and collision grid. No GL.
#pragma once

#include "maze/maze_grid.h"

// Generates g_game.maze, which the caller has just made: carves it and builds
// the collision grid. Its pictures are the game's, loaded once
// (render/render_resources.h), and its lists the renderer's
// (render/maze_lists.h).
void generateMaze();
