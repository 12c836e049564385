// The game's step on GLUT's clock and key tables: one step per idle call,
// and what the play step's events ask of GL (a new game is shell/new_game).
#pragma once

// GLUT idle callback: a menu step, a paused step or a play step, then ages
// the keys and asks for a redraw unless the game has gone to sleep.
void idle();
