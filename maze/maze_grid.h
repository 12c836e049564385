// The maze of one game: wall bits per cell, the fine collision grid and the
// discovered flags of the map. What draws it is the renderer's
// (render/maze_lists.h, render/render_resources.h).
#pragma once

#include <cstdint>
#include <vector>

// MazeGrid::cells wall bits
constexpr std::uint8_t WALL_POS_Y = 1; // face at y = row + 1
constexpr std::uint8_t WALL_NEG_Y = 2; // face at y = row
constexpr std::uint8_t WALL_POS_X = 4; // face at x = column + 1
constexpr std::uint8_t WALL_NEG_X = 8; // face at x = column
constexpr std::uint8_t CELL_CLOSED = 15;

// Sub-cells of the collision grid along each side of a cell.
constexpr int COLLISION_SUBDIVISION = 10;

struct MazeGrid {
    std::uint32_t width = 0;  // cell columns
    std::uint32_t height = 0; // cell rows
    std::int32_t columnStep = 1;
    std::int32_t rowStep = 0;             // always width
    std::vector<std::uint8_t> cells;      // wall bits, by r * width + c
    std::vector<std::uint8_t> walkable;   // 1 = free sub-cell, 10 width x 10 height
    std::vector<std::uint8_t> discovered; // 1 = shown on the map

    MazeGrid() = default;
    MazeGrid(std::uint32_t width, std::uint32_t height);
};

inline MazeGrid::MazeGrid(std::uint32_t width_, std::uint32_t height_)
    : width(width_), height(height_), columnStep(1), rowStep(static_cast<std::int32_t>(width_))
{
}
