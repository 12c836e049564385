// The lengths of time the rules go by, in msec of game time.
#pragma once

// However long the machine stalled (a dragged window, a busy machine), one
// step of play covers at most this much game time.
constexpr int MAX_STEP_MILLISECONDS = 250;
// After a touch the player is spared for more than this long, in game time
// (a stall of the process must not turn into a second touch), and for as
// long as the map view stays open; the blood of the touch fades out over
// the same time.
constexpr int PROTECTION_MILLISECONDS = 1500;
