// Mazes carved for tests, from a known seed of the game's generator.
#pragma once

#include <cstdint>

#include "math/random.h"
#include "maze/carving.h"
#include "maze/maze_grid.h"

// A width x height maze carved as a game carves it, after seeding random
// with seed: the draws that follow go on from the maze's, as a game's do.
inline MazeGrid carvedMaze(std::uint32_t width, std::uint32_t height, unsigned seed, Random& random)
{
    seedRandom(random, seed);
    MazeGrid maze(width, height);
    initBorder(maze);
    carveMaze(maze, random);
    return maze;
}

// The same from a generator of its own.
inline MazeGrid carvedMaze(std::uint32_t width, std::uint32_t height, unsigned seed)
{
    Random random;
    return carvedMaze(width, height, seed, random);
}
