// Swap interval and refresh rate through GLEW's GLX entry points.
#include "shell/swap_interval.h"

#include <GL/glew.h>
#include <GL/glxew.h>

bool requestSwapInterval()
{
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0) {
        return false;
    }
    // Mesa's drivers all have their own extension and answer it with an
    // error where they cannot honour it; their software path under a plain X
    // server crashes in the EXT entry point and sends a bad context to the
    // server through the SGI one. So the others are only tried where Mesa's
    // is absent (the proprietary drivers).
    if (GLXEW_MESA_swap_control) {
        return glXSwapIntervalMESA(1) == 0;
    }
    if (GLXEW_EXT_swap_control) {
        glXSwapIntervalEXT(display, drawable, 1);
        return true;
    }
    if (GLXEW_SGI_swap_control) {
        return glXSwapIntervalSGI(1) == 0;
    }
    return false;
}

double displayRefreshHz()
{
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0 || !GLXEW_OML_sync_control) {
        return 0.0;
    }
    // Mesa answers the rate through the XFree86-VidMode extension, and Xlib
    // prints a line of its own on a server without it (Xvfb, some nested
    // and remote servers): the rate is asked only where the server has it.
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "XFree86-VidModeExtension", &opcode, &event, &error)) {
        return 0.0;
    }
    int32_t numerator = 0, denominator = 0;
    if (!glXGetMscRateOML(display, drawable, &numerator, &denominator) || denominator <= 0) {
        return 0.0;
    }
    return static_cast<double>(numerator) / denominator;
}
