/*
 * Pins down the arithmetic of Vector3f and Quaternion. Results that must come out exact in single
 * precision are compared with EXPECT_EQ, while those that pass through a rounded pi or need no
 * exactness get a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/quaternion.h"
#include "math/vector3f.h"

namespace {

// The tolerance is absolute and applies to each component separately.
void expectNear(const Vector3f& v, float x, float y, float z, float tolerance = 1e-6f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

} // namespace

TEST(Vector3f, LengthOfZeroIsExactlyZeroAndOfThreeFourIsFive)
{
    EXPECT_EQ(Vector3f().length(), 0.0f);
    EXPECT_EQ(Vector3f(3, 4, 0).length(), 5.0f);
    EXPECT_EQ(Vector3f(0, 0, -2).length(), 2.0f);
}

TEST(Vector3f, NormalizeLeavesZeroAloneAndScalesOthersToUnit)
{
    Vector3f zero;
    // Dividing by the zero length would give 0/0, a NaN in each component.
    zero.normalize();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
    EXPECT_FALSE(std::isnan(zero.x));

    Vector3f v(3, 0, 4);
    v.normalize();
    EXPECT_EQ(v.x, 0.6f);
    EXPECT_EQ(v.z, 0.8f);
}

TEST(Vector3f, LengthAndDotRoundEachPartialSumToFloatFromXToZ)
{
    // x^2 + y^2 is rounded to float before z^2 is added: the root is
    // 0x1.ddb06ep-4. Summed in double, with fused multiply-adds, or from z
    // back to x, the same vector gives 0x1.ddb06cp-4.
    EXPECT_EQ(Vector3f(0.1f, 0.06f, 0.001f).length(), 0x1.ddb06ep-4f);
    // 1 + 2^-24 rounds to 1 in single precision, so adding -1 leaves 0; in
    // double, or from z back to x, the 2^-24 would survive.
    const float tiny = std::ldexp(1.0f, -24);
    EXPECT_EQ(dot(Vector3f(1.0f, tiny, -1.0f), Vector3f(1.0f, 1.0f, 1.0f)), 0.0f);
}

TEST(Vector3f, ArithmeticAndDot)
{
    const Vector3f a(1, 2, 3), b(4, -5, 6);
    expectNear(a + b, 5, -3, 9);
    expectNear(a - b, -3, 7, -3);
    expectNear(a * 2.0f, 2, 4, 6);
    expectNear(b / 2.0f, 2, -2.5f, 3);
    // 1*4 + 2*(-5) + 3*6 = 4 - 10 + 18 = 12, small whole numbers that float holds exactly.
    EXPECT_EQ(dot(a, b), 12.0f);
}

TEST(Quaternion, DefaultIsIdentityAndZeroAngleChangesNothing)
{
    const Quaternion identity;
    EXPECT_EQ(identity.w, 1.0f);
    Quaternion q;
    // The sine of 0 is 0 and its cosine 1, so the result is exactly the identity and the rotation
    // below must return its input bit for bit.
    q.fromAxisAngle(0.0f, Vector3f(0, 0, 1));
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(q.w, 1.0f);
    const Vector3f v = q.rotate(Vector3f(0.3f, -2.0f, 7.5f));
    EXPECT_EQ(v.x, 0.3f);
    EXPECT_EQ(v.y, -2.0f);
    EXPECT_EQ(v.z, 7.5f);
}

TEST(Quaternion, QuarterTurnsAboutUpAreCounterClockwiseSeenFromAbove)
{
    // Only the float nearest to pi/2, so the components that should vanish come out merely close
    // to 0.
    const float halfPi = 3.1415927f / 2.0f;
    expectNear(Quaternion().fromAxisAngle(halfPi, Vector3f(0, 0, 1)).rotate(Vector3f(1, 0, 0)), 0, 1, 0);
    expectNear(Quaternion().fromAxisAngle(-halfPi, Vector3f(0, 0, 1)).rotate(Vector3f(1, 0, 0)), 0, -1, 0);
}

TEST(Quaternion, NonUnitQuaternionScalesByItsNormSquared)
{
    // The constructor takes x, y, z, w. rotate does not divide by the norm: w = 2 has a squared
    // norm of 4, which stretches the x axis from 1 to 4.
    const Vector3f v = Quaternion(0, 0, 0, 2).rotate(Vector3f(1, 0, 0));
    EXPECT_EQ(v.x, 4.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
}

TEST(Quaternion, HamiltonProductOfBasisUnits)
{
    // i j = k, j i = -k
    const Quaternion i(1, 0, 0, 0), j(0, 1, 0, 0);
    const Quaternion k = i * j;
    EXPECT_EQ(k.z, 1.0f);
    EXPECT_EQ(k.w, 0.0f);
    // Swapping the factors flips the sign, so the order in a chain of rotations matters.
    EXPECT_EQ((j * i).z, -1.0f);
    const Quaternion c = Quaternion(1, 2, 3, 4).conjugate();
    EXPECT_EQ(c.x, -1.0f);
    EXPECT_EQ(c.y, -2.0f);
    EXPECT_EQ(c.z, -3.0f);
    EXPECT_EQ(c.w, 4.0f);
}

TEST(Quaternion, FromAxisAngleUsesTheAxisAsGiven)
{
    Quaternion q;
    // Half the angle is pi/2, with sine 1 and cosine 0, so z is the axis length 2 and w is 0. The
    // axis is not normalised: a caller wanting a pure rotation must pass a unit one.
    q.fromAxisAngle(3.1415927f, Vector3f(0, 0, 2));
    EXPECT_NEAR(q.z, 2.0f, 1e-6f);
    EXPECT_NEAR(q.w, 0.0f, 1e-6f);
}
