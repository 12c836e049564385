// What a new game needs of the shell: the pictures and the model loaded
// once, the lists of each maze dealt, and the guide line laid once the item
// is picked up.
#include "shell/new_game.h"

#include <memory>

#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/new_game.h"
#include "game/rules/game_deal.h"
#include "maze/maze_grid.h"
#include "path/path_search.h"
#include "render/map_view.h"
#include "render/maze_lists.h"
#include "render/path_list.h"
#include "render/render_resources.h"
#include "render/renderer.h"

void loadWhatGamesNeed()
{
    // A new game reads no file: the pictures and the model are loaded once
    // for the run, before the first game (the warm-up loads them while the
    // title is shown).
    loadGameResources(g_render.resources);
    g_game.monsterModelBox = g_render.resources.monsterBox;
}

void buildDealtGameLists()
{
    buildMazeLists(g_render.mazeLists, *g_game.maze);
    // The map view outlives a game; a new maze needs its own map list before
    // the next frame draws it.
    if (g_game.mapView) {
        rebuildMapList(g_game, g_render.mazeLists);
    }
}

void startNewGame()
{
    loadWhatGamesNeed();
    dealNewGame(g_game);
    buildDealtGameLists();
}

void layGuideLine()
{
    const std::unique_ptr<Path> path =
        findPath(*g_game.maze, cellOf(g_game.player->position.x), cellOf(g_game.player->position.y),
                 g_game.goalCellX, g_game.goalCellY);
    buildPathList(g_render.mazeLists, *g_game.maze, path.get());
}
