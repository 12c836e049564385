// The keyboard focus: play pauses when another window takes it (a message
// box, a chat window), as it does when the game's window is hidden. GLUT
// does not report focus, so the X server is asked, through the connection
// GLX already holds, once every step of play.
#pragma once

#include <vector>

// X's focus values that are no window: keys go nowhere (None), or to
// whichever window is under the pointer (PointerRoot, the default of a
// server without a window manager).
constexpr unsigned long FOCUS_NONE = 0;
constexpr unsigned long FOCUS_POINTER_ROOT = 1;

// True when the keys go to another window than the game's, or nowhere. The
// focus on a window that holds the game's (the root window of a bare X
// server once a focused window has closed, a window manager's frame) sends
// the keys to the game under the pointer, which play keeps in its window:
// gameAncestors are the game window's parent, its parent's, up to the root.
bool focusIsElsewhere(unsigned long focus, unsigned long gameWindow,
                      const std::vector<unsigned long>& gameAncestors = {});
// From now on a step of play first asks X where the focus is, and pauses
// when it is elsewhere; main turns it on, so that tests driving the steps
// themselves are not paused by the focus of whatever desktop they run on.
void watchKeyboardFocus();
// True when focus is watched and another window holds it now.
bool keyboardFocusLost();
