// What the player can see: the volume of the play frame's perspective view,
// and whether a bounding sphere reaches into it. No GL: the frame asks it
// before submitting an object, so that nothing outside the view is drawn.
#pragma once

#include "actors/player.h"
#include "math/vector3f.h"

// The play frame's projection: vertical field of view in degrees (the
// player's setting, this by default: the game as it always looked), and the
// near and far planes in maze units.
constexpr int DEFAULT_FIELD_OF_VIEW = 50;
constexpr double VIEW_NEAR = 0.1;
constexpr double VIEW_FAR = 1000.0;

struct ViewFrustum {
    // The eye and its unit axes, as gluLookAt builds them.
    double eye[3];
    double forward[3];
    double right[3];
    double up[3];
    // Cosine and sine of the half angles, for the side planes' distances.
    double cosHalfX, sinHalfX, cosHalfY, sinHalfY;
    double nearPlane, farPlane;
};

// The frustum of the view loaded by applyCamera under a perspective of the
// given aspect (width / height) and vertical field of view in degrees.
ViewFrustum viewFrustum(const CameraView& view, double aspect, double fieldOfView = DEFAULT_FIELD_OF_VIEW);
// True unless the sphere lies wholly outside one of the six planes; a
// sphere that touches a plane counts as seen.
bool sphereInView(const ViewFrustum& frustum, const Vector3f& centre, float radius);
