// Drawing one frame: the frame-rate title, then a menu picture or the lit
// maze with its overlay.
#pragma once

// GLUT display callback.
void display();
// Starts the frame-rate count afresh, for a game waking from sleep: the
// first figure then counts only frames drawn awake.
void restartFrameRateCount();
