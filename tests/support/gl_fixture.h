// One real freeglut window shared by every GL test of a process, and helpers
// that read back what GL was asked to draw.
#pragma once

#include <GL/glew.h>

#include <functional>
#include <vector>

// Opens the test window on first use (GLEW initialised, context current);
// on every call, puts back GLUT's pointer warp, the one the game installs,
// and has every GL error a draw function finds fail the running test.
void ensureGlContext();

// Every GL error raised since the last call, oldest first.
std::vector<GLenum> drainGlErrors();

// One primitive returned by feedback mode: its token (GL_POLYGON_TOKEN,
// GL_LINE_TOKEN, GL_LINE_RESET_TOKEN, GL_POINT_TOKEN, ...) and its vertices in
// window coordinates (x, y, depth).
struct FeedbackVertex {
    float x, y, z;
};
struct FeedbackPrimitive {
    GLenum token;
    std::vector<FeedbackVertex> vertices;
};
// Runs draw in GL_FEEDBACK render mode with GL_3D vertices and returns the
// primitives GL produced (after transform, clipping and culling).
std::vector<FeedbackPrimitive> captureFeedback(const std::function<void()>& draw);
