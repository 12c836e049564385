// Holding the pointer in the game window through an X pointer grab confined
// to the window, on the connection GLX already holds.
#include "shell/pointer_hold.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

bool g_holdInPlay = false;
bool g_pointerHeld = false;

} // namespace

void holdPointerInPlay()
{
    g_holdInPlay = true;
}

void holdPointerInWindow()
{
    if (!g_holdInPlay || g_pointerHeld) {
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
    g_pointerHeld = XGrabPointer(display, window, True, events, GrabModeAsync, GrabModeAsync, window, None,
                                 CurrentTime) == GrabSuccess;
}

void releasePointer()
{
    if (!g_pointerHeld) {
        return;
    }
    g_pointerHeld = false;
    Display* display = glXGetCurrentDisplay();
    if (display != nullptr) {
        XUngrabPointer(display, CurrentTime);
        XFlush(display);
    }
}
