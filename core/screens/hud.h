// The head-up display: the hearts of the lives left and the fading blood of
// the last touch.
#pragma once

// Draws g_player's hearts and, while the player is spared after a touch,
// the blood fading on the game clock, in the overlay projection. It changes
// nothing of the game: the play step ends the protection.
void drawHud();
