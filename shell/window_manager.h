// Whether a window manager makes the game's window full screen, or freeglut
// does it itself by resizing the window: freeglut asks the same question of
// the root window once, when it starts.
#pragma once

// True when a window manager that follows the EWMH is running and takes
// _NET_WM_STATE_FULLSCREEN. Needs the GL context current.
bool windowManagerTakesFullScreen();
