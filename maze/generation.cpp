// Generating a maze: the border, the carving, then the collision grid.
#include "maze/generation.h"

#include "maze/carving.h"
#include "maze/collision.h"

void generateMaze(MazeGrid& maze, Random& random)
{
    initBorder(maze);
    carveMaze(maze, random);
    buildCollisionGrid(maze);
}
