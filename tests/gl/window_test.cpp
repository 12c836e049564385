/*
 * Calls reshape and reads the result back from OpenGL and from the window size globals, once with
 * an ordinary size and once with a height of zero.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>

#include "game/globals.h"
#include "math/angles.h"
#include "shell/window.h"
#include "support/gl_fixture.h"

namespace {

class Window : public ::testing::Test {
  protected:
    void SetUp() override { ensureGlContext(); }
};

} // namespace

TEST_F(Window, ReshapeSetsViewportPerspectiveAndStoresTheSize)
{
    reshape(640, 480);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    EXPECT_EQ(g_windowWidth, 640);
    EXPECT_EQ(g_windowHeight, 480);

    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // gluPerspective: m[5] = cot(fov / 2), m[0] = m[5] / aspect.
    const float f = 1.0f / std::tan(25.0f * PI_F / 180.0f);
    // OpenGL stores matrices by column, so index 5 scales y and index 0 scales x. Half of a 50
    // degree field gives f = cot(25°), about 2.145, and the 4:3 window brings index 0 to about
    // 1.608.
    EXPECT_NEAR(projection[5], f, 1e-4f);
    EXPECT_NEAR(projection[0], f / (640.0f / 480.0f), 1e-4f);
    GLint mode;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(Window, ReshapeToNoHeightKeepsAFiniteProjection)
{
    reshape(300, 0);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    for (float m : projection) {
        EXPECT_TRUE(std::isfinite(m));
    }
    EXPECT_TRUE(drainGlErrors().empty());
    // The size globals outlive this test, so it ends on a window with a real height.
    reshape(800, 600);
}
