// The game's clocks: milliseconds of GLUT elapsed time, behind a seam that
// tests can drive, and the game time of play (g_gameTime) that the capped
// steps add up.
#pragma once

// Milliseconds since GLUT started, or the value of the source tests install.
int elapsedMilliseconds();

// Milliseconds of a steady clock, to the microsecond: the pace of frames and
// their cost, for which GLUT's whole msec are too coarse. Not the game's time.
double steadyMilliseconds();

using ClockSource = int (*)();
// Null restores GLUT's clock.
void setClockSource(ClockSource source);

// The game time of play in msec (g_gameTime).
int gameMilliseconds();
