// Asking the X server where the keyboard focus is.
#include "shell/focus.h"
#include "game/globals.h"
#include "shell/shell_state.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// Window managers nest a client two or three deep; this is far past any.
constexpr std::size_t MAX_DEPTH = 64;

// The windows holding the game's, from its parent up to the root: asked
// only when the focus is on some other window, a few round trips.
std::vector<unsigned long> ancestorsOf(Display* display, Window window)
{
    std::vector<unsigned long> ancestors;
    for (Window at = window; ancestors.size() < MAX_DEPTH;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, at, &root, &parent, &children, &count) == 0) {
            break;
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == 0) {
            break;
        }
        ancestors.push_back(parent);
        if (parent == root) {
            break;
        }
        at = parent;
    }
    return ancestors;
}

} // namespace

void watchKeyboardFocus()
{
    g_shell.focusWatched = true;
}

bool keyboardFocusLost()
{
    if (!g_shell.focusWatched) {
        return false;
    }
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) {
        return false;
    }
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (!focusIsElsewhere(focus, window)) {
        return false;
    }
    return focusIsElsewhere(focus, window, ancestorsOf(display, window));
}
