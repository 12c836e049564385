// The rules of one step of play, without a window: plain records in, events out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/rules/game_deal.h"
#include "game/rules/play_step.h"
#include "game/rules/timing.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "path/path_search.h"
#include "support/mazes.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

// Values handed out in turn instead of the generator's, then 0.
std::vector<int> g_draws;
// Index of the next scripted value. It stops at the script's length, so reaching g_draws.size()
// means the whole script was used; zeros handed out after that are not counted.
size_t g_drawn = 0;
// Both arguments, the draw's number and the generator's own value, are ignored, so a test's
// results do not depend on any seed.
int scriptedDraw(int, int)
{
    return g_drawn < g_draws.size() ? g_draws[g_drawn++] : 0;
}

// A game of 7 x 7 cells with every interior wall open, the player in the
// middle looking along +x, the monster and the item in far corners.
struct Game {
    MazeGrid maze{7, 7};
    Player player;
    Monster monster;
    bool itemCarried = false;
    int itemCellX = 5, itemCellY = 1;
    // (0, 0) is a border cell, outside the interior 1 to 5, so a player inside the maze cannot
    // stand on the goal until one is set.
    int goalCellX = 0, goalCellY = 0;
    bool mapView = false;
    int gameTime = 0;
    // The world works on the fields above, not on copies: tests change and read them directly
    // around stepPlay. It is declared last because members are initialised in declaration order
    // and it is built from the others.
    PlayWorld world{maze,      player,    monster, itemCarried, itemCellX, itemCellY,
                    goalCellX, goalCellY, mapView, gameTime,    g_random};

    Game()
    {
        initBorder(maze);
        // Only interior cells 1 to 5 are opened, and each keeps a wall just where it meets the
        // border. With width 7, c == 1 gets WALL_NEG_X and c == 5 (5 + 2 == 7) gets WALL_POS_X, so
        // corner (1, 1) ends up with WALL_NEG_X and WALL_NEG_Y.
        for (std::uint32_t r = 1; r + 1 < maze.height; ++r) {
            for (std::uint32_t c = 1; c + 1 < maze.width; ++c) {
                std::uint8_t cell = 0;
                cell |= c == 1 ? WALL_NEG_X : 0;
                cell |= c + 2 == maze.width ? WALL_POS_X : 0;
                cell |= r == 1 ? WALL_NEG_Y : 0;
                cell |= r + 2 == maze.height ? WALL_POS_Y : 0;
                maze.cells[r * maze.width + c] = cell;
            }
        }
        // Built from the cells, so it has to follow the loop; a test that replaces the maze must
        // build it again.
        buildCollisionGrid(maze);
        player.maze = &maze;
        player.position = Vector3f(3.0f, 3.0f, 0.0f);
        monster.position = Vector3f(5.0f, 5.0f, 0.0f);
        monster.heading = Vector3f(0.0f, -1.0f, 0.0f);
        // A monster standing on its target counts as arrived, so a step that reaches the monster's
        // turn gives it a new target. Tests that want a known walk set the target themselves.
        monster.target = monster.position;
    }

    // The monster stands on the player and stays there.
    PlayEvents touchStep(int ms)
    {
        // Placed afresh on every call, because an earlier step may have given the monster a new
        // target and moved it.
        monster.position = player.position;
        monster.target = monster.position;
        return stepPlay(world, PlayInput{}, ms);
    }
};

class PlayStep : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // A test that sets no script of its own therefore gets 0 for every draw. The script and
        // its index are shared by the file, so leftovers would change the next test's draws.
        g_draws.clear();
        g_drawn = 0;
        setRandomSource(g_random, scriptedDraw);
    }
    void TearDown() override { setRandomSource(g_random, nullptr); }
};

} // namespace

TEST_F(PlayStep, EscapeStopsTheStepBeforeAnythingMovesOrTimePasses)
{
    Game game;
    // With somewhere to go, the monster would move in a full step, so its unchanged position below
    // shows that the step stopped early.
    game.monster.target = Vector3f(5.0f, 1.0f, 0.0f);
    PlayInput input;
    // Every other request in this input is made together with the pause, so each check below shows
    // that the pause is handled first.
    input.pause = true;
    input.forward = 1.0f;
    input.toggleMap = true;
    input.quit = true;
    const PlayEvents events = stepPlay(game.world, input, 200);
    EXPECT_TRUE(events.paused);
    EXPECT_FALSE(events.quit);
    EXPECT_FALSE(game.mapView);
    EXPECT_EQ(game.gameTime, 0);
    EXPECT_EQ(game.player.position.x, 3.0f);
    EXPECT_EQ(game.monster.position.y, 5.0f);
}

TEST_F(PlayStep, AStepCoversAtMostTheCapAndNeverRunsBackwards)
{
    struct Case {
        int ms, counted;
    };
    for (const Case c :
         {Case{0, 0}, Case{40, 40}, Case{250, 250}, Case{251, 250}, Case{60000, 250}, Case{-500, 0}}) {
        // A fresh game for each case, so time and position are counted from 0 and 3.0. For 60000
        // ms only 250 count, which is half a cell; for -500 ms nothing moves.
        Game game;
        PlayInput input;
        input.forward = 1.0f;
        stepPlay(game.world, input, c.ms);
        EXPECT_EQ(game.gameTime, c.counted) << c.ms << " ms";
        // Two cells per second along +x.
        EXPECT_NEAR(game.player.position.x - 3.0f, 2.0f * c.counted / 1000.0f, 1e-5f) << c.ms << " ms";
    }
    // The table above spells out 250, so a changed cap stops the build here instead of failing
    // cases one by one.
    static_assert(MAX_STEP_MILLISECONDS == 250);
}

TEST_F(PlayStep, TheMapOpensAndClosesAndHoldsThePlayerButNotTheMonster)
{
    Game game;
    game.monster.target = Vector3f(5.0f, 1.0f, 0.0f);
    game.monster.heading = Vector3f(0.0f, -1.0f, 0.0f);
    PlayInput input;
    input.toggleMap = true;
    input.forward = 1.0f;
    PlayEvents events = stepPlay(game.world, input, 100);
    EXPECT_TRUE(events.mapOpened);
    EXPECT_TRUE(game.mapView);
    // The map is toggled before the walk, so the forward input of the opening step is already
    // ignored.
    EXPECT_EQ(game.player.position.x, 3.0f);
    EXPECT_LT(game.monster.position.y, 5.0f);

    // toggleMap flips the map once per step in which it is set. Left false, the map stays open and
    // still holds the player.
    input.toggleMap = false;
    stepPlay(game.world, input, 100);
    EXPECT_EQ(game.player.position.x, 3.0f);

    input.toggleMap = true;
    events = stepPlay(game.world, input, 100);
    EXPECT_FALSE(events.mapOpened);
    EXPECT_FALSE(game.mapView);
    // The closing step walks again at once: 2 cells per second for 100 ms is 0.2, from 3.0 to 3.2.
    EXPECT_NEAR(game.player.position.x, 3.2f, 1e-5f);
}

TEST_F(PlayStep, QuitEndsTheStepAfterTheWalkWithTheMonsterStillWhereItWas)
{
    Game game;
    game.monster.target = Vector3f(5.0f, 1.0f, 0.0f);
    PlayInput input;
    input.quit = true;
    input.strafe = 1.0f;
    const PlayEvents events = stepPlay(game.world, input, 100);
    EXPECT_TRUE(events.quit);
    EXPECT_NEAR(game.player.position.y, 2.8f, 1e-5f); // right of +x is -y
    // Quit is acted on between the player's walk and the monster's move: the player has gone 0.2
    // cells, the monster none.
    EXPECT_EQ(game.monster.position.y, 5.0f);
}

TEST_F(PlayStep, ATouchCostsOneLifeThenSparesThePlayerForTheProtection)
{
    Game game;
    // Starting away from 0 shows that hitTime is the game's clock after the step's time is added,
    // 5000 + 20, and not a duration.
    game.gameTime = 5000;
    PlayEvents events = game.touchStep(20);
    EXPECT_FALSE(events.lost);
    EXPECT_EQ(game.player.lives, 4);
    EXPECT_TRUE(game.player.hit);
    EXPECT_EQ(game.player.hitTime, 5020);
    // Six steps of the capped 250 ms: 1500 ms of game time, still spared.
    for (int i = 0; i < 6; ++i) {
        game.touchStep(60000);
        EXPECT_EQ(game.player.lives, 4) << "step " << i;
    }
    EXPECT_EQ(game.gameTime, 6520);
    // At 6520 exactly 1500 ms have passed since the hit at 5020 and the player is still spared;
    // one more millisecond makes 1501 and the touch counts. The new hit starts the protection
    // again from 6521.
    game.touchStep(1);
    EXPECT_EQ(game.player.lives, 3);
    EXPECT_EQ(game.player.hitTime, 6521);
}

TEST_F(PlayStep, TheLastLifeLostIsAGameOverUnlessTheGoalIsReachedInTheSameStep)
{
    Game game;
    // Zero lives is still a game in play. The next touch takes the count to -1, and that is what
    // reports the loss.
    game.player.lives = 0;
    EXPECT_TRUE(game.touchStep(20).lost);
    EXPECT_EQ(game.player.lives, -1);

    Game winning;
    winning.player.lives = 0;
    winning.itemCarried = true;
    // The goal is put on the cell where the player and the monster both stand, so one step meets
    // both endings. The events report both, and whoever reads them has to choose.
    winning.goalCellX = 3;
    winning.goalCellY = 3;
    const PlayEvents events = winning.touchStep(20);
    EXPECT_TRUE(events.lost);
    EXPECT_TRUE(events.won);
}

TEST_F(PlayStep, ReachingTheItemPicksAGoalOffThePlayersCellAndReachingTheGoalWins)
{
    Game game;
    game.player.position = Vector3f(5.0f, 1.4f, 0.0f);
    // The goal's first draw, (5, 1), is the player's own cell: drawn again, (5, 3).
    g_draws = {32767, 0, 32767, 16000};
    // Draws are used in pairs, x before y. 32767 gives the last interior cell, 5, and 0 the first,
    // 1; 16000, a little under half of the range, gives the middle one, 3.
    PlayEvents events = stepPlay(game.world, PlayInput{}, 20);
    EXPECT_TRUE(events.itemPickedUp);
    EXPECT_TRUE(game.itemCarried);
    EXPECT_EQ(game.goalCellX, 5);
    EXPECT_EQ(game.goalCellY, 3);
    EXPECT_EQ(g_drawn, 4u);
    EXPECT_FALSE(events.won);

    // The player still stands by the item's cell, but a carried item is not picked up twice.
    events = stepPlay(game.world, PlayInput{}, 20);
    EXPECT_FALSE(events.itemPickedUp);
    EXPECT_FALSE(events.won);
    // Half a cell short of the goal's centre at (5, 3) is near enough to win.
    game.player.position = Vector3f(5.0f, 2.5f, 0.0f);
    EXPECT_TRUE(stepPlay(game.world, PlayInput{}, 20).won);
}

TEST_F(PlayStep, AnArrivingMonsterIsSentToTheNextCellOfTheRouteToThePlayer)
{
    Game game;
    game.player.position = Vector3f(1.0f, 5.0f, 0.0f);
    game.monster.position = Vector3f(4.0f, 5.0f, 0.0f);
    game.monster.target = game.monster.position;
    // A step of 0 ms moves nothing, yet arrival is still handled, so only the target changes.
    stepPlay(game.world, PlayInput{}, 0);
    // The search is asked from the player to the monster, and the returned list runs from the
    // monster's end: its next entry is the cell beside (4, 5).
    const std::unique_ptr<Path> route = findPath(game.maze, 1, 5, 4, 5);
    ASSERT_TRUE(route && route->next);
    // A cell number is row * 7 + column, so 38 is x = 38 % 7 = 3 and y = 38 / 7 = 5.
    EXPECT_EQ(game.monster.target.x, static_cast<float>(route->next->cell % 7));
    EXPECT_EQ(game.monster.target.y, static_cast<float>(route->next->cell / 7));
    EXPECT_EQ(std::abs(game.monster.target.x - 4.0f) + std::abs(game.monster.target.y - 5.0f), 1.0f);
}

TEST_F(PlayStep, AGameIsDealtTheSameWayFromTheSameSeed)
{
    // Removes the fixture's script; with every draw 0, equal deals would say nothing about the
    // seed.
    setRandomSource(g_random, nullptr);
    const auto deal = [](unsigned seed) {
        Game game;
        // The seed goes in here only, and the monster's start and the errand then draw from the
        // same generator, so the order of these calls is part of the result. The maze is assigned
        // in place, which keeps player.maze pointing at it.
        game.maze = carvedMaze(7, 7, seed, g_random);
        buildCollisionGrid(game.maze);
        game.player.position = Vector3f(1.0f, 1.0f, 0.0f);
        game.monster.position = dealMonsterStart(g_random);
        game.monster.target = Vector3f(10.0f, 2.0f, 0.0f);
        dealErrand(game.world);
        return std::vector<float>{game.monster.position.x,
                                  game.monster.position.y,
                                  static_cast<float>(game.itemCellX),
                                  static_cast<float>(game.itemCellY),
                                  game.monster.target.x,
                                  game.monster.target.y};
    };
    EXPECT_EQ(deal(0), deal(0));
    const std::vector<float> first = deal(0);
    for (float v : {first[0], first[1], first[2], first[3]}) {
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 5.0f);
    }
    EXPECT_FALSE(first[2] == 1.0f && first[3] == 1.0f) << "the item on the player's start cell";
}

TEST_F(PlayStep, AMonsterDealtOntoThePlayersCellWaitsThere)
{
    Game game;
    game.player.position = Vector3f(1.0f, 1.0f, 0.0f);
    // The first pair puts the monster on (1, 1), the player's cell; the second puts the item on
    // (4, 4), as 20000 / 32768 of five cells is 3.05, the fourth.
    g_draws = {0, 0, 20000, 20000};
    game.monster.position = dealMonsterStart(g_random);
    game.monster.target = Vector3f(10.0f, 2.0f, 0.0f);
    dealErrand(game.world);
    EXPECT_EQ(game.monster.position.x, 1.0f);
    EXPECT_EQ(game.monster.position.y, 1.0f);
    // With no next cell to walk to, dealErrand replaces the out-of-maze target (10, 2) by the
    // monster's own cell.
    EXPECT_EQ(game.monster.target.x, 1.0f);
    EXPECT_EQ(game.monster.target.y, 1.0f);
    EXPECT_EQ(game.itemCellX, 4);
    EXPECT_EQ(game.itemCellY, 4);
    EXPECT_FALSE(game.itemCarried);
}

TEST_F(PlayStep, TheOpenMapSparesThePlayerUntilItIsClosed)
{
    Game game;
    game.touchStep(20);
    ASSERT_EQ(game.player.lives, 4);
    PlayInput toggle;
    toggle.toggleMap = true;
    stepPlay(game.world, toggle, 20);
    ASSERT_TRUE(game.mapView);
    // Ten seconds of play with the map open and the monster on the player.
    for (int i = 0; i < 40; ++i) {
        // 40 steps of 250 ms far outlast the 1500 ms of protection, so it is the open map that
        // spares the player here.
        game.touchStep(250);
    }
    EXPECT_EQ(game.player.lives, 4);
    EXPECT_TRUE(game.player.hit);
    // Placed by hand, because touchStep sends an empty input and could not close the map. The
    // closing step itself already costs the life.
    game.monster.position = game.player.position;
    game.monster.target = game.monster.position;
    stepPlay(game.world, toggle, 20);
    EXPECT_FALSE(game.mapView);
    EXPECT_EQ(game.player.lives, 3);
}
