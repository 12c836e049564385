// The yellow guide line from the goal back to where the item was picked up.
#pragma once

#include "path/path_search.h"

struct MazeDisplayLists;

// Compiles the route (or an empty line for null) through the maze into a
// display list, stores it in the maze's lists (the game's: g_render.mazeLists),
// replacing any earlier one, and returns its name.
unsigned int buildPathList(MazeDisplayLists& lists, const MazeGrid& maze, const Path* path);
