// The top-down map: parchment and discovered walls in a display list, the
// player's arrow and the monster's cross drawn over it every frame.
#pragma once

#include "math/vector3f.h"
#include "maze/maze_grid.h"

// Compiles the map of the discovered cells; the list leaves its maze-unit
// matrix pushed for drawMap to pop, and draws its walls at the line width
// current when it is called.
unsigned int buildMapList(const MazeGrid& maze);
// Replaces g_game.maze's map list with a fresh one and returns its name.
unsigned int rebuildMapList();
// Writes the parchment's area into the depth buffer, colour untouched, in the
// overlay projection: drawn before the scene, it spares the shading of
// everything the opaque parchment will cover.
void maskUnderParchment();
// Draws g_game.maze's map list, the player's arrow pointing along their look
// direction and the monster's cross (stored, cell-centred positions), in the
// overlay projection; lineScale is window pixels per overlay unit, so that
// the lines keep their share of a map scaled to the window. Leaves the
// current colour the monster's red and the depth test on.
void drawMap(Vector3f playerPosition, Vector3f playerDirection, Vector3f monsterPosition,
             float lineScale = 1.0f);
