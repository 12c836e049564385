// Which cells of the maze an eye can see. Walls stand from floor to ceiling,
// so a line of sight is a line in the plan: it goes from cell to cell only
// through the openings between pillars. Following those openings outwards,
// each narrowing the wedge of sight, gives every cell the eye can see and no
// cell wholly hidden behind walls.
#pragma once

#include <cstdint>
#include <vector>

#include "maze/maze_grid.h"

// The indices (row * width + column) of the cells seen from the eye at
// (x, y) in maze units, nearest first: its own cell (the cells it stands on
// the edge of too) and every cell reached through openings in a line of
// sight. Conservative: each opening is taken a little wider than the gap
// between its pillars. Empty when the eye is outside the grid.
std::vector<std::uint32_t> cellsSeenFrom(const MazeGrid& maze, float x, float y);

// The grid corners (row * (width + 1) + column) of the given cells, each
// once, in the order the cells come: where their pillars stand.
std::vector<std::uint32_t> cornersOfCells(const MazeGrid& maze, const std::vector<std::uint32_t>& cells);
