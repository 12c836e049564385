// Debug and test builds: GL errors found at the end of a draw function go to
// the installed report, or to standard error; never does the game stop.
#include "render/gl_check.h"

#include <GL/glew.h>

#include <cstdio>

#include "game/globals.h"

#include "language/messages.h"

#ifdef MIREVAULT_GL_CHECKS
void checkGlErrors(const char* where)
{
    // GL keeps one flag per kind of error: a handful of reads clear them all.
    for (int i = 0; i < 8; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            return;
        }
        if (g_glErrorReport != nullptr) {
            g_glErrorReport(error, where);
        } else {
            std::fprintf(stderr, tr("erreur GL 0x%04x après %s\n"), static_cast<unsigned>(error), where);
        }
    }
}
#endif
