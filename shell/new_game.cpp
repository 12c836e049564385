// Setting up a new game: the previous game's pictures and lists released,
// a new maze generated, the player and the monster made and the errand dealt;
// and the guide line laid once the item is picked up.
#include "shell/new_game.h"

#include <cstdint>
#include <memory>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/maze_size.h"
#include "game/rules/game_deal.h"
#include "maze/maze_grid.h"
#include "path/path_search.h"
#include "render/generation.h"
#include "render/map_view.h"
#include "render/monster_model.h"
#include "render/path_list.h"
#include "render/texture_registry.h"

namespace {

// The pictures of the game being replaced: each new game loads its own set,
// so the old set goes, as its display lists do.
void releaseGameTextures()
{
    if (g_game.maze) {
        for (std::int32_t id :
             {g_game.maze->wallTexture, g_game.maze->wallBumpTexture, g_game.maze->floorTexture,
              g_game.maze->parchmentTexture, g_game.maze->brickTexture}) {
            releaseTexture(id);
        }
    }
    if (g_game.player) {
        releaseTexture(g_game.player->heartTexture);
        releaseTexture(g_game.player->bloodTexture);
    }
    if (g_game.monster) {
        releaseTexture(g_game.monster->texture);
    }
}

} // namespace

void startNewGame()
{
    g_game.paused = false;
    releaseGameTextures();

    if (g_game.maze) {
        releaseMazeLists(*g_game.maze);
    }
    g_game.maze = std::make_unique<MazeGrid>(MAZE_SIZE, MAZE_SIZE);
    generateMaze();

    g_game.player = std::make_unique<Player>(1.0f, 1.0f);

    const Vector3f monsterStart = dealMonsterStart(g_game.random);
    if (g_game.monster) {
        releaseMonsterList(*g_game.monster);
    }
    g_game.monster = std::make_unique<Monster>(monsterStart);

    PlayWorld world = playWorldOf(g_game);
    dealErrand(world);

    // The map view outlives a game; a new maze needs its own map list before
    // the next frame draws it.
    if (g_game.mapView) {
        rebuildMapList();
    }
}

void onItemPickedUp()
{
    PlayWorld world = playWorldOf(g_game);
    pickGoalCell(world);
    layGuideLine();
}

void layGuideLine()
{
    const std::unique_ptr<Path> path =
        findPath(*g_game.maze, cellOf(g_game.player->position.x), cellOf(g_game.player->position.y),
                 g_game.goalCellX, g_game.goalCellY);
    buildPathList(*g_game.maze, path.get());
}
