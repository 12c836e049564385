// The whole-screen picture quad.
#include "core/screen_quad.h"

#include <GL/glew.h>

void drawScreenQuad()
{
    glBegin(GL_QUADS);
    // clang-format off
    glTexCoord2f(0, 1); glVertex2f(  0,   0);
    glTexCoord2f(1, 1); glVertex2f(800,   0);
    glTexCoord2f(1, 0); glVertex2f(800, 600);
    glTexCoord2f(0, 0); glVertex2f(  0, 600);
    // clang-format on
    glEnd();
}
