// Drawing one frame: the frame-rate title, then a menu picture or the lit
// maze with its overlay.
#pragma once

// GLUT display callback.
void display();
// One play frame of the game in place, drawn in the back buffer and never
// shown: the driver builds what play draws with before play begins. Nothing
// without a game.
void drawUnseenPlayFrame();
