// GLUT's elapsed time, or a test's driven clock.
#include "core/clock.h"

#include <GL/glut.h>

namespace {
ClockSource g_clockSource = nullptr;
}

int elapsedMilliseconds()
{
    return g_clockSource ? g_clockSource() : glutGet(GLUT_ELAPSED_TIME);
}

void setClockSource(ClockSource source)
{
    g_clockSource = source;
}
