// The yellow guide line from the goal back to where the item was picked up.
#pragma once

#include "path/path_search.h"

// Compiles the route (or an empty line for null) into a display list, stores
// it in maze.pathList, replacing any earlier one, and returns its name.
unsigned int buildPathList(MazeGrid& maze, const Path* path);
