// The GL side of the first-person view: the pointer callback that turns the
// player and pulls the pointer back, and the view loaded every frame.
#include <GL/glew.h>
#include <GL/glu.h>
#include <GL/glut.h>

#include "actors/player.h"
#include "core/globals.h"
#include "core/menu.h"

namespace {

PointerWarp installedWarp = nullptr; // null: GLUT's own

void warpPointer(int x, int y)
{
    if (installedWarp != nullptr) {
        installedWarp(x, y);
    } else {
        glutWarpPointer(x, y);
    }
}

} // namespace

void setPointerWarp(PointerWarp warp)
{
    installedWarp = warp;
}

void passiveMotion(int x, int y)
{
    // A paused game leaves the view and the pointer alone.
    if (g_paused && g_menu && !g_menu->shown) {
        return;
    }
    const WindowCentre centre = windowCentre(g_windowWidth, g_windowHeight);
    // The view turns only in play; in a menu the pointer is still recentred.
    if (g_menu && !g_menu->shown && g_player) {
        turnYaw(*g_player, x - centre.x);
        turnPitch(*g_player, y - centre.y);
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

void applyCamera()
{
    if (!g_player) {
        return;
    }
    const CameraView v = cameraView(*g_player);
    gluLookAt(v.eyeX, v.eyeY, v.eyeZ, v.centreX, v.centreY, v.centreZ, v.upX, v.upY, v.upZ);
}
