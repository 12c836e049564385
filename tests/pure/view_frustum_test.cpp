#include <gtest/gtest.h>

#include "actors/player.h"
#include "actors/view_frustum.h"

namespace {

// The player at stored (1, 1): the eye at (1.5, 1.5, 0.6).
CameraView viewAlong(float dx, float dy)
{
    Player player;
    player.position = Vector3f(1.0f, 1.0f, 0.0f);
    player.direction = Vector3f(dx, dy, 0.0f);
    return cameraView(player);
}

} // namespace

TEST(ViewFrustum, SpheresAreSeenUnlessWhollyBeyondOnePlane)
{
    // Looking along +x at 4:3 the half angles are 25 degrees up and 31.9
    // degrees to the sides; right is -y. At 3 units ahead a sphere 2 units
    // to the side lies 0.115 beyond the side plane, one 1.6 above the eye
    // 0.182 beyond the top.
    const struct {
        const char* what;
        float dx, dy;
        Vector3f centre;
        float radius;
        bool seen;
    } cases[] = {
        {"ahead", 1, 0, {4.5f, 1.5f, 0.6f}, 0.1f, true},
        {"behind", 1, 0, {0.5f, 1.5f, 0.6f}, 0.1f, false},
        {"behind but across the near plane", 1, 0, {1.45f, 1.5f, 0.6f}, 0.2f, true},
        {"just beyond the right side", 1, 0, {4.5f, -0.5f, 0.6f}, 0.1f, false},
        {"poking in from the right", 1, 0, {4.5f, -0.5f, 0.6f}, 0.2f, true},
        {"just beyond the left side", 1, 0, {4.5f, 3.5f, 0.6f}, 0.1f, false},
        {"just above the top", 1, 0, {4.5f, 1.5f, 2.2f}, 0.1f, false},
        {"poking in from below", 1, 0, {4.5f, 1.5f, -1.0f}, 0.2f, true},
        {"beyond the far plane", 1, 0, {1003.0f, 1.5f, 0.6f}, 0.5f, false},
        {"ahead when looking along -y", 0, -1, {1.5f, -2.0f, 0.6f}, 0.1f, true},
        {"along +x when looking along -y", 0, -1, {4.5f, 1.5f, 0.6f}, 0.1f, false},
    };
    for (const auto& k : cases) {
        const ViewFrustum frustum = viewFrustum(viewAlong(k.dx, k.dy), 4.0 / 3.0);
        EXPECT_EQ(sphereInView(frustum, k.centre, k.radius), k.seen) << k.what;
    }
}

TEST(ViewFrustum, AWideWindowSeesFurtherToTheSides)
{
    // Two units to the side at three ahead: outside at 4:3, inside at 2:1.
    const Vector3f side(4.5f, -0.5f, 0.6f);
    EXPECT_FALSE(sphereInView(viewFrustum(viewAlong(1, 0), 4.0 / 3.0), side, 0.1f));
    EXPECT_TRUE(sphereInView(viewFrustum(viewAlong(1, 0), 2.0), side, 0.1f));
}

TEST(ViewFrustum, AWiderFieldOfViewSeesFurtherAllRound)
{
    // At 90 degrees the half angles are 45 up and 53.1 to the sides at 4:3;
    // at 40, 20 and 25.9.
    const struct {
        const char* what;
        Vector3f centre;
        bool at40, at50, at90;
    } cases[] = {
        {"2 to the side at 3 ahead", {4.5f, -0.5f, 0.6f}, false, false, true},
        {"1.7 to the side at 3 ahead", {4.5f, -0.2f, 0.6f}, false, true, true},
        {"2.5 above at 3 ahead", {4.5f, 1.5f, 3.1f}, false, false, true},
        {"1.3 above at 3 ahead", {4.5f, 1.5f, 1.9f}, false, true, true},
        {"straight ahead", {4.5f, 1.5f, 0.6f}, true, true, true},
        {"behind", {0.0f, 1.5f, 0.6f}, false, false, false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(sphereInView(viewFrustum(viewAlong(1, 0), 4.0 / 3.0, 40.0), k.centre, 0.1f), k.at40)
            << k.what;
        EXPECT_EQ(sphereInView(viewFrustum(viewAlong(1, 0), 4.0 / 3.0, 50.0), k.centre, 0.1f), k.at50)
            << k.what;
        EXPECT_EQ(sphereInView(viewFrustum(viewAlong(1, 0), 4.0 / 3.0, 90.0), k.centre, 0.1f), k.at90)
            << k.what;
    }
}
