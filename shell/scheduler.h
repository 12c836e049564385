// When the game steps: GLUT's idle callback taken away while a step would
// change nothing on screen (the game's sleep, and a shown menu waiting for
// the player), play stepped at the display's pace, the frame-rate count in
// the window title, and the record of all of it that g_shell.scheduler holds (shell/shell_state.h).
#pragma once

#include "shell/shell_state.h"

// The window title shows the frames drawn in each period this long.
constexpr unsigned int FRAME_RATE_PERIOD_MILLISECONDS = 1000;

// True while stepping would change nothing on screen: play is paused, or the
// window is hidden or fully covered (in any screen).
bool gameAsleep();
// Removes GLUT's idle callback while the game is asleep and puts it back
// once it is awake; called after every step and change of state.
void sleepOrWake();
// Puts the idle callback back for at least one step; a game still asleep
// after that step takes it away again.
void wakeForAStep();
// From now on a shown menu steps only when a key or the pointer wakes it,
// rather than on every idle call; start-up turns it on once the callbacks
// are in place.
void paceMenus();
// Counts a frame drawn; the first one starts the timer that puts the count
// in the window title once a period, frames or none ("Mirevault - 0 FPS"
// on a still screen).
void countFrame();
// From now on play whose swap is seen not to wait for the display steps on a
// GLUT timer at the display's rate (game/frame_pacing.h) instead of as fast
// as the machine can draw; start-up turns it on with the menus' pace.
void pacePlay();
