// The display's side of pacing: swap interval 1 through GLX where the driver
// has it, and the display's refresh rate where GLX tells it.
#pragma once

// Asks the driver to hold each swap to the display's next refresh; true when
// a swap-control extension took the request (whether the driver honours it
// is learnt by timing the swaps of play).
bool requestSwapInterval();
// The refresh rate of the display under the game window in Hz, or 0 when the
// driver does not tell it.
double displayRefreshHz();
