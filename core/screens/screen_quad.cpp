// The whole-screen picture quad.
#include "core/screens/screen_quad.h"

#include <GL/glew.h>

#include "core/screens/screen_layout.h"
#include "resources/gl_check.h"

void drawPictureQuad(float width, float height)
{
    const float w = width, h = height;
    // The t coordinate falls from 1 to 0 as y rises from 0 to h, so the texture's t = 0 edge lands
    // on y = h.
    glBegin(GL_QUADS);
    // clang-format off
    glTexCoord2f(0, 1); glVertex2f(0, 0);
    glTexCoord2f(1, 1); glVertex2f(w, 0);
    glTexCoord2f(1, 0); glVertex2f(w, h);
    glTexCoord2f(0, 0); glVertex2f(0, h);
    // clang-format on
    glEnd();
    // Follows glEnd, since GL allows no error query inside a glBegin/glEnd pair.
    checkGlErrors(__func__);
}

void drawScreenQuad()
{
    drawPictureQuad(DESIGN_WIDTH, DESIGN_HEIGHT);
}
