// The game's step on GLUT's clock and key tables: one step per idle call,
// the set-up of a new game, and what the play step's events ask of GL.
#pragma once

// GLUT idle callback: a menu step, a paused step or a play step, then ages
// the keys and asks for a redraw unless the game has gone to sleep.
void idle();
// Replaces the maze, player, monster and item of the previous game.
void startNewGame();
// Chooses the goal cell (never the player's) and lays the guide line to it.
void onItemPickedUp();
// Lays the guide line from the player's cell to the goal already chosen:
// what the play step asks for when it picks the item up.
void layGuideLine();
