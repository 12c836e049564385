// Pi and the degree, the one place the game spells them: in double precision
// for the view's frustum, rounded to single precision for the game's own
// angles, which are all float.
#pragma once

constexpr double PI = 3.14159265358979323846;
// Pi rounded to float, 3.1415927f.
constexpr float PI_F = static_cast<float>(PI);
// One degree in radians, in float arithmetic on PI_F: 0.017453292f.
constexpr float RADIANS_PER_DEGREE_F = PI_F / 180.0f;
