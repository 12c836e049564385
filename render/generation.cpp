// Setting up a new game's maze, in a fixed order: the grid and its collision
// grid first, then the textures, then the lists that draw it.
#include "render/generation.h"

#include <GL/glew.h>

#include "game/game.h"
#include "game/globals.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "render/geometry_lists.h"
#include "render/texture_registry.h"

void generateMaze()
{
    if (!g_game.maze) {
        return;
    }
    MazeGrid& maze = *g_game.maze;
    initBorder(maze);
    carveMaze(maze, g_game.random);
    buildCollisionGrid(maze);

    // Identifiers follow this order when every load succeeds; -1 is kept as is.
    maze.wallTexture = loadTexture("data/wall.png");
    maze.wallBumpTexture = loadTexture("data/wallBump.png");
    maze.floorTexture = loadTexture("data/sol.png");
    maze.parchmentTexture = loadTexture("data/parchemin.png");
    maze.brickTexture = loadTexture("data/brick.png");

    maze.wallList = buildWallList(maze);
    maze.floorList = buildFloorList(maze);
    maze.pillarList = buildPillarList(maze);
    maze.partLists = buildPartLists(maze);
}

void releaseMazeLists(MazeGrid& maze)
{
    for (unsigned int* list :
         {&maze.wallList, &maze.floorList, &maze.pillarList, &maze.mapList, &maze.pathList}) {
        if (*list != 0 && glIsList(*list)) {
            glDeleteLists(*list, 1);
        }
        *list = 0;
    }
    if (maze.partLists != 0) {
        glDeleteLists(maze.partLists, static_cast<GLsizei>(maze.partListCount));
        maze.partLists = 0;
        maze.partListCount = 0;
    }
}
