// Three-component single-precision vector: positions, directions and normals
// of the whole game, in maze units (x along columns, y along rows, z up).
#pragma once

#include <cmath>

struct Vector3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3f() = default;
    Vector3f(float x, float y, float z);

    // Euclidean length; exactly 0 for the zero vector (no square root taken).
    float length() const;
    // Scales to unit length in place; the zero vector stays zero.
    void normalize();
};

Vector3f operator+(const Vector3f& a, const Vector3f& b);
Vector3f operator-(const Vector3f& a, const Vector3f& b);
Vector3f operator*(const Vector3f& a, float s);
Vector3f operator/(const Vector3f& a, float s);
// Summed x, then y, then z, each partial sum rounded to float.
float dot(const Vector3f& a, const Vector3f& b);

inline Vector3f::Vector3f(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

inline float Vector3f::length() const
{
    float s = x * x + y * y;
    s = s + z * z;
    if (s == 0.0f) {
        return 0.0f;
    }
    return std::sqrt(s);
}

inline void Vector3f::normalize()
{
    const float l = length();
    if (l != 0.0f) {
        x = x / l;
        y = y / l;
        z = z / l;
    }
}

inline Vector3f operator+(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(a.x + b.x, a.y + b.y, a.z + b.z);
}

inline Vector3f operator-(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(a.x - b.x, a.y - b.y, a.z - b.z);
}

inline Vector3f operator*(const Vector3f& a, float s)
{
    return Vector3f(a.x * s, a.y * s, a.z * s);
}

inline Vector3f operator/(const Vector3f& a, float s)
{
    return Vector3f(a.x / s, a.y / s, a.z / s);
}

inline float dot(const Vector3f& a, const Vector3f& b)
{
    float s = a.x * b.x;
    s = s + a.y * b.y;
    s = s + a.z * b.z;
    return s;
}
