// Whether the eye stands inside the monster's drawn model: its box taken
// about the monster's feet and turned to its heading.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/monster.h"

namespace {

// A long, thin model: 0.2 across, 0.8 from front to back (the front is -y
// in its own frame), 1.2 high.
Monster thinMonster(const Vector3f& heading)
{
    Monster monster;
    monster.position = Vector3f(2.0f, 3.0f, 0.0f); // feet at (2.5, 3.5)
    monster.heading = heading;
    monster.drawnBox = {-0.1f, 0.1f, -0.4f, 0.4f, 0.0f, 1.2f};
    return monster;
}

struct EyeCase {
    const char* what;
    Vector3f heading;
    float dx, dy, z; // the eye from the monster's feet
    bool inside;
};

class EyeInsideMonster : public ::testing::TestWithParam<EyeCase> {};

TEST_P(EyeInsideMonster, FollowsTheModelTurnedToItsHeading)
{
    const EyeCase c = GetParam();
    const Monster monster = thinMonster(c.heading);
    EXPECT_EQ(eyeInsideMonster(monster, Vector3f(2.5f + c.dx, 3.5f + c.dy, c.z)), c.inside) << c.what;
}

const float D = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Cases, EyeInsideMonster,
    ::testing::Values(EyeCase{"on its feet, at eye height", {-1, 0, 0}, 0.0f, 0.0f, 0.6f, true},
                      // Facing -x, its length lies along x.
                      EyeCase{"along its length, facing -x", {-1, 0, 0}, 0.3f, 0.0f, 0.6f, true},
                      EyeCase{"across it, facing -x", {-1, 0, 0}, 0.0f, 0.3f, 0.6f, false},
                      // Facing -y (its own front), along y.
                      EyeCase{"along its length, facing -y", {0, -1, 0}, 0.0f, -0.3f, 0.6f, true},
                      EyeCase{"across it, facing -y", {0, -1, 0}, 0.3f, 0.0f, 0.6f, false},
                      // Turned a quarter less: along the heading is inside,
                      // square to it is not, whichever way it turned.
                      EyeCase{"ahead, facing -x-y", {-D, -D, 0}, -0.3f * D, -0.3f * D, 0.6f, true},
                      EyeCase{"aside, facing -x-y", {-D, -D, 0}, 0.3f * D, -0.3f * D, 0.6f, false},
                      EyeCase{"ahead, facing +x-y", {D, -D, 0}, 0.3f * D, -0.3f * D, 0.6f, true},
                      EyeCase{"aside, facing +x-y", {D, -D, 0}, -0.3f * D, -0.3f * D, 0.6f, false},
                      EyeCase{"past its end", {-1, 0, 0}, 0.45f, 0.0f, 0.6f, false},
                      EyeCase{"over its head", {-1, 0, 0}, 0.0f, 0.0f, 1.3f, false}));

TEST(EyeInsideMonster, AMonsterWithoutAModelHasNoInside)
{
    Monster monster;
    monster.position = Vector3f(2.0f, 3.0f, 0.0f);
    monster.heading = Vector3f(-1.0f, 0.0f, 0.0f);
    for (const float z : {0.0f, 0.6f}) {
        EXPECT_FALSE(eyeInsideMonster(monster, Vector3f(2.5f, 3.5f, z)));
    }
}

} // namespace
