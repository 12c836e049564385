// Building and releasing the lists of the maze in play.
#include "render/maze_lists.h"

#include <GL/glew.h>

#include "maze/maze_grid.h"
#include "render/geometry_lists.h"

void buildMazeLists(MazeDisplayLists& lists, const MazeGrid& maze)
{
    // Must come first: the assignments below overwrite the old names, and the old part lists can
    // only be deleted with their own count.
    releaseMazeLists(lists);
    lists.wallList = buildWallList(maze);
    lists.floorList = buildFloorList(maze);
    lists.pillarList = buildPillarList(maze);
    lists.partLists = buildPartLists(maze, lists.partListCount, lists.wallPartCount);
}

// Zeroed names make a repeated call do nothing, and drawMap and drawMazeSeenFrom read 0 as not
// built.
void releaseMazeLists(MazeDisplayLists& lists)
{
    for (unsigned int* list :
         {&lists.wallList, &lists.floorList, &lists.pillarList, &lists.mapList, &lists.pathList}) {
        if (*list != 0 && glIsList(*list)) {
            glDeleteLists(*list, 1);
        }
        *list = 0;
    }
    // One contiguous run, deleted by first name and count: 200 with a count of 50 frees 200 to
    // 249.
    if (lists.partLists != 0) {
        glDeleteLists(lists.partLists, static_cast<GLsizei>(lists.partListCount));
        lists.partLists = 0;
        lists.partListCount = 0;
    }
}
