// The player of one game: position, lives and hit state, look direction, and
// the first-person view driven by the mouse.
#pragma once

#include <cstdint>

#include "math/vector3f.h"
#include "maze/maze_grid.h"

struct Player {
    MazeGrid* maze = nullptr; // not owned: the game's maze, asked by movement
    Vector3f position;        // cell-centred: world point is (x + 0.5, y + 0.5); z stays 0
    std::int32_t lives = 5;
    std::int32_t heartTexture = -1;
    bool hit = false; // touched, and the blood overlay is still showing
    std::int32_t bloodTexture = -1;
    std::int32_t hitTime = 0;             // in msec of GLUT elapsed time
    Vector3f direction{1.0f, 0.0f, 0.0f}; // look direction

    Player() = default;
    // Stands in g_maze at stored (x, y) looking along +x; loads the heart and
    // blood images.
    Player(float x, float y);
};

// The gluLookAt arguments of a player's view.
struct CameraView {
    double eyeX, eyeY, eyeZ;
    double centreX, centreY, centreZ;
    double upX, upY, upZ;
};

// Turns the view about the world up axis, 0.1 degree per pixel right of centre.
void turnYaw(Player& player, int offset);
// Tilts the view about its horizontal right axis, 0.1 degree per pixel below
// centre; a step that would bring the view near vertical is refused.
void turnPitch(Player& player, int offset);
CameraView cameraView(const Player& player);

// GLUT passive-motion callback: turns g_player in play and pulls the pointer
// back to the window centre.
void passiveMotion(int x, int y);
// Loads g_player's view onto the current (identity) model-view matrix.
void applyCamera();
