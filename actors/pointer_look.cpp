// The pointer callback of mouse look: it turns the player in play and pulls
// the pointer back to the window centre through the warp the window
// installs. No GL here: the GLUT shell hands in glutWarpPointer.
#include "actors/player.h"

#include "core/globals.h"
#include "core/screens/menu.h"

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
    // A paused game leaves the view and the pointer alone.
    if (g_mouseLook.still && g_menu && !g_menu->shown) {
        return;
    }
    const WindowCentre centre = windowCentre(g_windowWidth, g_windowHeight);
    // The view turns only in play; in a menu the pointer is still recentred.
    if (g_menu && !g_menu->shown && g_player) {
        turnYaw(*g_player, x - centre.x, g_settings.sensitivity);
        turnPitch(*g_player, pitchOffset(y - centre.y, g_settings), g_settings.sensitivity);
    }
    // The warp's own event arrives at the centre and is not warped again.
    if (x != centre.x || y != centre.y) {
        warpPointer(centre.x, centre.y);
    }
}

void recentrePointer()
{
    const WindowCentre centre = windowCentre(g_windowWidth, g_windowHeight);
    warpPointer(centre.x, centre.y);
}
