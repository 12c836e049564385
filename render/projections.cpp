// Loading the game's projections: the matrices and the viewport together.
#include "render/projections.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <algorithm>

#include "actors/view_frustum.h"
#include "game/settings/settings.h"

namespace {

// An orthographic projection of the box given onto the viewport given.
void applyOrtho(double left, double right, double bottom, double top, double nearPlane, double farPlane,
                const ScreenRect& viewport)
{
    // glOrtho multiplies the current matrix, so without the identity each call would compound the
    // last projection. The model-view comes second so that it stays current.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

} // namespace

// Both sides are clamped, so the result is also never zero, by which gluPerspective would divide:
// 800 x 0 gives 800, 0 x 600 gives 1/600.
double playAspect(int width, int height)
{
    return static_cast<double>(std::max(width, 1)) / std::max(height, 1);
}

// The aspect is passed apart from the size because whole pixels can shift it: 801 x 600 halved to
// 400 x 300 would give 1.333 instead of 1.335.
void applyPlayPerspective(int width, int height, double aspect, const Settings& settings)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The player's field of view; the culling takes the same.
    gluPerspective(fieldOfViewDegrees(settings), aspect, VIEW_NEAR, VIEW_FAR);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

ScreenRect applyFittedOverlay(int width, int height, bool mirrored)
{
    const ScreenRect area = fitted4x3(width, height);
    if (mirrored) {
        // Swapping left and right does the mirroring; y runs downwards in both branches. Here x =
        // 200 lands a quarter of the area from its right edge, below from its left.
        applyOrtho(DESIGN_WIDTH, 0, DESIGN_HEIGHT, 0, 0, 50, area);
    } else {
        applyOrtho(0, DESIGN_WIDTH, DESIGN_HEIGHT, 0, 0, 50, area);
    }
    return area;
}

void applyMirroredWindowOverlay(int width, int height)
{
    applyOrtho(width, 0, height, 0, 0, 50, ScreenRect{0, 0, width, height});
}

void applyWindowPixels(int width, int height)
{
    applyOrtho(0, width, 0, height, -1, 1, ScreenRect{0, 0, width, height});
}
