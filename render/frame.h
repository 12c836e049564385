// Drawing one frame: a menu picture or the lit maze with its overlay, in the
// back buffer; shell/display shows it.
#pragma once

// The frame's drawing, from the clear to the last overlay, in the back
// buffer; play draws the scene, else the menu. Returns what the scene took
// to draw, finished, when the scale follows it (else 0).
double drawFrame(bool play);
// One play frame of the game in place, drawn in the back buffer and never
// shown: the driver builds what play draws with before play begins. Nothing
// without a game.
void drawUnseenPlayFrame();
