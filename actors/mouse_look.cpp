// Mouse look: the yaw and pitch turns of the player's look direction and the
// look-at arguments of the first-person view. No GL here.
#include "actors/player.h"

#include <cmath>

#include "math/angles.h"
#include "math/quaternion.h"
#include "maze/world_point.h"

namespace {

// 0.1 degree per pixel (pi/180 with the single-precision pi, in double)
// times the player's sensitivity; the minus sign turns the view right for a
// pointer moved right, down for one moved down. At a sensitivity of 1 the
// angle is the very float it always was.
float lookAngle(int offset, float sensitivity)
{
    return static_cast<float>(offset * (static_cast<double>(PI_F) / 180.0) *
                              static_cast<double>(sensitivity) / -10.0);
}

// A pitch step is refused once the horizontal part of the view would be
// this fraction of the whole or less.
constexpr float PITCH_LIMIT = 0.05f;

// The eye is this high above the floor.
constexpr float EYE_HEIGHT = 0.6f;

} // namespace

void turnYaw(Player& player, int offset, float sensitivity)
{
    Quaternion q;
    q.fromAxisAngle(lookAngle(offset, sensitivity), Vector3f(0.0f, 0.0f, 1.0f));
    player.direction = q.rotate(player.direction);
}

void turnPitch(Player& player, int offset, float sensitivity)
{
    const Vector3f& d = player.direction;
    Vector3f axis(d.y, -d.x, 0.0f); // the view's horizontal right-hand side
    axis.normalize();
    Quaternion q;
    q.fromAxisAngle(lookAngle(offset, sensitivity), axis);
    const Vector3f r = q.rotate(d);
    // The view must never become vertical, where the right axis would vanish:
    // a step is refused when its horizontal part would be 0.05 of the
    // direction or less (about 2.9 degrees from straight up or down). Looking
    // along a corridor, one horizontal component is zero; that is no reason
    // to refuse. A step large enough to swing the view over the vertical
    // would come down on the far side, looking backwards: its horizontal
    // part points against the old one, and it is refused too.
    const float horizontal = std::sqrt(r.x * r.x + r.y * r.y);
    const bool overTheVertical = r.x * d.x + r.y * d.y <= 0.0f;
    if (horizontal > PITCH_LIMIT * r.length() && !overTheVertical) {
        player.direction = r;
    }
}

CameraView cameraView(const Player& player)
{
    const Vector3f& p = player.position;
    const Vector3f centre = p + player.direction; // rounded to float before the half-cell shift
    CameraView view;
    view.eyeX = worldCoordinate(static_cast<double>(p.x));
    view.eyeY = worldCoordinate(static_cast<double>(p.y));
    view.eyeZ = static_cast<double>(EYE_HEIGHT);
    view.centreX = worldCoordinate(static_cast<double>(centre.x));
    view.centreY = worldCoordinate(static_cast<double>(centre.y));
    view.centreZ = static_cast<double>(centre.z) + static_cast<double>(EYE_HEIGHT);
    view.upX = 0.0;
    view.upY = 0.0;
    view.upZ = 1.0;
    return view;
}

WindowCentre windowCentre(int width, int height)
{
    return WindowCentre{width / 2, height / 2};
}
