// The rules of one step of play, in the order the game has always applied
// them: map toggle, walk, quit, the monster's hunt, touch, item or goal.
#include "game/rules/play_step.h"

#include <algorithm>
#include <memory>

#include "actors/monster.h"
#include "actors/movement.h"
#include "actors/player.h"
#include "game/maze_size.h"
#include "game/rules/timing.h"
#include "math/random.h"
#include "maze/maze_grid.h"
#include "maze/world_point.h"
#include "path/path_search.h"

namespace {

constexpr float TOUCH_DISTANCE = 0.6f;
constexpr float MILLISECONDS_PER_SECOND = 1000.0f;
// The monster steers in pieces short enough that a walk always ends within
// its arrival distance (1.5 cells/s x 0.01 s < 0.02) and a turn always ends
// within its one degree (pi rad/s x 0.01 s < 2 degrees): at longer steps it
// could swing round its target for ever.
constexpr float MONSTER_PIECE_SECONDS = 0.01f;

} // namespace

int cellOf(float v)
{
    return static_cast<int>(worldCoordinate(v));
}

void retargetMonster(PlayWorld& world, int playerColumn, int playerRow, int monsterColumn, int monsterRow)
{
    const std::unique_ptr<Path> path =
        findPath(world.maze, playerColumn, playerRow, monsterColumn, monsterRow);
    if (path && path->next) {
        const int n = path->next->cell;
        const int w = static_cast<int>(world.maze.width);
        setMonsterTarget(world.monster, Vector3f(static_cast<float>(n % w), static_cast<float>(n / w), 0.0f));
    }
}

void pickCellOtherThan(Random& random, int column, int row, int& pickedColumn, int& pickedRow)
{
    do {
        pickedColumn = randomCell(random, ITEM_SPAN);
        pickedRow = randomCell(random, ITEM_SPAN);
    } while (pickedColumn == column && pickedRow == row);
}

void pickGoalCell(PlayWorld& world)
{
    pickCellOtherThan(world.random, cellOf(world.player.position.x), cellOf(world.player.position.y),
                      world.goalCellX, world.goalCellY);
}

PlayEvents stepPlay(PlayWorld& world, const PlayInput& input, int milliseconds)
{
    PlayEvents events;
    // Escape stops everything at once: this step neither moves nor counts.
    if (input.pause) {
        events.paused = true;
        return events;
    }

    // However long the machine stalled, one step covers at most the cap.
    const int stepMilliseconds = std::clamp(milliseconds, 0, MAX_STEP_MILLISECONDS);
    const float dt = static_cast<float>(stepMilliseconds) / MILLISECONDS_PER_SECOND;
    world.gameTime += stepMilliseconds;

    if (input.toggleMap) {
        world.mapView = !world.mapView;
        events.mapOpened = world.mapView;
    }

    Player& player = world.player;
    if (!world.mapView && (input.forward != 0.0f || input.strafe != 0.0f)) {
        movePlayer(player, dt, input.forward, input.strafe);
    }

    if (input.quit) {
        events.quit = true;
        return events;
    }

    // A step with no time in it is still a step: the monster reports arrival.
    Monster& monster = world.monster;
    float left = dt;
    do {
        const float piece = std::min(left, MONSTER_PIECE_SECONDS);
        if (updateMonster(monster, piece)) {
            retargetMonster(world, cellOf(player.position.x), cellOf(player.position.y),
                            cellOf(monster.position.x), cellOf(monster.position.y));
        }
        left -= piece;
    } while (left > 0.0f);

    // The protection ends only in a step with the map view closed, once its
    // 1.5 s of play are over: the player who looks at the map after a touch
    // stays spared until the map is closed. Ending it here, before the touch,
    // lets the monster touch again in this very step.
    if (player.hit && !world.mapView && world.gameTime - player.hitTime > PROTECTION_MILLISECONDS) {
        player.hit = false;
    }
    if ((monster.position - player.position).length() < TOUCH_DISTANCE && !player.hit) {
        player.hit = true;
        player.lives -= 1;
        player.hitTime = world.gameTime;
        events.touched = true;
        events.lost = player.lives < 0;
    }

    if (!world.itemCarried) {
        const Vector3f item(static_cast<float>(world.itemCellX), static_cast<float>(world.itemCellY), 0.0f);
        if ((item - player.position).length() < TOUCH_DISTANCE) {
            world.itemCarried = true;
            pickGoalCell(world);
            events.itemPickedUp = true;
        }
    } else {
        const Vector3f goal(static_cast<float>(world.goalCellX), static_cast<float>(world.goalCellY), 0.0f);
        events.won = (goal - player.position).length() < TOUCH_DISTANCE;
    }
    return events;
}
