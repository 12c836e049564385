// The pointer callback of mouse look: in play it records how far the pointer
// came for the next step, which turns the player, and pulls the pointer back
// to the window centre through the warp the window installs; outside play it
// leaves both alone. No GL here: the GLUT shell hands in glutWarpPointer.
#include "game/pointer_look.h"

#include "actors/player.h"
#include "game/game.h"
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
    const bool play = g_game.menu && !g_game.menu->shown && g_game.player && !g_game.paused;
    if (!play) {
        return;
    }
    const WindowCentre centre = windowCentre(g_windowWidth, g_windowHeight);
    if (g_mouseLook.resync) {
        g_mouseLook.resync = false;
    } else {
        // The view turns in the next step, by the settings then in force.
        g_mouseLook.pending.push_back(LookTurn{x - centre.x, y - centre.y});
    }
    // The warp's own event arrives at the centre and is not warped again.
    if (x != centre.x || y != centre.y) {
        warpPointer(centre.x, centre.y);
    }
}

std::vector<LookTurn> takeLookTurns()
{
    std::vector<LookTurn> turns;
    turns.swap(g_mouseLook.pending);
    return turns;
}
