// The warm-up while the title is first shown deals the first game ahead:
// the key on "Jouer" then takes that very game, the one the generator would
// have dealt, without dealing again; with no warm-up the key deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/monster.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/picture_files.h"
#include "game_fixture.h"
#include "math/random.h"
#include "maze/maze_grid.h"
#include "render/renderer.h"
#include "render/texture_registry.h"
#include "shell/game_step.h"
#include "shell/new_game.h"
#include "shell/warm_up.h"
#include "support/capture.h"

namespace {

class WarmUp : public GameTest {};

struct Deal {
    std::vector<std::uint8_t> cells;
    float monsterX, monsterY;
    int itemX, itemY;
};

Deal dealNow()
{
    return {g_game.maze->cells, g_game.monster->position.x, g_game.monster->position.y, g_game.itemCellX,
            g_game.itemCellY};
}

} // namespace

TEST_F(WarmUp, TheKeyTakesTheGameDealtAheadWhichIsTheGameTheGeneratorDeals)
{
    ASSERT_TRUE(g_game.menu->shown);
    // What the deal says on the console (the model's bounds) waits for the
    // game to be taken.
    int steps = 0;
    const std::string beforeTheKey = captureOutput([&] {
                                         armWarmUp();
                                         noteTitleShown();
                                         while (warmUpStep()) {
                                             ++steps;
                                         }
                                     }).out;
    EXPECT_EQ(steps, 3) << "pictures, programs, the deal, then the unseen frame";
    ASSERT_NE(g_game.maze, nullptr);
    EXPECT_TRUE(g_game.menu->shown) << "the title stays on screen";
    const MazeGrid* dealt = g_game.maze.get();
    const Deal ahead = dealNow();
    const int draws = g_drawCount;

    const std::string atTheKey = captureOutput([this] { tap(' '); }).out;
    EXPECT_EQ(beforeTheKey, "");
    EXPECT_FALSE(atTheKey.empty()) << "the model's bounds, told as the game is taken";
    EXPECT_FALSE(g_game.menu->shown);
    EXPECT_EQ(g_game.maze.get(), dealt) << "not dealt again";
    EXPECT_EQ(g_drawCount, draws) << "the generator has not moved";

    // The same seed dealt by startNewGame gives the same game.
    seedRandom(g_game.random, 0);
    startNewGame();
    const Deal fresh = dealNow();
    EXPECT_EQ(fresh.cells, ahead.cells);
    EXPECT_EQ(fresh.monsterX, ahead.monsterX);
    EXPECT_EQ(fresh.monsterY, ahead.monsterY);
    EXPECT_EQ(fresh.itemX, ahead.itemX);
    EXPECT_EQ(fresh.itemY, ahead.itemY);
}

TEST_F(WarmUp, WithNoGameDealtAheadTheKeyDeals)
{
    // The warm-up has run its course (or never ran): nothing is kept ahead.
    while (warmUpStep()) {
    }
    ASSERT_TRUE(g_game.menu->shown);
    startNewGame();
    const MazeGrid* before = g_game.maze.get();
    g_game.menu->screen = SCREEN_PLAY;
    tap(' ');
    EXPECT_FALSE(g_game.menu->shown);
    EXPECT_NE(g_game.maze.get(), before);
}

// On a screen whose full screen shows the larger menu pictures, they load
// last, one a step, once the game dealt ahead has had its unseen frame:
// neither the first title frame nor the first play frame waits for them.
TEST_F(WarmUp, TheLargerPicturesLoadLastOneAStepWhileTheTitleIsShown)
{
    MenuPictureSet& pictures = g_render.resources.menu;
    pictures.loadSharpAhead = true;
    int steps = 0;
    bool noneBeforeTheDeal = true;
    captureOutput([&] {
        armWarmUp();
        noteTitleShown();
        while (warmUpStep()) {
            ++steps;
            const bool anyTried = std::find(pictures.sharpTried.begin(), pictures.sharpTried.end(), true) !=
                                  pictures.sharpTried.end();
            if (!g_game.dealtAhead && anyTried) {
                noneBeforeTheDeal = false;
            }
        }
    });
    EXPECT_TRUE(noneBeforeTheDeal);
    EXPECT_EQ(steps, 4 + MENU_PICTURES) << "pictures, programs, the deal, the unseen frame, then one a step";
    for (int picture = 0; picture < MENU_PICTURES; ++picture) {
        EXPECT_TRUE(pictures.sharpTried[picture]) << picture;
        EXPECT_TRUE(textureLoaded(pictures.sharp[picture])) << picture;
    }
}

// Once play has begun they wait to be shown: no picture loads in play.
TEST_F(WarmUp, InPlayTheLargerPicturesWaitToBeShown)
{
    MenuPictureSet& pictures = g_render.resources.menu;
    pictures.loadSharpAhead = true;
    captureOutput([this] {
        armWarmUp();
        noteTitleShown();
        g_game.menu->screen = SCREEN_PLAY;
        tap(' ');
    });
    ASSERT_FALSE(g_game.menu->shown);
    captureOutput([] {
        while (warmUpStep()) {
        }
    });
    for (int picture = 0; picture < MENU_PICTURES; ++picture) {
        EXPECT_FALSE(pictures.sharpTried[picture]) << picture;
    }
}
