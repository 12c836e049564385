// The GL side of the first-person view.
#pragma once

// Loads g_game.player's view onto the current (identity) model-view matrix.
void applyCamera();
