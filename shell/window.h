// The game window: GLUT set-up, fixed GL state and the reshape callback.
#pragma once

#include "shell/shell_state.h"

// The GLUT display mode of the game window: double-buffered colour, with no
// depth or stencil. The play scene gets its depth from its own offscreen
// target (render/scene_target.h); nothing drawn in the window tests depth.
unsigned int gameWindowDisplayMode();
// Opens the window and sets the GL state that never changes afterwards.
void openGameWindow(int* argc, char** argv);
// The GL state that holds for the whole run: depth test, normalised normals,
// counter-clockwise front faces, colour tracking on, no culling.
void setFixedGlState();
// Sets GL's light model: local viewer and a dim grey ambient.
void setLightModel();
// Initialises GLEW, reporting a failure on standard error.
void initGlew();
// GLUT reshape callback: viewport, projection and the stored window size; the
// next pointer event only sets mouse look's reference, so that the view does
// not jump by the distance between the pointer and the new centre. A still
// screen is drawn again at its new size.
void reshape(int width, int height);
// GLUT position callback: the next pointer event only sets mouse look's
// reference, as after a resize.
void windowMoved(int x, int y);
// The pointer belongs to play: hidden and held at the window centre by mouse
// look, which takes its next event as the reference only. Called whenever
// play begins or resumes.
void pointerToPlay();
// The pointer belongs to the player: shown, and never moved by the game.
// Called whenever a menu, the pause or the settings panel takes the window.
void pointerToPlayer();
// Switches to full screen, or back to the window at the size and place it had
// before (a window manager may not restore them by itself); mouse look takes
// the next pointer event as its reference only.
void toggleFullScreen();
// GLUT special-key callback: F11 toggles full screen. Special keys never
// reach the character key tables.
void specialKeyDown(int key, int x, int y);
