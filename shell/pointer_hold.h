// The pointer held inside the game window while the player plays: mouse look
// pulls it back to the middle after every motion, but a motion fast enough
// would leave the window first, and mouse look would be dead until the
// pointer came back. Outside play (menus, pause, another window with the
// keys) it is the player's again.
#pragma once

// From now on play holds the pointer; main turns it on, so that tests
// driving the steps themselves leave the pointer of their shared X server
// alone.
void holdPointerInPlay();
// Keeps the pointer inside the game window from now on (once turned on). Called by every step
// of play: cheap once held, and tried again while the server refuses (the
// window not yet shown, another program holding the pointer).
void holdPointerInWindow();
// Lets the pointer go where the player likes; nothing when it is not held.
void releasePointer();
