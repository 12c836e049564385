// Whole games on the rules alone, without a window: the games the program's
// own generator deals, played through stepPlay with step times from a
// millisecond to a three-second stall. Walking games follow the routes of
// findPath to the item and then the goal; standing games wait for the
// monster until the game is over. After every step the game must still make
// sense. The games, the step times and the turns are those of the windowed
// whole-game test, which plays them through the GLUT callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/rules/game_deal.h"
#include "game/rules/play_step.h"
#include "game/rules/timing.h"
#include "math/angles.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "path/path_search.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

constexpr int GAMES = 52;
// Far more than any game needs: a game that takes longer is stuck.
constexpr int MAX_STEPS_PER_GAME = 4000;

float wrapDegrees(float a)
{
    while (a > 180.0f) {
        a -= 360.0f;
    }
    while (a < -180.0f) {
        a += 360.0f;
    }
    return a;
}

// One game's records, dealt as startNewGame deals them: the maze carved, the
// player at (1, 1), the monster's cell, then the item's and the first target.
struct Game {
    MazeGrid maze{7, 7};
    Player player;
    Monster monster;
    bool itemCarried = false;
    int itemCellX = 0, itemCellY = 0;
    int goalCellX = 0, goalCellY = 0;
    bool mapView = false;
    int& gameTime;
    PlayWorld world{maze,      player,    monster, itemCarried, itemCellX, itemCellY,
                    goalCellX, goalCellY, mapView, gameTime,    g_random};

    explicit Game(int& clock) : gameTime(clock)
    {
        initBorder(maze);
        carveMaze(maze, g_random);
        buildCollisionGrid(maze);
        player.maze = &maze;
        player.position = Vector3f(1.0f, 1.0f, 0.0f);
        monster.position = dealMonsterStart(g_random);
        monster.heading = Vector3f(-1.0f, 0.0f, 0.0f);
        monster.target = Vector3f(10.0f, 2.0f, 0.0f);
        dealErrand(world);
    }
};

class WholeGameRules : public ::testing::Test {
  protected:
    void SetUp() override
    {
        setRandomSource(g_random, nullptr);
        seedRandom(g_random, 0);
    }
    void TearDown() override { seedRandom(g_random, 0); }

    // From 1 ms to 3 s: half of the steps evenly on a log scale, half evenly.
    int drawStepTime()
    {
        if (std::bernoulli_distribution(0.5)(rng)) {
            std::uniform_real_distribution<double> logMs(0.0, std::log(3000.0));
            return static_cast<int>(std::lround(std::exp(logMs(rng))));
        }
        return std::uniform_int_distribution<int>(1, 3000)(rng);
    }

    // The pointer moved offset pixels right of the centre and warped back,
    // as mouse look turns the player for it.
    static void turnBy(Player& player, int offset)
    {
        turnYaw(player, offset);
        turnPitch(player, 0);
        turnYaw(player, 0);
        turnPitch(player, 0);
    }

    // Turns towards the end of the straight run of the route to the item,
    // then to the goal, and walks while facing it.
    void steer(Game& g, PlayInput& input)
    {
        const Player& player = g.player;
        const int targetX = g.itemCarried ? g.goalCellX : g.itemCellX;
        const int targetY = g.itemCarried ? g.goalCellY : g.itemCellY;
        const std::unique_ptr<Path> route =
            findPath(g.maze, cellOf(player.position.x), cellOf(player.position.y), targetX, targetY);
        ASSERT_NE(route, nullptr) << "no route in game " << game;
        std::vector<int> ahead;
        for (const Path* node = route.get(); node; node = node->next.get()) {
            ahead.insert(ahead.begin(), node->cell);
        }
        const int w = static_cast<int>(g.maze.width);
        size_t far = 0;
        if (ahead.size() > 1) {
            const int stride = ahead[1] - ahead[0];
            far = 1;
            while (far + 1 < ahead.size() && ahead[far + 1] - ahead[far] == stride) {
                ++far;
            }
        }
        const float aimX = static_cast<float>(ahead[far] % w), aimY = static_cast<float>(ahead[far] / w);
        const float dx = aimX - player.position.x, dy = aimY - player.position.y;
        float error = wrapDegrees((std::atan2(dy, dx) - std::atan2(player.direction.y, player.direction.x)) *
                                  180.0f / PI_F);
        const int offset = std::clamp(static_cast<int>(std::lround(-error * 10.0f)), -390, 390);
        if (offset != 0) {
            turnBy(g.player, offset);
        }
        error = wrapDegrees(error + static_cast<float>(offset) / 10.0f);
        const float distance = std::hypot(dx, dy);
        walking = std::fabs(error) < 5.0f && distance > 0.02f;
        input.forward = walking ? 1.0f : 0.0f;
    }

    void checkInvariants(Game& g, const PlayEvents& events)
    {
        const float w = static_cast<float>(g.maze.width), h = static_cast<float>(g.maze.height);
        const float px = g.player.position.x + 0.5f, py = g.player.position.y + 0.5f;
        ASSERT_TRUE(px >= 0.0f && py >= 0.0f && px < w && py < h)
            << "player off the grid at " << px << ", " << py << " in game " << game;
        const std::vector<std::uint8_t> discovered = g.maze.discovered;
        const bool free = isWalkable(g.maze, px, py);
        g.maze.discovered = discovered;
        ASSERT_TRUE(free) << "player on a wall at " << px << ", " << py << " in game " << game;
        const float mx = g.monster.position.x + 0.5f, my = g.monster.position.y + 0.5f;
        ASSERT_TRUE(mx >= 0.0f && my >= 0.0f && mx < w && my < h)
            << "monster off the grid at " << mx << ", " << my << " in game " << game;
        if (events.lost) {
            ASSERT_EQ(g.player.lives, -1) << "game " << game;
        } else {
            ASSERT_GE(g.player.lives, 0) << "game " << game;
            ASSERT_LE(g.player.lives, 5) << "game " << game;
        }
        if (g.player.lives < lives) {
            ASSERT_EQ(g.player.lives, lives - 1) << "two lives in one step, game " << game;
            if (lostAt >= 0) {
                ASSERT_GT(gameTime - lostAt, PROTECTION_MILLISECONDS) << "game " << game;
            }
            lostAt = gameTime;
        }
        lives = g.player.lives;
    }

    std::mt19937 rng{20261218};
    int game = 0;
    int gameTime = 0;
    int lives = 5;
    int lostAt = -1;
    bool walking = false;
};

} // namespace

TEST_F(WholeGameRules, FiftyGamesAndMoreWalkedToTheGoalOrStoodThroughToTheEnd)
{
    for (game = 1; game <= GAMES; ++game) {
        // The title's space deals the first game; after that the end screen's
        // space deals one on the title and the title's space the one played.
        drawStepTime();
        if (game > 1) {
            Game discarded(gameTime);
            drawStepTime();
            drawStepTime();
        }
        Game g(gameTime);
        lives = 5;
        lostAt = -1;
        ASSERT_EQ(g.player.lives, 5);
        const bool walker = game % 4 != 0;
        bool won = false, lost = false;
        // Play begins with its clock: the first step covers no time.
        bool first = true;
        for (int steps = 0; !won && !lost; ++steps) {
            ASSERT_LT(steps, MAX_STEPS_PER_GAME) << "game " << game << " never ended";
            const int ms = drawStepTime();
            PlayInput input;
            if (walker) {
                steer(g, input);
                ASSERT_FALSE(HasFatalFailure());
            }
            const PlayEvents events = stepPlay(g.world, input, first ? 0 : ms);
            first = false;
            EXPECT_FALSE(events.paused || events.quit || events.mapOpened);
            checkInvariants(g, events);
            ASSERT_FALSE(HasFatalFailure());
            won = events.won;
            lost = events.lost && !events.won;
        }
        EXPECT_EQ(won, walker) << "game " << game;
        EXPECT_EQ(lost, !walker) << "game " << game;
    }
}
