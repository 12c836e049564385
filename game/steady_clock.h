// The steady clock the pace of frames and their cost are measured on.
#pragma once

// Milliseconds of a steady clock, to the microsecond: the pace of frames and
// their cost, for which GLUT's whole msec are too coarse. Not the game's time.
double steadyMilliseconds();
