// The leak check of sanitizer builds, run while the GL driver is still
// loaded: once freeglut has closed the display the driver is unloaded, and
// the leak report can no longer tell its records from the game's.
#pragma once

// Runs the leak check at the end of the game, before freeglut's clean-up:
// from GLUT's close callback (a close through the window manager, which
// cleans up before it exits) and from exit. Call after glutCreateWindow.
// Does nothing in a build without LeakSanitizer.
void checkLeaksAtTheEnd();
