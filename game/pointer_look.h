// Mouse look's pointer callback: what the pointer does to the player's view
// in play, and how the pointer is pulled back to the window centre.
#pragma once

#include "actors/player.h"

// GLUT passive-motion callback: in play, turns g_game.player by the pointer's
// distance from the window centre and pulls it back there; the first event
// after a resync only pulls it back. Outside play (a menu, the pause) it
// leaves the view and the pointer alone.
void passiveMotion(int x, int y);
// Installs how the pointer is moved (null: it is left where it is).
void setPointerWarp(PointerWarp warp);
