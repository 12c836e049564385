// Mazes carved for tests, from a known seed of the game's generator.
#pragma once

#include <cstdint>

#include "math/random.h"
#include "maze/carving.h"
#include "maze/maze_grid.h"

// A width x height maze carved as a game carves it, after seeding with seed.
inline MazeGrid carvedMaze(std::uint32_t width, std::uint32_t height, unsigned seed)
{
    seedRandom(seed);
    MazeGrid maze(width, height);
    initBorder(maze);
    carveMaze(maze);
    return maze;
}
