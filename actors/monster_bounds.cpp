// Where the monster's drawn model stands: whether the player's eye is inside
// it, where the frame would see its inside rather than the monster.
#include <cmath>

#include "actors/monster.h"
#include "maze/world_point.h"

namespace {

constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;

} // namespace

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
