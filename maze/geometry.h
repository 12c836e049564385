// The maze's visible surfaces as plain quads computed from the wall bits:
// wall faces, floor, ceiling and corner pillars, ready for a GL layer to submit.
#pragma once

#include <vector>

#include "math/vector3f.h"
#include "maze/maze_grid.h"

// Wall faces stand this far inside their own cell; pillars fill the corners.
constexpr float WALL_INSET = 0.05f;
// Top of the walls and pillars, and the height of the ceiling.
constexpr float WALL_HEIGHT = 1.5f;
// Half the side of a pillar's square cross-section: wider than a wall slab.
constexpr float PILLAR_HALF_WIDTH = 0.08f;
// Texture coordinate t at the top of a wall or pillar face.
constexpr float VERTICAL_TEXTURE_REPEAT = 1.5f;

// One corner of a quad: texture coordinate (s, t), then position in maze units.
struct QuadVertex {
    float s, t;
    float x, y, z;
};

// One lit, textured quad; its corners run counter-clockwise seen from the
// side its normal points to.
struct Quad {
    Vector3f normal;
    QuadVertex v[4];
};

// Every cell's standing walls, row by row, bits in the order 1, 2, 4, 8.
std::vector<Quad> wallQuads(const MazeGrid& maze);
// Unit floor quads at z = 0 over (width + 1) x (height + 1) cells, facing up.
std::vector<Quad> floorQuads(const MazeGrid& maze);
// The same cells at the ceiling height, facing down.
std::vector<Quad> ceilingQuads(const MazeGrid& maze);
// Four side faces of a pillar at every grid corner, 0..width by 0..height.
std::vector<Quad> pillarQuads(const MazeGrid& maze);
// The last of them, the one the pillars' list ends with, without the others.
Quad lastPillarQuad(const MazeGrid& maze);
