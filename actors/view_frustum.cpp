// The play view's frustum and the sphere test against its six planes.
#include "actors/view_frustum.h"

#include <cmath>

#include "math/angles.h"

namespace {

double dot3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void normalize3(double* v)
{
    const double n = std::sqrt(dot3(v, v));
    if (n > 0.0) {
        v[0] /= n;
        v[1] /= n;
        v[2] /= n;
    }
}

void cross3(const double* a, const double* b, double* out)
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

ViewFrustum viewFrustum(const CameraView& view, double aspect, double fieldOfView)
{
    ViewFrustum f{};
    f.eye[0] = view.eyeX;
    f.eye[1] = view.eyeY;
    f.eye[2] = view.eyeZ;
    f.forward[0] = view.centreX - view.eyeX;
    f.forward[1] = view.centreY - view.eyeY;
    f.forward[2] = view.centreZ - view.eyeZ;
    normalize3(f.forward);
    const double upHint[3] = {view.upX, view.upY, view.upZ};
    cross3(f.forward, upHint, f.right);
    normalize3(f.right);
    cross3(f.right, f.forward, f.up);

    const double halfY = fieldOfView * PI / 360.0;
    const double halfX = std::atan(std::tan(halfY) * aspect);
    f.cosHalfX = std::cos(halfX);
    f.sinHalfX = std::sin(halfX);
    f.cosHalfY = std::cos(halfY);
    f.sinHalfY = std::sin(halfY);
    f.nearPlane = VIEW_NEAR;
    f.farPlane = VIEW_FAR;
    return f;
}

bool sphereInView(const ViewFrustum& f, const Vector3f& centre, float radius)
{
    const double d[3] = {centre.x - f.eye[0], centre.y - f.eye[1], centre.z - f.eye[2]};
    // The centre in eye axes: z along the view, x to the right, y up.
    const double z = dot3(d, f.forward), x = dot3(d, f.right), y = dot3(d, f.up);
    const double r = radius;
    if (z < f.nearPlane - r || z > f.farPlane + r) {
        return false;
    }
    // Signed distance to each side plane through the eye, positive outside.
    const bool outside = x * f.cosHalfX - z * f.sinHalfX > r || -x * f.cosHalfX - z * f.sinHalfX > r ||
                         y * f.cosHalfY - z * f.sinHalfY > r || -y * f.cosHalfY - z * f.sinHalfY > r;
    return !outside;
}
