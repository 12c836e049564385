// Mouse look's pointer callback: what the pointer does to the player's view
// in play, and how the pointer is pulled back to the window centre.
#pragma once

#include <vector>

#include "actors/player.h"

// GLUT passive-motion callback: in play, records the pointer's distance from
// the window centre for the next game step, which turns the player by it,
// and pulls the pointer back there; the first event after a resync only
// pulls it back. Outside play (a menu, the pause) it leaves the pointer
// alone and records nothing.
void passiveMotion(int x, int y);
// The motions recorded since the last call, in their order, for the next
// step's commands; none are left behind.
std::vector<LookTurn> takeLookTurns();
// Installs how the pointer is moved (null: it is left where it is).
void setPointerWarp(PointerWarp warp);
