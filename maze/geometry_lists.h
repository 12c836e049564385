// The maze's three geometry display lists: walls, floor with ceiling, and
// corner pillars, compiled once per game from the quads of maze/geometry.
#pragma once

#include "maze/maze_grid.h"

// Each builder reads width, height and cells only, compiles a fresh list
// (GL context current) and returns its name; the caller owns the list.
unsigned int buildWallList(const MazeGrid& maze);
unsigned int buildFloorList(const MazeGrid& maze);
unsigned int buildPillarList(const MazeGrid& maze);
