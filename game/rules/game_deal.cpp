// The draws that deal a game, in the order every game has drawn them.
#include "game/rules/game_deal.h"

#include "actors/monster.h"
#include "actors/player.h"
#include "game/maze_size.h"
#include "math/random.h"

// Draws the monster's cell, then the item's, from one generator; dealErrand needs the player and
// monster already placed.
Vector3f dealMonsterStart(Random& random)
{
    // Separate statements fix the row as the first draw; constructor arguments have no set
    // evaluation order.
    const int row = randomCell(random, MONSTER_SPAN);
    const int column = randomCell(random, MONSTER_SPAN);
    return Vector3f(static_cast<float>(column), static_cast<float>(row), 0.0f);
}

void dealErrand(PlayWorld& world)
{
    world.itemCarried = false;
    const int playerColumn = cellOf(world.player.position.x);
    const int playerRow = cellOf(world.player.position.y);
    pickCellOtherThan(world.random, playerColumn, playerRow, world.itemCellX, world.itemCellY);

    const int monsterColumn = cellOf(world.monster.position.x);
    const int monsterRow = cellOf(world.monster.position.y);
    retargetMonster(world, playerColumn, playerRow, monsterColumn, monsterRow);
    // With both in one cell the route has no next cell, so retargetMonster leaves the old target
    // standing.
    if (monsterColumn == playerColumn && monsterRow == playerRow) {
        setMonsterTarget(world.monster, world.monster.position);
    }
}
