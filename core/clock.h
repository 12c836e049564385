// The game's clock: milliseconds of GLUT elapsed time, behind a seam that
// tests can drive.
#pragma once

// Milliseconds since GLUT started, or the value of the source tests install.
int elapsedMilliseconds();

using ClockSource = int (*)();
// Null restores GLUT's clock.
void setClockSource(ClockSource source);
