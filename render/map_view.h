// The top-down map: parchment and discovered walls in a display list, the
// player's arrow and the monster's cross drawn over it every frame.
#pragma once

#include "math/vector3f.h"
#include "maze/maze_grid.h"

struct Game;
struct MazeDisplayLists;
struct Renderer;

// Compiles the map of the discovered cells; the list leaves its maze-unit
// matrix pushed for drawMap to pop, and draws its walls at the line width
// current when it is called.
unsigned int buildMapList(const MazeGrid& maze);
// Replaces the map list of the game's maze in lists with a fresh one and
// returns its name; 0, and lists untouched, without a maze.
unsigned int rebuildMapList(const Game& game, MazeDisplayLists& lists);
// Writes the parchment's area into the depth buffer, colour untouched, in the
// overlay projection: drawn before the scene, it spares the shading of
// everything the opaque parchment will cover.
void maskUnderParchment();
// Draws the renderer's map list of the game's maze (nothing without a maze
// or a list), the player's arrow pointing along their look direction and
// the monster's cross (stored, cell-centred positions), in the overlay
// projection; lineScale is window pixels per overlay unit, so that
// the lines keep their share of a map scaled to the window. Leaves the
// current colour the monster's red and the depth test on.
void drawMap(const Game& game, const Renderer& renderer, Vector3f playerPosition, Vector3f playerDirection,
             Vector3f monsterPosition, float lineScale = 1.0f);
