// The head-up display: the hearts of the lives left and the fading blood of
// the last touch.
#pragma once

// Draws g_player's hearts and blood in the overlay projection; clears the
// player's hit once the blood has faded.
void drawHud();
