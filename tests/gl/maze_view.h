// A view of the whole 7 x 7 maze for tests that count what its lists draw.
#pragma once

#include <GL/glew.h>

// An orthographic box around the whole maze, seen from an oblique direction
// so that no face is edge-on: every quad is either front- or back-facing.
inline void obliqueView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-8, 8, -8, 8, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(-55, 1, 0, 0);
    glRotatef(25, 0, 0, 1);
    glTranslatef(-4, -4, -0.75f);
}
