// Holding the pointer in the game window through an X pointer grab confined
// to the window, on the connection GLX already holds.
#include "shell/pointer_hold.h"
#include "game/globals.h"
#include "shell/shell_state.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

void holdPointerInPlay()
{
    g_shell.holdPointerInPlay = true;
}

void holdPointerInWindow()
{
    if (!g_shell.holdPointerInPlay || g_shell.pointerHeld) {
        return;
    }
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) {
        return;
    }
    // The game's own windows keep their events (owner_events): freeglut sees
    // motion as before, only the pointer cannot leave.
    const unsigned int events = PointerMotionMask | ButtonPressMask | ButtonReleaseMask;
    g_shell.pointerHeld = XGrabPointer(display, window, True, events, GrabModeAsync, GrabModeAsync, window,
                                       None, CurrentTime) == GrabSuccess;
}

void releasePointer()
{
    if (!g_shell.pointerHeld) {
        return;
    }
    g_shell.pointerHeld = false;
    Display* display = glXGetCurrentDisplay();
    if (display != nullptr) {
        XUngrabPointer(display, CurrentTime);
        XFlush(display);
    }
}
