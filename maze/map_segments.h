// The walls the map shows: one line segment per wall bit of every discovered
// cell, in maze units, computed without GL.
#pragma once

#include <vector>

#include "maze/maze_grid.h"

// Overlay layout of the map, in units of the window's fitted 4:3 area: 800 x
// 600 of them whatever the window's size, one per pixel in an 800 x 600
// window.
constexpr float MAP_SIZE = 320.0f;     // the maze's width on the overlay
constexpr float MAP_CENTRE_X = 400.0f; // the maze drawing is centred here
constexpr float MAP_CENTRE_Y = 300.0f;
// Line widths in pixels at 800 x 600; drawing scales them with the area.
constexpr float MAP_WALL_LINE_WIDTH = 2.0f;
constexpr float MAP_MARKER_LINE_WIDTH = 4.0f;
constexpr float MAP_MARKER_HALF_SIZE = 0.2f; // in maze units
// The parchment's corners: 512 x 512 around the area's centre.
constexpr float MAP_PARCHMENT_LEFT = 144.0f;
constexpr float MAP_PARCHMENT_RIGHT = 656.0f;
constexpr float MAP_PARCHMENT_TOP = 44.0f;
constexpr float MAP_PARCHMENT_BOTTOM = 556.0f;

struct MapSegment {
    float x0, y0;
    float x1, y1;
};

// Rows, then columns, then bits 1, 2, 4, 8; a wall between two discovered
// cells appears once for each.
std::vector<MapSegment> mapSegments(const MazeGrid& maze);
