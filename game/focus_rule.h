// Whose the keyboard focus is, decided from X's focus value and the game
// window's place in the tree of windows; shell/focus asks X for them.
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
