// The player of one game: position, lives and hit state, look direction, and
// the first-person view driven by the mouse.
#pragma once

#include <cstdint>
#include <vector>

#include "math/vector3f.h"
#include "maze/maze_grid.h"

struct Player {
    MazeGrid* maze = nullptr; // not owned: the game's maze, asked by movement
    Vector3f position;        // cell-centred (maze/world_point.h); z stays 0
    std::int32_t lives = 5;
    bool hit = false;                     // touched, and still spared (the blood overlay is showing)
    std::int32_t hitTime = 0;             // in msec of game time (gameMilliseconds)
    Vector3f direction{1.0f, 0.0f, 0.0f}; // look direction

    Player() = default;
    // Stands in the maze at stored (x, y) looking along +x, with 5 lives.
    Player(float x, float y, MazeGrid* maze);
};

// The gluLookAt arguments of a player's view.
struct CameraView {
    double eyeX, eyeY, eyeZ;
    double centreX, centreY, centreZ;
    double upX, upY, upZ;
};

// The middle of the window, in pixels from its top left corner.
struct WindowCentre {
    int x, y;
};

// Turns the view about the world up axis, 0.1 degree per pixel right of
// centre times the sensitivity.
void turnYaw(Player& player, int offset, float sensitivity = 1.0f);
// Tilts the view about its horizontal right axis, 0.1 degree per pixel below
// centre times the sensitivity; a step that would bring the view within
// about 2.9 degrees of the vertical is refused.
void turnPitch(Player& player, int offset, float sensitivity = 1.0f);
// The look-at of the player's view: the eye at the stored position's world
// point, eye height 0.6, looking along the direction, z up.
CameraView cameraView(const Player& player);
// Where the pointer is pulled back to: the middle of a window of that size in
// pixels (halves truncated).
WindowCentre windowCentre(int width, int height);

// One motion of the pointer in play: how far from the window's centre it
// came, in pixels (right and down positive).
struct LookTurn {
    int dx = 0;
    int dy = 0;
};

// How the pointer is moved: the GLUT shell installs glutWarpPointer, tests
// one of their own (game/pointer_look.h); with none (null) the pointer is
// left where it is.
using PointerWarp = void (*)(int x, int y);

// What the pointer does to the view, as the game sets it (g_mouseLook).
struct MouseLook {
    PointerWarp warp = nullptr; // null: the pointer stays where it is
    // The next event in play says where the pointer is, not how far it
    // moved: set when play begins or resumes and after a resize, a move or
    // a switch to or from full screen; cleared by that event.
    bool resync = false;
    // The motions in play the next step turns the player by, in order.
    std::vector<LookTurn> pending;
};
