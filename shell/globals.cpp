// Definitions of the game's shared state whose records belong to the drawing
// (the renderer) and to the shell (the scheduler, the switch of full screen,
// the sound device); the rules' own are defined in game/globals.cpp.
// resetPlayState is here because it stops the scheduler's clock of play too.
#include "game/globals.h"

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "maze/maze_grid.h"
#include "render/renderer.h"
#include "shell/scheduler.h"
#include "shell/shell_state.h"
#include "shell/sound_device.h"
#include "shell/window.h"
#include "sound/sound_mix.h"

Renderer g_render;

ShellState g_shell;

void resetPlayState()
{
    g_game.maze.reset();
    g_game.player.reset();
    g_game.monster.reset();
    g_game.dealtAhead = false;
    g_game.itemCarried = false;
    g_game.itemCellX = g_game.itemCellY = 0;
    g_game.goalCellX = g_game.goalCellY = 0;
    g_game.gameTime = 0;
    g_game.mapView = false;
    g_game.paused = false;
    g_mouseLook.resync = false;
    g_mouseLook.pending.clear();
    g_shell.scheduler.playing = false;
    g_shell.scheduler.previousPlayTime = 0;
    g_shell.sound.pacing = SoundPacing();
    g_shell.sound.cues = SoundCues();
}
