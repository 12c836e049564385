// The GL side of the first-person view.
#pragma once

// Loads g_player's view onto the current (identity) model-view matrix.
void applyCamera();
