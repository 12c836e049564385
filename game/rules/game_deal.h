// Dealing a new game: the draws of the program's generator that place the
// monster and the item, and the monster's first target. No GL.
#pragma once

#include "game/rules/play_step.h"
#include "math/vector3f.h"

struct Random;

// The monster's start: its row, then its column, each drawn from 1 to 4.
Vector3f dealMonsterStart(Random& random);
// For a game whose maze, player and monster stand ready: the item not
// carried and on a cell other than the player's, and the monster aimed along
// the route to the player. A monster dealt onto the player's own cell has no
// next cell: it waits there instead of walking out of the maze, through its
// walls, to the far point it was made facing.
void dealErrand(PlayWorld& world);
