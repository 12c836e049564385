// Rotation quaternion (scalar last) that turns the game's direction vectors:
// the player's look direction and the monster's heading.
#pragma once

#include <cmath>

#include "math/vector3f.h"

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Quaternion() = default;
    Quaternion(float x, float y, float z, float w);

    // Becomes the rotation of angle radians about axis (used as given, not
    // normalised) and returns itself.
    Quaternion& fromAxisAngle(float angle, const Vector3f& axis);
    Quaternion conjugate() const;
    // q v q*: a true rotation only for a unit quaternion (a norm n scales by n^2).
    Vector3f rotate(const Vector3f& v) const;
};

// Hamilton product.
Quaternion operator*(const Quaternion& a, const Quaternion& b);

inline Quaternion::Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

inline Quaternion& Quaternion::fromAxisAngle(float angle, const Vector3f& axis)
{
    const float h = angle * 0.5f;
    const float sh = static_cast<float>(std::sin(static_cast<double>(h)));
    const float ch = static_cast<float>(std::cos(static_cast<double>(h)));
    x = sh * axis.x;
    y = sh * axis.y;
    z = sh * axis.z;
    w = ch;
    return *this;
}

inline Quaternion Quaternion::conjugate() const
{
    return Quaternion(-x, -y, -z, w);
}

inline Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    return Quaternion(
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

inline Vector3f Quaternion::rotate(const Vector3f& v) const
{
    const Quaternion p(v.x, v.y, v.z, 0.0f);
    const Quaternion t = p * conjugate();
    const Quaternion r = *this * t;
    return Vector3f(r.x, r.y, r.z);
}
