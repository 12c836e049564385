// The map markers' corners.
#include "maze/map_markers.h"

#include <cmath>

#include "maze/map_segments.h"
#include "maze/world_point.h"

// Only the horizontal part of the direction counts, scaled to unit length, so looking up or down
// never shrinks the arrow.
PlayerArrow playerArrow(Vector3f position, Vector3f direction)
{
    const float cx = worldCoordinate(position.x), cy = worldCoordinate(position.y);
    float dx = direction.x, dy = direction.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length also takes the fallback instead of reaching the
    // division.
    if (!(length > 1e-6f)) {
        dx = 1.0f;
        dy = 0.0f;
    } else {
        dx /= length;
        dy /= length;
    }
    // The right-hand side of the way faced, seen from above (z up).
    const float rx = dy, ry = -dx;
    // Stored (1, 1) facing +x: centre (1.5, 1.5), tip (1.82, 1.5), left (1.28, 1.72), notch (1.42,
    // 1.5), right (1.28, 1.28).
    PlayerArrow a;
    a.tip = {cx + dx * MAP_ARROW_AHEAD, cy + dy * MAP_ARROW_AHEAD};
    a.left = {cx - dx * MAP_ARROW_BEHIND - rx * MAP_ARROW_HALF_WIDTH,
              cy - dy * MAP_ARROW_BEHIND - ry * MAP_ARROW_HALF_WIDTH};
    a.notch = {cx - dx * MAP_ARROW_NOTCH, cy - dy * MAP_ARROW_NOTCH};
    a.right = {cx - dx * MAP_ARROW_BEHIND + rx * MAP_ARROW_HALF_WIDTH,
               cy - dy * MAP_ARROW_BEHIND + ry * MAP_ARROW_HALF_WIDTH};
    return a;
}

MonsterCross monsterCross(Vector3f position)
{
    const float x = worldCoordinate(position.x), y = worldCoordinate(position.y);
    const float h = MAP_MARKER_HALF_SIZE;
    // Ends pair up as a0-a1 and b0-b1; swapping a1 with b0 would draw two parallel sides, not a
    // cross.
    return MonsterCross{{x - h, y - h}, {x + h, y + h}, {x + h, y - h}, {x - h, y + h}};
}
