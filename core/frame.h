// Drawing one frame: the frame-rate title, then a menu picture or the lit
// maze with its overlay.
#pragma once

// GLUT display callback.
void display();
