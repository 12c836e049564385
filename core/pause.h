// The pause: Escape or a hidden window stop play under the pause panel,
// Escape or space resume it and p leaves it for the title menu; a game with
// nothing to show sleeps between events instead of stepping and redrawing,
// a shown menu steps at a steady pace and play at the display's.
#pragma once

// Stops play where it stands; the next frame shows it darkened under the
// panel. Called by the play step on Escape and when the window is hidden.
void pausePlay();
// The step of a paused game: Escape or space resume play, p or P leaves the
// round for the title menu; no other key does anything. Called by idle while
// g_paused is set.
void pausedStep();
// True while stepping would change nothing on screen: play is paused, or the
// window is hidden or fully covered (in any screen).
bool gameAsleep();
// Removes GLUT's idle callback while the game is asleep and puts it back
// once it is awake; called after every step and change of state.
void sleepOrWake();

// From now on a shown menu steps and redraws about 30 times a second on a
// GLUT timer rather than on every idle call; main turns it on once the
// callbacks are in place.
void paceMenus();
// From now on play whose swap is seen not to wait for the display steps on a
// GLUT timer at the display's rate (core/frame_pacing.h) instead of as fast
// as the machine can draw; main turns it on with the menus' pace.
void pacePlay();

// GLUT window-status callback: a hidden or fully covered window pauses play
// and stops the steps; a shown one brings the steps back unless play is
// paused, which waits for the player.
void windowStatus(int state);
// GLUT keyboard callbacks: mark the key tables, then give a sleeping game
// one step, since keys are read only by a step.
void keyDownWaking(unsigned char key, int x, int y);
void keyUpWaking(unsigned char key, int x, int y);
// GLUT special-key callbacks: F11 switches full screen; every special key
// (the arrows walk) is marked in its table, and a sleeping game gets a step.
void specialDownWaking(int key, int x, int y);
void specialUpWaking(int key, int x, int y);
