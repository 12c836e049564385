// One frame of the game: frame-rate title, clear, projection, then the menu
// picture or the scene and its overlay, and the swap.
#include "core/frame.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <GL/glut.h>

#include <cstdio>

#include "core/clock.h"
#include "core/globals.h"

namespace {

// Counts frames and puts the rate in the title once a second.
void updateFrameRateTitle()
{
    static bool first = true;
    static int frameCount = 0;
    static int lastTitleTime = 0;
    if (first) {
        lastTitleTime = elapsedMilliseconds();
        first = false;
    }
    const int now = elapsedMilliseconds();
    if (now - lastTitleTime > 1000) {
        char title[64];
        std::snprintf(title, sizeof title, "Mirevault - %d FPS", frameCount);
        glutSetWindowTitle(title);
        lastTitleTime = now;
        frameCount = 0;
    }
    ++frameCount;
}

double windowAspect()
{
    return g_windowHeight > 0 ? static_cast<double>(g_windowWidth) / g_windowHeight : 1.0;
}

} // namespace

void display()
{
    updateFrameRateTitle();

    glMatrixMode(GL_PROJECTION);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, g_windowWidth, g_windowHeight);
    glLoadIdentity();
    gluPerspective(50.0, windowAspect(), 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glutSwapBuffers();
}
