// The game's clocks: milliseconds of GLUT elapsed time, behind a seam that
// tests can drive, and the game time of play (g_game.gameTime) that the capped
// steps add up.
#pragma once

#include "game/steady_clock.h"

// Milliseconds since GLUT started, or the value of the source tests install.
int elapsedMilliseconds();

using ClockSource = int (*)();
// Null restores GLUT's clock.
void setClockSource(ClockSource source);

// The game time of play in msec (g_game.gameTime).
int gameMilliseconds();
