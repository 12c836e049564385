// A new game dealt into the record.
#include "game/new_game.h"

#include <memory>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/maze_size.h"
#include "game/rules/game_deal.h"
#include "maze/generation.h"
#include "maze/maze_grid.h"

// Rebuilds the record from game.random, so the order of these calls decides which numbers each
// object gets.
void dealNewGame(Game& game)
{
    game.paused = false;
    game.maze = std::make_unique<MazeGrid>(MAZE_SIZE, MAZE_SIZE);
    generateMaze(*game.maze, game.random);
    game.player = std::make_unique<Player>(1.0f, 1.0f, game.maze.get());
    game.monster = std::make_unique<Monster>(dealMonsterStart(game.random), game.monsterModelBox);
    // PlayWorld holds references, so it is built only once the new maze, player and monster are in
    // place.
    PlayWorld world = playWorldOf(game);
    dealErrand(world);
}
