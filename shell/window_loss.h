// The end of the game when its window or its X server goes away under it,
// and the X and freeglut errors the game answers itself instead of dying.
#pragma once

// Installs the game's answers to X and freeglut errors; call before glutInit.
// From then on a request about the game window that the server refuses
// because the window is gone ends the game with status 0, as closing the
// window does, and so does a lost connection to the server (found by a read
// or by a write: SIGPIPE is ignored). A property that
// cannot be read (a window manager killed before it could take back its
// check window) reads as no property, and start-up goes on without it.
void answerWindowErrors();

// Asks the server whether the game window still exists; a window destroyed
// by another program ends the game here. Called when the window is hidden:
// a window destroyed while shown is first unmapped by the server.
void endIfWindowGone();

// While the window is unmapped no event announces that it was destroyed:
// freeglut drops that one. The game then asks the server once a second.
void watchUnmappedWindow(bool unmapped);
