// The maze's three geometry display lists: walls, floor with ceiling, and
// corner pillars, compiled once per game from the quads of maze/geometry.
#pragma once

#include <cstdint>

#include "maze/maze_grid.h"

// Each builder reads width, height and cells only, compiles a fresh list
// (GL context current) and returns its name; the caller owns the list.
unsigned int buildWallList(const MazeGrid& maze);
unsigned int buildFloorList(const MazeGrid& maze);
unsigned int buildPillarList(const MazeGrid& maze);
// The same quads in lists of their own, for drawing what the eye sees:
// from the returned base, one list per wall face (in wallQuads' order), one
// per cell with its floor and ceiling square (width x height, row by row),
// then one per pillar face (in pillarQuads' order). Sets how many lists
// there are and how many of them are wall faces; 0 when GL has no names to
// give.
unsigned int buildPartLists(const MazeGrid& maze, std::uint32_t& partCount, std::uint32_t& wallPartCount);
