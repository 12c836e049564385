// Whole games, played as a player plays them: the GLUT callbacks driven in
// turn (pointer motion and keys, then idle, then display), the program's
// own generator dealing the games, and step times from a millisecond to a
// three-second stall. Walking games follow the routes of findPath to the
// item and then the goal; standing games wait for the monster until the
// game is over. After every step the game must still make sense.
#include "game_fixture.h"

#include <GL/glew.h>

#include <GL/freeglut.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/pointer_look.h"
#include "math/angles.h"
#include "math/random.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "path/path_search.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/game_step.h"
#include "shell/window.h"

namespace {

constexpr int GAMES = 52;
// Far more than any game needs: a game that takes longer is stuck.
constexpr int MAX_STEPS_PER_GAME = 4000;

// GLUT's warp makes the pointer arrive at the centre; the event that brings
// is delivered like any other.
bool g_warped = false;
void recordWarp(int, int)
{
    g_warped = true;
}

int cellOf(float v)
{
    return static_cast<int>(v + 0.5f);
}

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

void drawNothing() {}

// Resizes the test window and waits until the server has done it. Running
// GLUT's events needs a display callback; the frames are the test's own.
void resizeWindow(int width, int height)
{
    glutDisplayFunc(drawNothing);
    glutReshapeWindow(width, height);
    for (int i = 0; i < 100 && (glutGet(GLUT_WINDOW_WIDTH) != width || glutGet(GLUT_WINDOW_HEIGHT) != height);
         ++i) {
        glutMainLoopEvent();
        usleep(1000);
    }
    reshape(width, height);
}

// The GL driver is a module loaded at run time and unloaded when the
// display closes, before the leak check looks: kept loaded, whatever it
// still holds at exit is named by its own functions, which the leak
// check's suppressions can then recognise.
int keepDriverLoaded(struct dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    if (name && std::strstr(name, "_dri.so")) {
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

class WholeGame : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        dl_iterate_phdr(keepDriverLoaded, nullptr);
        // A small window keeps the software renderer's share of each frame
        // small (clearing and swapping cost by the pixel); the game draws
        // the same things.
        resizeWindow(200, 150);
        setRandomSource(g_game.random, nullptr);
        seedRandom(g_game.random, 0);
        setPointerWarp(recordWarp);
    }
    void TearDown() override
    {
        resizeWindow(800, 600);
        setPointerWarp(glutWarpPointer);
        GameTest::TearDown();
    }

    // From 1 ms to 3 s: half of the steps evenly on a log scale (mostly
    // frames of a few to a hundred milliseconds), half evenly (mostly stalls
    // longer than the quarter second a step may cover).
    int drawStepTime()
    {
        if (std::bernoulli_distribution(0.5)(rng)) {
            std::uniform_real_distribution<double> logMs(0.0, std::log(3000.0));
            return static_cast<int>(std::lround(std::exp(logMs(rng))));
        }
        return std::uniform_int_distribution<int>(1, 3000)(rng);
    }

    void motion(int x, int y)
    {
        g_warped = false;
        passiveMotion(x, y);
        if (g_warped) {
            const WindowCentre c = windowCentre(g_windowWidth, g_windowHeight);
            passiveMotion(c.x, c.y);
        }
    }

    void setKey(unsigned char key, bool down)
    {
        if (down) {
            keyboardDown(key, 400, 300);
        } else {
            keyboardUp(key, 400, 300);
        }
    }

    // One turn of the main loop after the events of this step.
    void loopTurn(int ms)
    {
        g_testNow += ms;
        idle();
        display();
        const std::vector<GLenum> errors = drainGlErrors();
        ASSERT_TRUE(errors.empty()) << "GL error " << errors.front() << " in game " << game;
        checkInvariants();
    }

    void checkInvariants()
    {
        const MazeGrid& maze = *g_game.maze;
        const float w = static_cast<float>(maze.width), h = static_cast<float>(maze.height);
        const Player& player = *g_game.player;
        const Monster& monster = *g_game.monster;
        const float px = player.position.x + 0.5f, py = player.position.y + 0.5f;
        ASSERT_TRUE(px >= 0.0f && py >= 0.0f && px < w && py < h)
            << "player off the grid at " << px << ", " << py << " in game " << game;
        // Asked of the collision grid without marking the map.
        const std::vector<std::uint8_t> discovered = g_game.maze->discovered;
        const bool free = isWalkable(*g_game.maze, px, py);
        g_game.maze->discovered = discovered;
        ASSERT_TRUE(free) << "player on a wall at " << px << ", " << py << " in game " << game;
        const float mx = monster.position.x + 0.5f, my = monster.position.y + 0.5f;
        ASSERT_TRUE(mx >= 0.0f && my >= 0.0f && mx < w && my < h)
            << "monster off the grid at " << mx << ", " << my << " in game " << game;

        const bool over = g_game.menu->shown && g_game.menu->screen == SCREEN_GAME_OVER;
        if (over) {
            ASSERT_EQ(player.lives, -1) << "game " << game;
        } else {
            ASSERT_GE(player.lives, 0) << "game " << game;
            ASSERT_LE(player.lives, 5) << "game " << game;
        }
        if (player.lives < lives) {
            ASSERT_EQ(player.lives, lives - 1) << "two lives in one step, game " << game;
            if (lostAt >= 0) {
                ASSERT_GT(gameMilliseconds() - lostAt, 1500) << "game " << game;
            }
            lostAt = gameMilliseconds();
        }
        lives = player.lives;
    }

    // Space on the menu until play begins, by way of screen 0.
    void startGame()
    {
        for (int tries = 0; g_game.menu->shown; ++tries) {
            ASSERT_LT(tries, 4) << "the menu did not start a game";
            if (g_game.menu->screen != SCREEN_PLAY && g_game.menu->screen != SCREEN_WIN &&
                g_game.menu->screen != SCREEN_GAME_OVER) {
                FAIL() << "menu screen " << g_game.menu->screen;
            }
            setKey(' ', true);
            if (g_game.menu->screen == SCREEN_PLAY) {
                // The game set up now is the one played.
                g_testNow += drawStepTime();
                idle();
                display();
                setKey(' ', false);
                break;
            }
            g_testNow += drawStepTime();
            idle();
            display();
            setKey(' ', false);
            g_testNow += drawStepTime();
            idle();
            display();
        }
        ASSERT_FALSE(g_game.menu->shown);
        lives = g_game.player->lives;
        lostAt = -1;
        ASSERT_EQ(lives, 5);
    }

    // Turns towards the end of the straight run of the route to the item,
    // then to the goal, and holds z while facing it. Walking on past the end
    // of a run is harmless: its walls stop the player, or slide it along.
    void steer()
    {
        const Player& player = *g_game.player;
        const int targetX = g_game.itemCarried ? g_game.goalCellX : g_game.itemCellX;
        const int targetY = g_game.itemCarried ? g_game.goalCellY : g_game.itemCellY;
        const int column = cellOf(player.position.x), row = cellOf(player.position.y);
        const std::unique_ptr<Path> route = findPath(*g_game.maze, column, row, targetX, targetY);
        ASSERT_NE(route, nullptr) << "no route in game " << game;
        // The route runs from the target back to here; walked from here, it
        // goes straight on as far as the cell it turns in.
        std::vector<int> ahead;
        for (const Path* node = route.get(); node; node = node->next.get()) {
            ahead.insert(ahead.begin(), node->cell);
        }
        const int w = static_cast<int>(g_game.maze->width);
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
        // 0.1 degree per pixel, to the left for a pointer moved left; one
        // sweep of the pointer stays inside the window.
        const int offset = std::clamp(static_cast<int>(std::lround(-error * 10.0f)), -390, 390);
        if (offset != 0) {
            const WindowCentre c = windowCentre(g_windowWidth, g_windowHeight);
            motion(c.x + offset, c.y);
        }
        error = wrapDegrees(error + static_cast<float>(offset) / 10.0f);
        const float distance = std::hypot(dx, dy);
        setKey('z', std::fabs(error) < 5.0f && distance > 0.02f);
    }

    std::mt19937 rng{20261218};
    int game = 0;
    int lives = 5;
    int lostAt = -1;
};

} // namespace

TEST_F(WholeGame, FiftyGamesAndMoreWalkedToTheGoalOrStoodThroughToTheEnd)
{
    for (game = 1; game <= GAMES; ++game) {
        startGame();
        ASSERT_FALSE(HasFatalFailure());
        // One game in four the player stands still.
        const bool walking = game % 4 != 0;
        int steps = 0;
        while (!g_game.menu->shown) {
            ASSERT_LT(++steps, MAX_STEPS_PER_GAME) << "game " << game << " never ended";
            const int ms = drawStepTime();
            if (walking) {
                steer();
                ASSERT_FALSE(HasFatalFailure());
            }
            loopTurn(ms);
            ASSERT_FALSE(HasFatalFailure());
        }
        setKey('z', false);
        EXPECT_EQ(g_game.menu->screen, walking ? SCREEN_WIN : SCREEN_GAME_OVER) << "game " << game;
    }
}
