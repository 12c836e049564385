// The paused frame: a translucent black sheet over the play frame and the
// panel picture in its middle.
#include "render/pause_screen.h"

#include <GL/glew.h>

#include "game/menu.h"
#include "game/pause_layout.h"
#include "render/gl_check.h"
#include "render/menu_pictures.h"
#include "render/projections.h"
#include "render/screen_quad.h"
#include "render/texture_registry.h"

void drawPauseScreen(MenuPictureSet& pictures, int windowWidth, int windowHeight)
{
    const ScreenRect panel = pausePanelRect(windowWidth, windowHeight);

    // Window pixels from the bottom left, over everything already drawn.
    applyWindowPixels(windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The sheet: untextured black, the frame showing through.
    glDisable(GL_TEXTURE_2D);
    glColor4f(0, 0, 0, PAUSE_SHADE);
    const float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
    // clang-format off
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(w, 0);
    glVertex2f(w, h);
    glVertex2f(0, h);
    glEnd();
    // clang-format on

    // The panel, upright: the picture's top row (t = 1) at the top. Without
    // its picture (the load failure has named the file) there is no panel,
    // only the darkened frame: a plain box would read as a fault.
    glEnable(GL_TEXTURE_2D);
    const std::int32_t picture = menuPicture(pictures, PICTURE_PAUSE, windowWidth, windowHeight);
    if (textureLoaded(picture)) {
        bindTexture(picture);
        glColor4f(1, 1, 1, 1);
        drawPanelQuad(panel);
    }

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    checkGlErrors(__func__);
}
