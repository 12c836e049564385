// The GL side of the first-person view.
#pragma once

struct Game;

// Loads the game's player's view onto the current (identity) model-view
// matrix; nothing without a player.
void applyCamera(const Game& game);
