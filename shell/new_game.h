// A new game and its errand: what the menu step and the warm-up deal, and
// what the play step's pick-up of the item asks for.
#pragma once

// Replaces the maze, player, monster and item of the previous game.
void startNewGame();
// Chooses the goal cell (never the player's) and lays the guide line to it.
void onItemPickedUp();
// Lays the guide line from the player's cell to the goal already chosen:
// what the play step asks for when it picks the item up.
void layGuideLine();
