// Where the monster's drawn model stands: the bounds a new monster takes
// from its model, and whether the player's eye is inside it, where the frame
// would see its inside rather than the monster.
#include <algorithm>
#include <cmath>

#include "actors/monster.h"
#include "maze/world_point.h"

namespace {

constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;

} // namespace

Monster::Monster(const Vector3f& start, const ObjBox& box) : position(start)
{
    // The model turns about the z axis through its origin: a sphere on that
    // axis, half way up, holds every corner of its box whatever the heading.
    const float reachX = std::max(std::fabs(box.minX), std::fabs(box.maxX));
    const float reachY = std::max(std::fabs(box.minY), std::fabs(box.maxY));
    const float halfZ = 0.5f * (box.maxZ - box.minZ);
    const float scale = MONSTER_MODEL_SCALE;
    boundsHeight = scale * (box.minZ + halfZ);
    boundsRadius = scale * std::sqrt(reachX * reachX + reachY * reachY + halfZ * halfZ);
    drawnBox = {scale * box.minX, scale * box.maxX, scale * box.minY,
                scale * box.maxY, scale * box.minZ, scale * box.maxZ};
    heading = Vector3f(-1.0f, 0.0f, 0.0f);
    heading.normalize();
    target = Vector3f(10.0f, 2.0f, 0.0f); // replaced by the first route cell
}

Vector3f monsterBoundsCentre(const Monster& monster)
{
    return Vector3f(worldCoordinate(monster.position.x), worldCoordinate(monster.position.y),
                    monster.boundsHeight);
}

bool eyeInsideMonster(const Monster& monster, const Vector3f& eye)
{
    // The eye in the model's own frame: from the monster's feet, turned back
    // by the angle the model is drawn at.
    const float dx = eye.x - worldCoordinate(monster.position.x);
    const float dy = eye.y - worldCoordinate(monster.position.y);
    const double radians = -static_cast<double>(monsterFacingDegrees(monster.heading)) * RADIANS_PER_DEGREE;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    const float x = c * dx - s * dy;
    const float y = s * dx + c * dy;
    const ObjBox& box = monster.drawnBox;
    return x > box.minX && x < box.maxX && y > box.minY && y < box.maxY && eye.z > box.minZ &&
           eye.z < box.maxZ;
}
