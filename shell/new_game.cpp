// Setting up a new game: the previous game's pictures and lists released,
// a new maze generated, the player and the monster made and the errand dealt;
// and the guide line laid once the item is picked up.
#include "shell/new_game.h"

#include <cstdint>
#include <memory>

#include "actors/monster.h"
#include "actors/player.h"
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
#include "shell/pause.h"

namespace {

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

} // namespace

// The play step's view of the game being played, through the globals.
PlayWorld gameWorld()
{
    return PlayWorld{*g_maze,     *g_player,   *g_monster,  g_itemCarried, g_itemCellX,
                     g_itemCellY, g_goalCellX, g_goalCellY, g_mapView,     g_gameTime};
}

void startNewGame()
{
    setPaused(false);
    releaseGameTextures();

    if (g_maze) {
        releaseMazeLists(*g_maze);
    }
    g_maze = std::make_unique<MazeGrid>(MAZE_SIZE, MAZE_SIZE);
    generateMaze();

    g_player = std::make_unique<Player>(1.0f, 1.0f);

    const Vector3f monsterStart = dealMonsterStart();
    if (g_monster) {
        releaseMonsterList(*g_monster);
    }
    g_monster = std::make_unique<Monster>(monsterStart);

    PlayWorld world = gameWorld();
    dealErrand(world);

    // The map view outlives a game; a new maze needs its own map list before
    // the next frame draws it.
    if (g_mapView) {
        rebuildMapList();
    }
}

void onItemPickedUp()
{
    PlayWorld world = gameWorld();
    pickGoalCell(world);
    layGuideLine();
}

void layGuideLine()
{
    const std::unique_ptr<Path> path = findPath(*g_maze, cellOf(g_player->position.x),
                                                cellOf(g_player->position.y), g_goalCellX, g_goalCellY);
    buildPathList(*g_maze, path.get());
}
