// The game step: menu navigation, the paused step, or one step of play
// (movement, monster, touch, item and goal), then the keys are aged and a
// redraw is asked for.
#include "core/rules.h"

#include <GL/glut.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "actors/monster.h"
#include "actors/movement.h"
#include "actors/player.h"
#include "core/clock.h"
#include "core/globals.h"
#include "core/keyboard.h"
#include "core/menu.h"
#include "core/pause.h"
#include "core/random.h"
#include "maze/generation.h"
#include "maze/map_view.h"
#include "maze/maze_grid.h"
#include "path/path_list.h"
#include "path/path_search.h"
#include "resources/texture_registry.h"

namespace {

constexpr float TOUCH_DISTANCE = 0.6f;
constexpr float MILLISECONDS_PER_SECOND = 1000.0f;
constexpr std::uint32_t MAZE_SIZE = 7;
constexpr int MONSTER_SPAN = 4;
constexpr int ITEM_SPAN = 5;
// However long the machine stalled, one step of play covers at most this
// much game time.
constexpr float MAX_STEP_SECONDS = 0.25f;
constexpr int MAX_STEP_MILLISECONDS = 250;
// After a touch the player is spared for more than this long, in game time
// (a stall of the process must not turn into a second touch), and for as
// long as the map view stays open.
constexpr int PROTECTION_MILLISECONDS = 1500;
// The monster steers in pieces short enough that a walk always ends within
// its arrival distance (1.5 cells/s x 0.01 s < 0.02) and a turn always ends
// within its one degree (pi rad/s x 0.01 s < 2 degrees): at longer steps it
// could swing round its target for ever.
constexpr float MONSTER_PIECE_SECONDS = 0.01f;

const char SPACE = ' ';
const char ESCAPE = 27;

// The cell of a stored coordinate.
int cellOf(float v)
{
    return static_cast<int>(v + 0.5f);
}

bool eitherHeld(char lower, char upper)
{
    return keyHeld(lower) || keyHeld(upper);
}

bool eitherPressed(char lower, char upper)
{
    return keyPressed(lower) || keyPressed(upper);
}

// Points the monster at the cell after its own on the route from the
// player's cell to the monster's; without one it keeps its target.
void retargetMonster(int playerColumn, int playerRow, int monsterColumn, int monsterRow)
{
    const std::unique_ptr<Path> path = findPath(*g_maze, playerColumn, playerRow, monsterColumn, monsterRow);
    if (path && path->next) {
        const int n = path->next->cell;
        const int w = static_cast<int>(g_maze->width);
        setMonsterTarget(*g_monster, Vector3f(static_cast<float>(n % w), static_cast<float>(n / w), 0.0f));
    }
}

// Draws an interior cell, column first, again and again until it is not
// the given one: the item and the goal never lie under the player.
void drawCellOtherThan(int column, int row, int& drawnColumn, int& drawnRow)
{
    do {
        drawnColumn = randomCell(ITEM_SPAN);
        drawnRow = randomCell(ITEM_SPAN);
    } while (drawnColumn == column && drawnRow == row);
}

// The pictures of the game being replaced: each new game loads its own set,
// so the old set goes, as its display lists do.
void releaseGameTextures()
{
    if (g_maze) {
        for (std::int32_t id : {g_maze->wallTexture, g_maze->wallBumpTexture, g_maze->floorTexture,
                                g_maze->parchmentTexture, g_maze->brickTexture}) {
            releaseTexture(id);
        }
    }
    if (g_player) {
        releaseTexture(g_player->heartTexture);
        releaseTexture(g_player->bloodTexture);
    }
    if (g_monster) {
        releaseTexture(g_monster->texture);
    }
}

void menuStep()
{
    MenuState& menu = *g_menu;
    // z and w: up (w for QWERTY keyboards); s: down.
    if ((eitherPressed('z', 'Z') || eitherPressed('w', 'W')) && menu.screen != SCREEN_HELP_PAGE) {
        menu.screen = (menu.screen + 2) % 3;
    }
    if (eitherPressed('s', 'S') && menu.screen != SCREEN_HELP_PAGE) {
        menu.screen = (menu.screen + 1) % 3;
    }
    if (keyPressed(SPACE)) {
        menuAction();
        if (menu.screen == SCREEN_PLAY) {
            startNewGame();
        }
    }
}

// The clock of play: restarted whenever play begins or resumes, so that time
// spent in a menu or paused is not walked through in the first step.
int g_previousTime = 0;
bool g_playing = false;

void playStep()
{
    // Escape stops everything at once: this step neither moves nor counts.
    if (keyPressed(ESCAPE)) {
        pausePlay();
        return;
    }

    const int now = elapsedMilliseconds();
    if (!g_playing) {
        g_previousTime = now;
        g_playing = true;
    }
    float dt = static_cast<float>(now - g_previousTime) / MILLISECONDS_PER_SECOND;
    dt = std::clamp(dt, 0.0f, MAX_STEP_SECONDS);
    advanceGameClock(std::clamp(now - g_previousTime, 0, MAX_STEP_MILLISECONDS));

    if (keyPressed(SPACE)) {
        g_mapView = !g_mapView;
        if (g_mapView) {
            rebuildMapList();
        }
    }

    Player& player = *g_player;
    if (!g_mapView) {
        float forward = 0.0f, strafe = 0.0f;
        // The arrows walk too, for keyboards where z, q, s, d are elsewhere.
        if (eitherHeld('z', 'Z') || eitherHeld('w', 'W') || specialHeld(ARROW_UP)) {
            forward = 1.0f;
        }
        if (eitherHeld('s', 'S') || specialHeld(ARROW_DOWN)) {
            forward = -1.0f;
        }
        if (eitherHeld('q', 'Q') || eitherHeld('a', 'A') || specialHeld(ARROW_LEFT)) {
            strafe = -1.0f;
        }
        if (eitherHeld('d', 'D') || specialHeld(ARROW_RIGHT)) {
            strafe = 1.0f;
        }
        if (forward != 0.0f || strafe != 0.0f) {
            movePlayer(player, dt, forward, strafe);
        }
    }

    if (eitherHeld('p', 'P')) {
        std::exit(0);
    }

    // A step with no time in it is still a step: the monster reports arrival.
    Monster& monster = *g_monster;
    float left = dt;
    do {
        const float piece = std::min(left, MONSTER_PIECE_SECONDS);
        if (updateMonster(monster, piece)) {
            retargetMonster(cellOf(player.position.x), cellOf(player.position.y), cellOf(monster.position.x),
                            cellOf(monster.position.y));
        }
        left -= piece;
    } while (left > 0.0f);

    // The protection ends only in a step with the map view closed, once its
    // 1.5 s of play are over: the player who looks at the map after a touch
    // stays spared until the map is closed. Ending it here, before the touch,
    // lets the monster touch again in this very step.
    if (player.hit && !g_mapView && gameMilliseconds() - player.hitTime > PROTECTION_MILLISECONDS) {
        player.hit = false;
    }
    if ((monster.position - player.position).length() < TOUCH_DISTANCE && !player.hit) {
        player.hit = true;
        player.lives -= 1;
        player.hitTime = gameMilliseconds();
        if (player.lives < 0) {
            g_menu->shown = true;
            g_menu->screen = SCREEN_GAME_OVER;
        }
    }

    if (!g_itemCarried) {
        const Vector3f item(static_cast<float>(g_itemCellX), static_cast<float>(g_itemCellY), 0.0f);
        if ((item - player.position).length() < TOUCH_DISTANCE) {
            g_itemCarried = true;
            onItemPickedUp();
        }
    } else {
        const Vector3f goal(static_cast<float>(g_goalCellX), static_cast<float>(g_goalCellY), 0.0f);
        if ((goal - player.position).length() < TOUCH_DISTANCE) {
            g_menu->shown = true;
            g_menu->screen = SCREEN_WIN;
        }
    }

    g_previousTime = elapsedMilliseconds();
}

} // namespace

void idle()
{
    if (g_menu->shown) {
        g_playing = false;
        menuStep();
    } else if (g_paused) {
        g_playing = false;
        pausedStep();
    } else {
        playStep();
    }
    endFrame();
    // Asleep, the frame on screen stays as it is; the step that paused has
    // asked for the one darkened frame itself.
    if (!gameAsleep()) {
        glutPostRedisplay();
    }
    sleepOrWake();
}

void startNewGame()
{
    g_itemCarried = false;
    g_paused = false;
    releaseGameTextures();

    if (g_maze) {
        releaseMazeLists(*g_maze);
    }
    g_maze = std::make_unique<MazeGrid>(MAZE_SIZE, MAZE_SIZE);
    generateMaze();

    g_player = std::make_unique<Player>(1.0f, 1.0f);

    const int monsterRow = randomCell(MONSTER_SPAN);
    const int monsterColumn = randomCell(MONSTER_SPAN);
    if (g_monster) {
        releaseMonsterList(*g_monster);
    }
    g_monster = std::make_unique<Monster>(
        Vector3f(static_cast<float>(monsterColumn), static_cast<float>(monsterRow), 0.0f));

    const int playerColumn = cellOf(g_player->position.x);
    const int playerRow = cellOf(g_player->position.y);
    drawCellOtherThan(playerColumn, playerRow, g_itemCellX, g_itemCellY);

    retargetMonster(playerColumn, playerRow, monsterColumn, monsterRow);
    // A monster dealt onto the player's own cell has no next cell: it waits
    // there instead of walking out of the maze, through its walls, to the
    // far point it was made facing.
    if (monsterColumn == playerColumn && monsterRow == playerRow) {
        setMonsterTarget(*g_monster, g_monster->position);
    }

    // The map view outlives a game; a new maze needs its own map list before
    // the next frame draws it.
    if (g_mapView) {
        rebuildMapList();
    }
}

void onItemPickedUp()
{
    const int playerColumn = cellOf(g_player->position.x);
    const int playerRow = cellOf(g_player->position.y);
    drawCellOtherThan(playerColumn, playerRow, g_goalCellX, g_goalCellY);

    const std::unique_ptr<Path> path = findPath(*g_maze, playerColumn, playerRow, g_goalCellX, g_goalCellY);
    buildPathList(*g_maze, path.get());
}
