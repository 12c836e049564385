// The play step's view of the game record.
#include "game/game.h"

PlayWorld playWorldOf(Game& game)
{
    return PlayWorld{*game.maze,     *game.player,   *game.monster,  game.itemCarried,
                     game.itemCellX, game.itemCellY, game.goalCellX, game.goalCellY,
                     game.mapView,   game.gameTime,  game.random};
}
