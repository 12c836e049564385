// Hearts for the lives left and the blood of the last touch, fading over
// the 1.5 s of game time that the player is spared after it.
#include "render/hud.h"

#include <GL/glew.h>

#include "actors/player.h"
#include "game/game.h"
#include "game/rules/timing.h"
#include "game/screen_layout.h"
#include "render/gl_check.h"
#include "render/render_resources.h"
#include "render/screen_quad.h"
#include "render/texture_registry.h"

namespace {

void setOverlayState()
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_COLOR_MATERIAL);
    glNormal3f(0, 0, 1);
}

// The blood of the last touch covers the whole window, whatever its shape.
// The play step ends the protection; the fade follows the same clock.
void drawBloodQuad(const Game& game, const FrameView& view, const RenderResources& pictures)
{
    const Player& player = *game.player;
    if (player.hit) {
        const float elapsed = static_cast<float>(game.gameTime - player.hitTime);
        glColor4f(1, 1, 1, 1 - elapsed / static_cast<float>(PROTECTION_MILLISECONDS));
        bindTexture(pictures.bloodTexture);
        drawPictureQuad(static_cast<float>(view.width), static_cast<float>(view.height));
    }
}

} // namespace

void drawBlood(const Game& game, const FrameView& view, const RenderResources& pictures)
{
    setOverlayState();
    drawBloodQuad(game, view, pictures);
}

void drawHud(const Game& game, const FrameView& view, const RenderResources& pictures, bool withBlood)
{
    const Player& player = *game.player;

    setOverlayState();
    if (withBlood) {
        drawBloodQuad(game, view, pictures);
    }

    // The hearts over it, always readable: drawn last and past the depth
    // test, so that only their own opaque texels hide the blood (the strip
    // lies at the blood's depth and would otherwise keep it off its whole
    // rectangle). One strip, the heart repeated once per life along s; the
    // mirrored overlay puts x = 0 at the window's right edge. The hearts
    // grow with the pictures' 4:3 area, 32 pixels at 800 x 600.
    glColor4f(1, 1, 1, 1);
    glDisable(GL_DEPTH_TEST);
    bindTexture(pictures.heartTexture);
    const float n = static_cast<float>(player.lives);
    const float side = heartSize(view.width, view.height);
    // clang-format off
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1); glVertex2f(       0,    0);
    glTexCoord2f(n, 1); glVertex2f(side * n,    0);
    glTexCoord2f(n, 0); glVertex2f(side * n, side);
    glTexCoord2f(0, 0); glVertex2f(       0, side);
    glEnd();
    // clang-format on
    glEnable(GL_DEPTH_TEST);
    checkGlErrors(__func__);
}
