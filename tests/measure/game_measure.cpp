// Figures, not tests: the memory a run holds after 0, 1, 100 and 1,000 new
// games, and the lives that stalls of the process cost. Built as
// mirevault_measure, never run by ctest; run it from the repository root
// under X (tools/with-xvfb build/tests/mirevault_measure).
#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "gl/game_fixture.h"
#include "maze/maze_grid.h"
#include "shell/display.h"
#include "shell/game_step.h"
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

static long rssKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

TEST_F(GameTest, MeasureRss)
{
    const int marks[] = {0, 1, 100, 1000};
    int played = 0;
    for (int mark : marks) {
        while (played < mark) {
            g_game.menu->shown = true;
            g_game.menu->screen = SCREEN_PLAY;
            tap(' ');
            display();
            ++played;
        }
        glFinish();
        std::printf("MEASURE rss after %d new games: %.1f MB\n", mark, rssKb() / 1024.0);
    }
}

TEST_F(GameTest, MeasureStalls)
{
    // Standing still with the monster on the player: one second of play in
    // 20 ms frames, with and without four 2 s stalls; display after every step.
    for (bool stalls : {false, true}) {
        g_game.menu->shown = true;
        g_game.menu->screen = SCREEN_PLAY;
        tap(' ');
        openMaze();
        g_game.itemCellX = 5;
        g_game.itemCellY = 5;
        const int before = g_game.player->lives;
        for (int frame = 0; frame < 50; ++frame) {
            g_game.monster->position = g_game.player->position;
            g_game.monster->target = g_game.monster->position;
            step(stalls && frame % 12 == 6 ? 2000 : 20);
            display();
        }
        std::printf("MEASURE %s: lives lost %d\n",
                    stalls ? "1 s of play with four 2 s stalls" : "1 s of play, no stall",
                    before - g_game.player->lives);
    }
    // The stall test: a touch, then stalls of 2 s, 10 s and 60 s.
    g_game.menu->shown = true;
    g_game.menu->screen = SCREEN_PLAY;
    tap(' ');
    openMaze();
    g_game.itemCellX = 5;
    g_game.itemCellY = 5;
    const int before = g_game.player->lives;
    for (int ms : {20, 2000, 10000, 60000}) {
        g_game.monster->position = g_game.player->position;
        g_game.monster->target = g_game.monster->position;
        step(ms);
        display();
    }
    std::printf("MEASURE touch then stalls of 2 s, 10 s, 60 s: lives lost %d\n",
                before - g_game.player->lives);
}
