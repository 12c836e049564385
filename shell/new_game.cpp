// Setting up a new game: a new maze generated and its lists built, the
// player and the monster made and the errand dealt; and the guide line laid
// once the item is picked up.
#include "shell/new_game.h"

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
#include "render/maze_lists.h"
#include "render/path_list.h"
#include "render/render_resources.h"
#include "render/renderer.h"

void startNewGame()
{
    g_game.paused = false;
    // The pictures and the model are loaded once for the run, with the
    // first game (the warm-up deals it while the title is shown); a new game
    // reads no file.
    loadGameResources(g_render.resources);

    g_game.maze = std::make_unique<MazeGrid>(MAZE_SIZE, MAZE_SIZE);
    generateMaze();
    buildMazeLists(g_render.mazeLists, *g_game.maze);

    g_game.player = std::make_unique<Player>(1.0f, 1.0f, g_game.maze.get());

    const Vector3f monsterStart = dealMonsterStart(g_game.random);
    g_game.monster = std::make_unique<Monster>(monsterStart, g_render.resources.monsterBox);

    PlayWorld world = playWorldOf(g_game);
    dealErrand(world);

    // The map view outlives a game; a new maze needs its own map list before
    // the next frame draws it.
    if (g_game.mapView) {
        rebuildMapList(g_game, g_render.mazeLists);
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
    buildPathList(g_render.mazeLists, *g_game.maze, path.get());
}
