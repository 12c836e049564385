// The shapes of the map's two markers, in maze units, computed without GL:
// the player is an arrowhead pointing the way they face, the monster a
// cross, so that the two differ by shape as well as by colour (a player who
// confuses green and red still tells them apart).
#pragma once

#include "math/vector3f.h"

struct MapPoint {
    float x, y;
};

// The player's arrowhead: the tip ahead along the look direction's
// horizontal part, two barbs behind it on either side, and the notch
// between the barbs; drawn as the triangles (tip, left, notch) and (tip,
// notch, right). Around the stored position's world point (x + 0.5,
// y + 0.5); a direction straight up or down points along +x.
struct PlayerArrow {
    MapPoint tip, left, notch, right;
};
PlayerArrow playerArrow(Vector3f position, Vector3f direction);

// The monster's cross: two diagonals, as pairs of line ends, around the
// stored position's world point.
struct MonsterCross {
    MapPoint a0, a1, b0, b1;
};
MonsterCross monsterCross(Vector3f position);

// Sizes in maze units.
constexpr float MAP_ARROW_AHEAD = 0.32f;  // centre to tip
constexpr float MAP_ARROW_BEHIND = 0.22f; // centre to the barbs' line
constexpr float MAP_ARROW_HALF_WIDTH = 0.22f;
constexpr float MAP_ARROW_NOTCH = 0.08f; // centre to the notch, behind
