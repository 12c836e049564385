// Setting up a new game's maze, in a fixed order: the border, the carving,
// then the collision grid. The renderer builds its lists afterwards
// (render/maze_lists.h).
#include "render/generation.h"

#include "game/game.h"
#include "game/globals.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include <GL/glew.h>

void generateMaze()
{
    if (!g_game.maze) {
        return;
    }
    MazeGrid& maze = *g_game.maze;
    initBorder(maze);
    carveMaze(maze, g_game.random);
    buildCollisionGrid(maze);
}
