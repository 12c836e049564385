// The whole-screen picture quad.
#include "render/screen_quad.h"

#include <GL/glew.h>

#include "game/screen_layout.h"
#include "render/gl_check.h"

// Emits one textured quad in immediate mode with the caller's bound texture, colour and matrices;
// drawPictureQuad puts t = 1 at y = 0, while drawTextureRect puts t = 0 at its first y, so
// swapping them flips the picture.
void drawPictureQuad(float width, float height)
{
    const float w = width, h = height;
    glBegin(GL_QUADS);
    // clang-format off
    glTexCoord2f(0, 1); glVertex2f(0, 0);
    glTexCoord2f(1, 1); glVertex2f(w, 0);
    glTexCoord2f(1, 0); glVertex2f(w, h);
    glTexCoord2f(0, 0); glVertex2f(0, h);
    // clang-format on
    glEnd();
    checkGlErrors(__func__);
}

void drawScreenQuad()
{
    drawPictureQuad(DESIGN_WIDTH, DESIGN_HEIGHT);
}

void drawTextureRect(float x0, float y0, float x1, float y1)
{
    glBegin(GL_QUADS);
    // clang-format off
    glTexCoord2f(0, 0); glVertex2f(x0, y0);
    glTexCoord2f(1, 0); glVertex2f(x1, y0);
    glTexCoord2f(1, 1); glVertex2f(x1, y1);
    glTexCoord2f(0, 1); glVertex2f(x0, y1);
    // clang-format on
    glEnd();
    // GL permits no error query between glBegin and glEnd, so the check waits until the quad is
    // closed.
    checkGlErrors(__func__);
}

void drawPanelQuad(const ScreenRect& panel)
{
    const float x0 = static_cast<float>(panel.x), y0 = static_cast<float>(panel.y);
    // The far corner is an edge, not the last pixel: x 100 with width 300 ends at 400.
    drawTextureRect(x0, y0, x0 + panel.width, y0 + panel.height);
}
