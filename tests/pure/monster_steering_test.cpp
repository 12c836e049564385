/*
 * Steps a monster with updateMonster and checks where it stands and looks afterwards. A step first
 * tests for arrival, then either turns on the spot or, once the heading is close enough, sets it
 * on the target and walks; it returns true on arrival. The expected values rest on 1.5 units and
 * PI radians a second, so 0.1 s walks 0.15 or turns 0.314. The closing test covers the angle that
 * turns the drawn model to the heading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actors/monster.h"
#include "math/angles.h"

namespace {

// The heading is stored as given, so the tests pass unit vectors; the distance walked is then
// speed times dt.
Monster monsterAt(const Vector3f& position, const Vector3f& heading, const Vector3f& target)
{
    Monster monster;
    monster.position = position;
    monster.heading = heading;
    monster.target = target;
    return monster;
}

float headingAngle(const Monster& monster)
{
    // Counter-clockwise from +x is positive, so for a monster that started at (1, 0) the sign
    // tells which way it turned.
    return std::atan2(monster.heading.y, monster.heading.x);
}

} // namespace

TEST(MonsterSteering, StandingOnTheTargetArrivesAtOnce)
{
    // With no distance left there is no direction to the target, so the heading must stay as it
    // was instead of becoming zero or NaN.
    Monster monster = monsterAt({2, 3, 0}, {0, 1, 0}, {2, 3, 0});
    EXPECT_TRUE(updateMonster(monster, 0.1f));
    EXPECT_EQ(monster.position.x, 2.0f);
    EXPECT_EQ(monster.position.y, 3.0f);
    EXPECT_EQ(monster.heading.x, 0.0f);
    EXPECT_EQ(monster.heading.y, 1.0f);
}

TEST(MonsterSteering, ANearTargetIsTakenExactlyInTheNextCall)
{
    // The offsets are at most 0.009 long, far less than the 0.15 of a walking step. The heading
    // points elsewhere, so arrival has to be tested before turning, and the exact comparisons need
    // the target's own coordinates.
    for (const Vector3f& offset :
         {Vector3f(0.009f, 0, 0), Vector3f(0, -0.009f, 0), Vector3f(0.006f, 0.006f, 0)}) {
        const Vector3f target(3, 3, 0);
        Monster monster = monsterAt(target - offset, {-1, 0, 0}, target);
        EXPECT_TRUE(updateMonster(monster, 0.1f));
        EXPECT_EQ(monster.position.x, target.x);
        EXPECT_EQ(monster.position.y, target.y);
        EXPECT_EQ(monster.heading.x, -1.0f); // arriving turns nothing
    }
}

TEST(MonsterSteering, WalksOneAndAHalfUnitsPerSecondAlongTheHeading)
{
    Monster monster = monsterAt({2, 3, 0}, {1, 0, 0}, {3, 3, 0});
    EXPECT_FALSE(updateMonster(monster, 0.1f));
    EXPECT_FLOAT_EQ(monster.position.x, 2.15f);
    EXPECT_EQ(monster.position.y, 3.0f);
    EXPECT_EQ(monster.position.z, 0.0f);
}

namespace {

// Steps of dt until the monster walks (or arrives); returns the turning steps.
int turnUntilWalking(Monster& monster, float dt)
{
    int turns = 0;
    // The step that walks is not counted but has been made by the time this returns, so callers
    // see the position after it. A monster that never walks gives 100, which none of the expected
    // counts equals.
    for (; turns < 100; ++turns) {
        const Vector3f before = monster.position;
        const bool arrived = updateMonster(monster, dt);
        if (arrived || monster.position.x != before.x || monster.position.y != before.y) {
            break;
        }
    }
    return turns;
}

} // namespace

TEST(MonsterSteering, OvershootTurnsRoundThenWalksBackAndArrives)
{
    Monster monster = monsterAt({2, 3, 0}, {1, 0, 0}, {3, 3, 0});
    // Six steps leave 0.1 to go; the seventh still walks its full 0.15 and ends 0.05 past the
    // target.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(updateMonster(monster, 0.1f));
    }
    EXPECT_NEAR(monster.position.x, 3.05f, 1e-5f); // 1.05 walked, unclamped
    const Vector3f overshoot = monster.position;

    // The target is now straight behind: counter-clockwise, 0.314 per step,
    // about ten steps for the half turn, without moving.
    EXPECT_FALSE(updateMonster(monster, 0.1f));
    EXPECT_NEAR(headingAngle(monster), 0.31415925f, 1e-5f);
    EXPECT_EQ(monster.position.x, overshoot.x);
    // One turning step was made above and ten make the half turn, so nine remain. The walking step
    // that ends the call goes from 3.05 to 2.9.
    EXPECT_EQ(turnUntilWalking(monster, 0.1f), 9);
    EXPECT_NEAR(monster.heading.x, -1.0f, 1e-5f);

    // A steady 0.15 a step passes the target again, by 0.1, and turns back.
    EXPECT_NEAR(monster.position.x, 2.9f, 1e-5f);
    EXPECT_EQ(turnUntilWalking(monster, 0.1f), 10);
    EXPECT_NEAR(monster.position.x, 3.05f, 1e-5f);

    // At 30 steps a second the half turn takes 30 steps and the walk back of
    // 0.05 ends on the target; the next step arrives.
    const float dt = 1.0f / 30.0f;
    // A step now turns PI / 30 and walks 1.5 / 30 = 0.05, exactly the distance left.
    EXPECT_EQ(turnUntilWalking(monster, dt), 30);
    EXPECT_NEAR(monster.position.x, 3.0f, 1e-5f);
    EXPECT_TRUE(updateMonster(monster, dt));
    EXPECT_EQ(monster.position.x, 3.0f);
    EXPECT_EQ(monster.position.y, 3.0f);
    // After 50 turning steps the heading must still have unit length, or the walking speed would
    // drift.
    EXPECT_NEAR(monster.heading.length(), 1.0f, 1e-5f);
}

TEST(MonsterSteering, TurnsTheShorterWayAndCounterClockwiseWhenBehind)
{
    struct Case {
        Vector3f target;
        float turn; // signed angle after one step of 0.1 s
    };
    const Case cases[] = {
        {{2, 5, 0}, 0.31415925f},  // +y: counter-clockwise
        {{2, 1, 0}, -0.31415925f}, // -y: clockwise
        {{0, 3, 0}, 0.31415925f},  // straight behind: counter-clockwise
        {{4, 2.5f, 0}, -0.31415925f},
    };
    // The last target is about 0.245 to the right, yet the step turns the full 0.314: a turn is
    // not cut short at the target's direction.
    for (const Case& c : cases) {
        Monster monster = monsterAt({2, 3, 0}, {1, 0, 0}, c.target);
        EXPECT_FALSE(updateMonster(monster, 0.1f));
        EXPECT_NEAR(headingAngle(monster), c.turn, 1e-5f) << c.target.x << " " << c.target.y;
        EXPECT_EQ(monster.position.x, 2.0f);
        EXPECT_EQ(monster.position.y, 3.0f);
        EXPECT_EQ(monster.heading.z, 0.0f);
    }
}

TEST(MonsterSteering, HalfADegreeOffSnapsAndWalksInTheSameStep)
{
    const float off = 0.5f * PI_F / 180.0f;
    const Vector3f start(2, 3, 0);
    const Vector3f target(2 + 2 * std::cos(off), 3 + 2 * std::sin(off), 0);
    Monster monster = monsterAt(start, {1, 0, 0}, target);
    EXPECT_FALSE(updateMonster(monster, 0.1f));
    EXPECT_NEAR(headingAngle(monster), off, 1e-6f);
    // Walked 0.15 along the snapped heading, towards the target.
    EXPECT_NEAR(monster.position.x, start.x + 0.15f * std::cos(off), 1e-6f);
    EXPECT_NEAR(monster.position.y, start.y + 0.15f * std::sin(off), 1e-6f);
    const Vector3f remaining = monster.target - monster.position;
    // The cross product of the remaining way and the heading is 0 when they are parallel, so the
    // target still lies on the line walked.
    EXPECT_NEAR(remaining.y * monster.heading.x - remaining.x * monster.heading.y, 0.0f, 1e-6f);
}

TEST(MonsterSteering, NoTimeInATurningStepChangesNothing)
{
    // The target is a quarter turn away, so this step turns, by PI x 0 = 0.
    Monster monster = monsterAt({2, 3, 0}, {1, 0, 0}, {2, 5, 0});
    EXPECT_FALSE(updateMonster(monster, 0.0f));
    EXPECT_EQ(monster.heading.x, 1.0f);
    EXPECT_EQ(monster.heading.y, 0.0f);
    EXPECT_EQ(monster.position.x, 2.0f);
    EXPECT_EQ(monster.position.y, 3.0f);
}

TEST(MonsterSteering, SettingATargetLeavesTheHeading)
{
    Monster monster = monsterAt({2, 3, 0}, {0, -1, 0}, {10, 2, 0});
    // Just the target changes here; turning towards it is left to updateMonster.
    setMonsterTarget(monster, Vector3f(4, 1, 0));
    EXPECT_EQ(monster.target.x, 4.0f);
    EXPECT_EQ(monster.target.y, 1.0f);
    EXPECT_EQ(monster.heading.y, -1.0f);
    EXPECT_EQ(monster.position.x, 2.0f);
}

TEST(MonsterFacing, TurnsTheModelsFrontOntoTheHeading)
{
    struct Case {
        Vector3f heading;
        float degrees;
    };
    const Case cases[] = {
        {{-1, 0, 0}, -90},
        {{1, 0, 0}, 90},
        {{0, -1, 0}, 0},
        {{0, 1, 0}, 180},
        {{-0.70711f, -0.70711f, 0}, -45},
    };
    for (const Case& c : cases) {
        const float degrees = monsterFacingDegrees(c.heading);
        EXPECT_NEAR(degrees, c.degrees, 1e-3f) << c.heading.x << " " << c.heading.y;
        // The model's front (0, -1) turned by that angle lies along the heading.
        const float a = degrees * PI_F / 180.0f;
        // Turning (0, -1) by a gives (sin a, -cos a); for -90 degrees that is (-1, 0). 180 and
        // -180 would both pass here, so the sign is settled by the comparison in degrees above.
        EXPECT_NEAR(std::sin(a), c.heading.x, 1e-4f);
        EXPECT_NEAR(-std::cos(a), c.heading.y, 1e-4f);
    }
}
