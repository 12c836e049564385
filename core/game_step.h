// The game's rule book and clock: one step per idle call, and the set-up of
// a new game.
#pragma once

// GLUT idle callback: a menu step, a paused step or a play step, then ages
// the keys and asks for a redraw unless the game has gone to sleep.
void idle();
// Replaces the maze, player, monster and item of the previous game.
void startNewGame();
// Lays the guide line from the player's cell to the goal that the play step
// chose on picking the item up.
void onItemPickedUp();
