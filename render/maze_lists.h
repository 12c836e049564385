// The display lists that draw the maze of the game being played: the walls,
// floor and pillars built when a maze is dealt, the map's and the guide
// line's when play asks for them; the previous maze's are released first.
#pragma once

#include <cstdint>

struct MazeGrid;

struct MazeDisplayLists {
    // GL display list names, 0 while not built.
    unsigned int wallList = 0;
    unsigned int floorList = 0;
    unsigned int pillarList = 0;
    unsigned int mapList = 0;
    unsigned int pathList = 0;
    // The first of the lists of each face and each floor square
    // (maze/geometry_lists.h), 0 while not built; how many there are, and
    // how many of them are wall faces.
    unsigned int partLists = 0;
    std::uint32_t partListCount = 0;
    std::uint32_t wallPartCount = 0;
};

// For a maze just carved: releases every list of the previous maze, then
// builds the wall, floor, pillar and part lists of this one into the same
// record (the map and guide line lists stay 0 until they are asked for).
void buildMazeLists(MazeDisplayLists& lists, const MazeGrid& maze);
// Deletes every list and sets its name back to 0.
void releaseMazeLists(MazeDisplayLists& lists);
