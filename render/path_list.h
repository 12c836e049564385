// The yellow guide line from the goal back to where the item was picked up.
#pragma once

#include "path/path_search.h"

// Compiles the route (or an empty line for null) through the maze into a
// display list, stores it in the maze's lists (g_mazeLists.pathList),
// replacing any earlier one, and returns its name.
unsigned int buildPathList(const MazeGrid& maze, const Path* path);
