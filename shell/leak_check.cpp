// The end-of-game leak check of sanitizer builds.
#include "shell/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)

#include <GL/glut.h>
// After GLUT's own header: freeglut's close callback.
#include <GL/freeglut_ext.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>

namespace {

void checkLeaksNow()
{
    // Once only: LeakSanitizer's own check at the very end then stays quiet.
    // A leak found ends the process with the sanitizer's status.
    __lsan_do_leak_check();
}

} // namespace

void checkLeaksAtTheEnd()
{
    // freeglut's clean-up was registered with atexit by glutInit: this one,
    // registered later, runs before it.
    std::atexit(checkLeaksNow);
    glutCloseFunc(checkLeaksNow);
}

#else

void checkLeaksAtTheEnd() {}

#endif
