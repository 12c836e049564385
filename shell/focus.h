// The keyboard focus: play pauses when another window takes it (a message
// box, a chat window), as it does when the game's window is hidden. GLUT
// does not report focus, so the X server is asked, through the connection
// GLX already holds, once every step of play.
#pragma once

#include "game/focus_rule.h"

// From now on a step of play first asks X where the focus is, and pauses
// when it is elsewhere; main turns it on, so that tests driving the steps
// themselves are not paused by the focus of whatever desktop they run on.
void watchKeyboardFocus();
// True when focus is watched and another window holds it now.
bool keyboardFocusLost();
