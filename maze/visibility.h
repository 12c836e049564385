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

// A point of the floor plan, in maze units.
struct PlanPoint {
    double x, y;
};
// One part of the maze the eye sees (its index) and, on the floor plan, the
// outline of what of it can show: all of it that shows stands over the
// outline's points, between the floor and the top of the walls.
struct SeenPart {
    std::uint32_t index;
    std::vector<PlanPoint> outline;
};
// What of the maze an eye sees, nearest first in each part: the cells
// (their floor and ceiling squares), and the wall faces and pillar faces
// (indices into wallQuads and pillarQuads of maze/geometry.h) that face it
// and reach into a wedge through which it sees the cell they stand in.
struct SeenParts {
    std::vector<SeenPart> cells;
    std::vector<SeenPart> walls;
    std::vector<SeenPart> pillarFaces;
};
// Empty when the eye is outside the grid.
SeenParts partsSeenFrom(const MazeGrid& maze, float x, float y);

// A rectangle of the window in pixels (x, y from the bottom left corner).
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};
// The pixels that hold an outline's points from the floor to the top of the
// walls, projected by the column-major projection and model-view matrices
// onto the viewport (x, y, width, height), a pixel wider all round and
// within the viewport; false when a point lies behind the eye, where the
// projection says nothing of the picture's extent.
bool boxOnScreen(const std::vector<PlanPoint>& outline, const float* projection, const float* modelview,
                 const int* viewport, PixelBox& box);
