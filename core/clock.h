// The game's clocks: milliseconds of GLUT elapsed time, behind a seam that
// tests can drive, and the game time of play that the capped steps add up.
#pragma once

// Milliseconds since GLUT started, or the value of the source tests install.
int elapsedMilliseconds();

// Milliseconds of a steady clock, to the microsecond: the pace of frames and
// their cost, for which GLUT's whole msec are too coarse. Not the game's time.
double steadyMilliseconds();

using ClockSource = int (*)();
// Null restores GLUT's clock.
void setClockSource(ClockSource source);

// The game time of play in msec: the sum of the play steps, each capped, so
// that a stalled process (a dragged window, a busy machine) loses no more
// than one step's worth of play however long it stood still.
int gameMilliseconds();
// Moves the game time on by one play step.
void advanceGameClock(int milliseconds);
// Back to 0, as at start-up.
void resetGameClock();
