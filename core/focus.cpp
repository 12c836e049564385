// Asking the X server where the keyboard focus is.
#include "core/focus.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

bool g_focusWatched = false;

} // namespace

void watchKeyboardFocus()
{
    g_focusWatched = true;
}

bool keyboardFocusLost()
{
    if (!g_focusWatched) {
        return false;
    }
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    // Without a current GLX context there is no connection to ask and no window to compare, so the
    // focus counts as kept.
    if (display == nullptr || window == 0) {
        return false;
    }
    Window focus = 0;
    // XGetInputFocus must be given somewhere to write this; the answer rests on focus alone.
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    return focusIsElsewhere(focus, window);
}
