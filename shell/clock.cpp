// GLUT's elapsed time, or a test's driven clock; and the game time of play.
#include "shell/clock.h"

#include <GL/glut.h>

#include "game/game.h"
#include "game/globals.h"
#include "shell/shell_state.h"

int elapsedMilliseconds()
{
    return g_shell.clockSource ? g_shell.clockSource() : glutGet(GLUT_ELAPSED_TIME);
}

void setClockSource(ClockSource source)
{
    g_shell.clockSource = source;
}

int gameMilliseconds()
{
    return g_game.gameTime;
}
