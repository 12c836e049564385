// Walking the player through the maze, stopped or slid by the collision grid.
#pragma once

#include "actors/player.h"

// Moves the player for dt seconds at two cells per second; forward is +1 or
// -1 (or 0), strafe +1 right or -1 left (or 0). However long dt is, the
// player never passes through a wall or leaves the grid.
void movePlayer(Player& player, float dt, float forward, float strafe);
