// What the game does when its window or its X server goes away under it:
// it ends, with status 0, as when the player closes the window. Freeglut ends
// the game only for a close asked through the window manager; a window that
// another program destroyed, or a server that died, is the game's to notice.
#include "shell/window_loss.h"

#include <GL/glut.h>
#include <GL/glx.h>
// After GLUT's own header: freeglut's error callback.
#include <GL/freeglut_ext.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "game/globals.h"
#include "language/messages.h"
#include "shell/game_sound.h"
#include "shell/shell_state.h"

namespace {

constexpr unsigned int UNMAPPED_CHECK_MILLISECONDS = 1000;

// Xlib's own answer to an X error: it prints the error and ends the process
// with status 1.
XErrorHandler g_defaultErrorHandler = nullptr;

// The game window is the drawable of the one GL context (freeglut makes its
// window current with itself as the drawable); None before it exists.
Window gameWindow()
{
    return glXGetCurrentDrawable();
}

void endWithTheWindow()
{
    if (g_shell.windowLoss.leaving) {
        return;
    }
    g_shell.windowLoss.leaving = true;
    // The renderer's threads may still be drawing the last frame into the
    // window's buffers, and the clean-up at exit (freeglut's, the driver's
    // and its shader compiler's) frees them under the threads. With the
    // window gone there is nothing left to tidy that the system does not
    // take back: the game ends without it, once its sound is closed so
    // that a recording of it is whole.
    glFinish();
    closeGameSound();
    std::fflush(nullptr);
    _exit(0);
}

void endAfterWindowLoss(int)
{
    endWithTheWindow();
}

int onXError(Display* display, XErrorEvent* error)
{
    if (g_shell.windowLoss.leaving) {
        return 0;
    }
    const Window window = gameWindow();
    const bool aboutTheWindow = window != None && error->resourceid == window;
    if (aboutTheWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        // Xlib holds its display lock here, and freeglut's clean-up at exit
        // needs it: the game ends from a GLUT timer, which freeglut runs
        // after the events it is reading and before it draws again.
        if (!g_shell.windowLoss.windowGone) {
            g_shell.windowLoss.windowGone = true;
            glutTimerFunc(0, endAfterWindowLoss, 0);
        }
        return 0;
    }
    // A property of a window that no longer exists: there is nothing to read,
    // and the caller reads nothing.
    if (error->request_code == X_GetProperty && error->error_code == BadWindow) {
        return 0;
    }
    return g_defaultErrorHandler(display, error);
}

int onXConnectionLost(Display*)
{
    if (g_shell.windowLoss.leaving) {
        // Freeglut's clean-up at exit found the connection gone too.
        _exit(0);
    }
    g_shell.windowLoss.leaving = true;
    std::fputs(tr("connexion au serveur X perdue, fin du jeu\n"), stderr);
    std::exit(0);
}

void onGlutError(const char* format, va_list arguments)
{
    char message[512];
    std::vsnprintf(message, sizeof message, format, arguments);
    // Freeglut looks for a window manager through the window the root window
    // names; a manager killed without clean-up leaves the name of a window
    // that is gone. Its property reads as absent and start-up goes on.
    if (std::strstr(message, "fghGetWindowProperty") != nullptr) {
        std::fputs(tr("propriété de fenêtre illisible (gestionnaire de fenêtres disparu ?), ignorée\n"),
                   stderr);
        return;
    }
    // Anything else stays what freeglut makes of it: the end of the game.
    std::fprintf(stderr, "freeglut: %s\n", message);
    std::exit(1);
}

void checkUnmappedWindow(int)
{
    g_shell.windowLoss.checkPending = false;
    if (!g_shell.windowLoss.unmapped) {
        return;
    }
    endIfWindowGone();
    g_shell.windowLoss.checkPending = true;
    glutTimerFunc(UNMAPPED_CHECK_MILLISECONDS, checkUnmappedWindow, 0);
}

} // namespace

void answerWindowErrors()
{
    // Xlib's handlers are the process's, whatever connection freeglut opens.
    g_defaultErrorHandler = XSetErrorHandler(onXError);
    XSetIOErrorHandler(onXConnectionLost);
    glutInitErrorFunc(onGlutError);
    // A request written to a server that has just died would end the game
    // by SIGPIPE before Xlib could tell the loss: the write fails instead,
    // and the loss is answered as above.
    std::signal(SIGPIPE, SIG_IGN);
}

void endIfWindowGone()
{
    Display* display = glXGetCurrentDisplay();
    const Window window = gameWindow();
    if (display == nullptr || window == None) {
        return;
    }
    // A round trip: the server refuses a window that is gone with BadWindow.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || g_shell.windowLoss.windowGone) {
        endWithTheWindow();
    }
}

void watchUnmappedWindow(bool unmapped)
{
    g_shell.windowLoss.unmapped = unmapped;
    if (unmapped && !g_shell.windowLoss.checkPending) {
        g_shell.windowLoss.checkPending = true;
        glutTimerFunc(UNMAPPED_CHECK_MILLISECONDS, checkUnmappedWindow, 0);
    }
}
