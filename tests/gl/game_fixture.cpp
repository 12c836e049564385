#include "game_fixture.h"

#include <GL/glut.h>

#include <memory>

#include "game/frame_pacing.h"
#include "game/game.h"
#include "game/globals.h"
#include "shell/shell_state.h"
#include "game/keyboard.h"
#include "game/render_scale.h"
#include "math/random.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "render/renderer.h"
#include "render/shader_loader.h"
#include "shell/clock.h"
#include "shell/game_step.h"
#include "shell/pause.h"
#include "shell/scheduler.h"
#include "shell/startup.h"
#include "shell/window.h"

int g_testNow = 0;
std::map<int, int> g_scriptedDraws;
int g_drawCount = 0;

namespace {

int drivenClock()
{
    return g_testNow;
}

// The generator's own sequence, but with the scripted draws replaced.
int scriptedRandom(int draw, int generatorValue)
{
    g_drawCount = draw;
    const auto scripted = g_scriptedDraws.find(draw);
    return scripted != g_scriptedDraws.end() ? scripted->second : generatorValue;
}

} // namespace

void GameTest::SetUp()
{
    ensureGlContext();
    setFixedGlState();
    setLightModel();
    reshape(800, 600);
    g_testNow = 1000;
    g_drawCount = 0;
    g_scriptedDraws.clear();
    setClockSource(drivenClock);
    resetPlayState();

    createGameObjects();
    *g_keyboard = KeyboardState{};
    // Built once for all the tests: start-up's programs cost a compile each.
    if (g_render.phongProgram == 0) {
        g_render.phongProgram = createProgram("data/phong_ps.txt", "data/phong_vs.txt");
    }
    setRandomSource(g_game.random, scriptedRandom);
    // Frames that are compared must not depend on how busy the machine is:
    // the scene is drawn at the whole window unless a test says otherwise.
    g_render.scale = RenderScale{};
    g_render.scale.fixed = true;
    g_shell.scheduler.pacer = FramePacer{};
    g_shell.scheduler.step = idle;
    // Every test plays with the game's own settings and keeps none.
    g_game.settings = Settings{};
    g_shell.settingsFile.path.clear();
    g_shell.settingsFile.unwritable = false;
    drainGlErrors();
}

void GameTest::TearDown()
{
    // The next test starts with its window shown and the game awake.
    windowStatus(GLUT_FULLY_RETAINED);
    g_game.paused = false;
    sleepOrWake();
    setClockSource(nullptr);
    setRandomSource(g_game.random, nullptr);
}

void GameTest::step(int ms)
{
    g_testNow += ms;
    idle();
}

void GameTest::tap(unsigned char key)
{
    keyboardDown(key, 0, 0);
    step();
    keyboardUp(key, 0, 0);
    step();
}

void GameTest::openMaze()
{
    MazeGrid& maze = *g_game.maze;
    for (std::uint32_t r = 1; r + 1 < maze.height; ++r) {
        for (std::uint32_t c = 1; c + 1 < maze.width; ++c) {
            std::uint8_t cell = 0;
            if (c == 1)
                cell |= WALL_NEG_X;
            if (c + 2 == maze.width)
                cell |= WALL_POS_X;
            if (r == 1)
                cell |= WALL_NEG_Y;
            if (r + 2 == maze.height)
                cell |= WALL_POS_Y;
            maze.cells[r * maze.width + c] = cell;
        }
    }
    buildCollisionGrid(maze);
}
