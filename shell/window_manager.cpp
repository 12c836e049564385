// The EWMH check freeglut makes at start-up, asked of the root window.
#include "shell/window_manager.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {

// The values of a property of type `type` on `window`, empty if it has none
// (or the window is gone: the game's X error handler lets that read fail).
std::vector<unsigned long> propertyValues(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success &&
        actualType == type && format == 32 && data != nullptr) {
        const unsigned long* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

} // namespace

bool windowManagerTakesFullScreen()
{
    Display* display = glXGetCurrentDisplay();
    if (display == nullptr) {
        return false;
    }
    const Window root = DefaultRootWindow(display);
    // A running EWMH window manager names a child window of its own on the
    // root window, and that window names itself.
    const std::vector<unsigned long> check =
        propertyValues(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1 ||
        propertyValues(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check) {
        return false;
    }
    const std::vector<unsigned long> supported = propertyValues(display, root, "_NET_SUPPORTED", XA_ATOM);
    const auto offers = [&](const char* name) {
        const unsigned long atom = XInternAtom(display, name, False);
        for (const unsigned long a : supported) {
            if (a == atom) {
                return true;
            }
        }
        return false;
    };
    return offers("_NET_WM_STATE") && offers("_NET_WM_STATE_FULLSCREEN");
}
