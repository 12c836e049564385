// Steering the monster from cell centre to cell centre: turn on the spot
// until within a degree of the target, then snap onto it and walk. The
// steering knows nothing of walls; the route keeps it in the corridors.
#include <cmath>

#include "actors/monster.h"
#include "math/angles.h"
#include "math/quaternion.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float ONE_DEGREE = RADIANS_PER_DEGREE_F;
constexpr float TURN_RATE = 3.1415925f; // radians per second, just under half a turn
constexpr float WALK_SPEED = 1.5f;      // units per second

} // namespace

void setMonsterTarget(Monster& monster, const Vector3f& target)
{
    monster.target = target;
}

bool updateMonster(Monster& monster, float dt)
{
    const Vector3f d = monster.target - monster.position;
    const float dist = d.length();
    if (dist < ARRIVAL_DISTANCE) {
        monster.position = monster.target;
        return true;
    }
    const Vector3f u = d / dist;
    const float cosine = dot(monster.heading, u);
    const float angle = static_cast<float>(std::acos(static_cast<double>(cosine)));
    if (angle > ONE_DEGREE) {
        // Up component of u x heading: positive when the target lies
        // clockwise seen from above. Straight behind turns counter-clockwise.
        const float cz = monster.heading.y * u.x - monster.heading.x * u.y;
        const float sign = cz > 0.0f ? -1.0f : 1.0f;
        const float turn = sign * dt * TURN_RATE;
        Quaternion q;
        q.fromAxisAngle(turn, Vector3f(0.0f, 0.0f, 1.0f));
        monster.heading = q.rotate(monster.heading);
        monster.heading.normalize();
        return false;
    }
    // Within a degree (or a cosine rounded just past 1): snap and walk. The
    // walk is not clamped, so an overshoot is turned round on later steps.
    monster.heading = u;
    const float step = dt * WALK_SPEED;
    monster.position = monster.position + monster.heading * step;
    return false;
}

float monsterFacingDegrees(const Vector3f& heading)
{
    // The model's own front is (0, -1, 0); partial sums rounded as dot does.
    float cosine = heading.x * 0.0f;
    cosine = cosine + heading.y * -1.0f;
    cosine = cosine + heading.z * 0.0f;
    const float radians = static_cast<float>(std::acos(static_cast<double>(cosine)));
    float degrees = static_cast<float>(radians * 180.0 / static_cast<double>(PI_F));
    // Up component of front x heading: a heading towards -x turns clockwise.
    if (heading.y * 0.0f - heading.x * -1.0f < 0.0f) {
        degrees = -degrees;
    }
    return degrees;
}
