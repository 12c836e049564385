// GLUT's elapsed time, or a test's driven clock; and the game time of play.
#include "shell/clock.h"

#include <GL/glut.h>

#include "game/game.h"
#include "game/globals.h"

namespace {
ClockSource g_clockSource = nullptr;
} // namespace

int elapsedMilliseconds()
{
    return g_clockSource ? g_clockSource() : glutGet(GLUT_ELAPSED_TIME);
}

void setClockSource(ClockSource source)
{
    g_clockSource = source;
}

int gameMilliseconds()
{
    return g_game.gameTime;
}
