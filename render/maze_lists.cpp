// Building and releasing the lists of the maze in play.
#include "render/maze_lists.h"

#include <GL/glew.h>

#include "maze/maze_grid.h"
#include "render/geometry_lists.h"

MazeDisplayLists g_mazeLists;

void buildMazeLists(const MazeGrid& maze)
{
    releaseMazeLists(g_mazeLists);
    g_mazeLists.wallList = buildWallList(maze);
    g_mazeLists.floorList = buildFloorList(maze);
    g_mazeLists.pillarList = buildPillarList(maze);
    g_mazeLists.partLists = buildPartLists(maze, g_mazeLists.partListCount, g_mazeLists.wallPartCount);
}

void releaseMazeLists(MazeDisplayLists& lists)
{
    for (unsigned int* list :
         {&lists.wallList, &lists.floorList, &lists.pillarList, &lists.mapList, &lists.pathList}) {
        if (*list != 0 && glIsList(*list)) {
            glDeleteLists(*list, 1);
        }
        *list = 0;
    }
    if (lists.partLists != 0) {
        glDeleteLists(lists.partLists, static_cast<GLsizei>(lists.partListCount));
        lists.partLists = 0;
        lists.partListCount = 0;
    }
}
