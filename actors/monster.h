// The monster of one game: steering from cell centre to cell centre, and its
// model drawn facing its heading.
#pragma once

#include <cstdint>

#include "math/vector3f.h"
#include "model/obj_box.h"

struct Monster {
    Vector3f position; // cell-centred, as the player's; z is 0
    Vector3f heading;  // unit facing direction in the ground plane
    Vector3f target;   // stored position of the next cell to reach
    // A sphere round the drawn model: its centre above the monster's feet
    // and its radius, in maze units; the frame skips a monster outside the view.
    float boundsHeight = 0.0f;
    float boundsRadius = 0.0f;
    // The model's box as it is drawn, shrunk, about the monster's feet and
    // before it turns to its heading; all zero until a model is loaded.
    ObjBox drawnBox;

    Monster() = default;
    // At that position, its bounds from the box of the model it is drawn
    // with (as loaded, before the shrink); faces -x with its first target at
    // (10, 2).
    Monster(const Vector3f& position, const ObjBox& modelBox);
};

// The one-unit model is drawn shrunk by this, to leave room in a cell.
constexpr float MONSTER_MODEL_SCALE = 0.8f;

void setMonsterTarget(Monster& monster, const Vector3f& target);
// One game step of dt seconds: turns on the spot, or walks; true in the step
// in which the monster arrives at its target.
bool updateMonster(Monster& monster, float dt);
// Degrees about z that turn the model's front (0, -1, 0) onto heading.
float monsterFacingDegrees(const Vector3f& heading);
// The centre of the monster's bounding sphere, in world coordinates.
Vector3f monsterBoundsCentre(const Monster& monster);
// True while the eye stands inside the box of the drawn model, turned to
// its heading: after a touch, when the monster walks onto the player's cell.
bool eyeInsideMonster(const Monster& monster, const Vector3f& eye);
