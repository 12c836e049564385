// Hearts for the lives left and the blood of the last touch, fading over
// the 1.5 s of game time that the player is spared after it.
#include "core/hud.h"

#include <GL/glew.h>

#include "actors/player.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/screen_quad.h"
#include "resources/texture_registry.h"

namespace {
constexpr float HEART_SIZE = 32.0f;      // overlay pixels
constexpr float FADE_DURATION = 1500.0f; // in msec
} // namespace

void drawHud()
{
    Player& player = *g_player;

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_COLOR_MATERIAL);
    glNormal3f(0, 0, 1);
    glColor4f(1, 1, 1, 1);

    // One strip, the heart repeated once per life along s; the mirrored
    // overlay puts x = 0 at the window's right edge.
    bindTexture(player.heartTexture);
    const float n = static_cast<float>(player.lives);
    // clang-format off
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1); glVertex2f(             0,          0);
    glTexCoord2f(n, 1); glVertex2f(HEART_SIZE * n,          0);
    glTexCoord2f(n, 0); glVertex2f(HEART_SIZE * n, HEART_SIZE);
    glTexCoord2f(0, 0); glVertex2f(             0, HEART_SIZE);
    glEnd();
    // clang-format on

    if (!player.hit) {
        return;
    }
    // The play step ends the protection; the fade follows the same clock.
    const float elapsed = static_cast<float>(gameMilliseconds() - player.hitTime);
    glColor4f(1, 1, 1, 1 - elapsed / FADE_DURATION);
    bindTexture(player.bloodTexture);
    drawScreenQuad();
}
