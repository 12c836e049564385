// The pointer callback of mouse look: it turns the player in play and pulls
// the pointer back to the window centre through the warp the window
// installs; outside play it leaves both alone. No GL here: the GLUT shell hands in glutWarpPointer.
#include "game/pointer_look.h"

#include "actors/player.h"
#include "game/globals.h"
#include "game/menu.h"

namespace {

void warpPointer(int x, int y)
{
    if (g_mouseLook.warp != nullptr) {
        g_mouseLook.warp(x, y);
    }
}

} // namespace

void setPointerWarp(PointerWarp warp)
{
    g_mouseLook.warp = warp;
}

void passiveMotion(int x, int y)
{
    // Outside play the pointer is the player's: no turn, no pull.
    const bool play = g_menu && !g_menu->shown && g_player && !g_mouseLook.still;
    if (!play) {
        return;
    }
    const WindowCentre centre = windowCentre(g_windowWidth, g_windowHeight);
    if (g_mouseLook.resync) {
        g_mouseLook.resync = false;
    } else {
        turnYaw(*g_player, x - centre.x, g_settings.sensitivity);
        turnPitch(*g_player, pitchOffset(y - centre.y, g_settings), g_settings.sensitivity);
    }
    // The warp's own event arrives at the centre and is not warped again.
    if (x != centre.x || y != centre.y) {
        warpPointer(centre.x, centre.y);
    }
}
