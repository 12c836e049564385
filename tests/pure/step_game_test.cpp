// The game's step without a window: whole Game records moved on by commands
// alone, through the menus, the settings panel, the pause and play, and two
// games side by side, each with its own generator.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/rules/game_deal.h"
#include "game/step_game.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"

namespace {

// A game dealt from seed as a new game deals it, without its pictures: the
// maze carved, the player at (1, 1) looking along +x, the monster's cell,
// then the item's and the monster's first target. Play is on screen.
void dealGame(Game& game, unsigned seed)
{
    seedRandom(game.random, seed);
    game.menu = std::make_unique<MenuState>();
    game.menu->shown = false;
    game.maze = std::make_unique<MazeGrid>(7, 7);
    initBorder(*game.maze);
    carveMaze(*game.maze, game.random);
    buildCollisionGrid(*game.maze);
    game.player = std::make_unique<Player>();
    game.player->maze = game.maze.get();
    game.player->position = Vector3f(1.0f, 1.0f, 0.0f);
    game.monster = std::make_unique<Monster>();
    game.monster->position = dealMonsterStart(game.random);
    game.monster->heading = Vector3f(-1.0f, 0.0f, 0.0f);
    game.monster->target = Vector3f(10.0f, 2.0f, 0.0f);
    PlayWorld world = playWorldOf(game);
    dealErrand(world);
}

Commands walking(float forward, float strafe)
{
    Commands c;
    c.play.forward = forward;
    c.play.strafe = strafe;
    return c;
}

// What two games can be compared by, cell for cell and to the float.
struct Snapshot {
    std::vector<std::uint8_t> cells;
    float playerX, playerY, monsterX, monsterY, directionX, directionY;
    int itemX, itemY, goalX, goalY, lives, gameTime, draws;
    bool carried;
    bool operator==(const Snapshot& o) const
    {
        return cells == o.cells && playerX == o.playerX && playerY == o.playerY && monsterX == o.monsterX &&
               monsterY == o.monsterY && directionX == o.directionX && directionY == o.directionY &&
               itemX == o.itemX && itemY == o.itemY && goalX == o.goalX && goalY == o.goalY &&
               lives == o.lives && gameTime == o.gameTime && draws == o.draws && carried == o.carried;
    }
};

Snapshot snapshot(const Game& g)
{
    return Snapshot{g.maze->cells,
                    g.player->position.x,
                    g.player->position.y,
                    g.monster->position.x,
                    g.monster->position.y,
                    g.player->direction.x,
                    g.player->direction.y,
                    g.itemCellX,
                    g.itemCellY,
                    g.goalCellX,
                    g.goalCellY,
                    g.player->lives,
                    g.gameTime,
                    g.random.drawCount,
                    g.itemCarried};
}

// A scripted round: walk, turn by the pointer, stand, and, half way, stand
// on the item so that the goal is drawn from the game's own generator.
void playScript(Game& game, int step)
{
    if (step == 40) {
        game.player->position =
            Vector3f(static_cast<float>(game.itemCellX), static_cast<float>(game.itemCellY), 0.0f);
    }
    Commands c = walking(step % 3 == 0 ? 1.0f : 0.0f, step % 5 == 0 ? -1.0f : 0.0f);
    if (step % 7 == 0) {
        c.look.push_back(LookTurn{step % 11 - 5, step % 3 - 1});
    }
    stepGame(game, c, 10 + step % 30);
}

} // namespace

TEST(StepGame, TwoGamesSideBySideGiveTheCellsOfOneAlone)
{
    for (unsigned seed : {0u, 3u, 17u}) {
        Game alone;
        dealGame(alone, seed);
        std::vector<Snapshot> aloneSteps;
        for (int step = 0; step < 120 && !alone.menu->shown; ++step) {
            playScript(alone, step);
            aloneSteps.push_back(snapshot(alone));
        }

        // The second game is dealt from another seed between the first's
        // deal and its play: neither's draws move the other's generator.
        Game first, second;
        dealGame(first, seed);
        dealGame(second, seed + 100);
        Game third;
        dealGame(third, seed);
        for (int step = 0; step < static_cast<int>(aloneSteps.size()); ++step) {
            playScript(first, step);
            playScript(second, step);
            playScript(third, step);
            ASSERT_TRUE(snapshot(first) == aloneSteps[step]) << "seed " << seed << " step " << step;
            ASSERT_TRUE(snapshot(third) == aloneSteps[step]) << "seed " << seed << " step " << step;
        }
        EXPECT_TRUE(alone.itemCarried) << "the script reaches the item: the goal was drawn";
        EXPECT_NE(snapshot(second).cells, aloneSteps.back().cells) << "another seed, another maze";
    }
}

TEST(StepGame, PlayThroughCommandsIsThePlayStepAndThePointersTurns)
{
    Game game;
    dealGame(game, 5);
    Game byHand;
    dealGame(byHand, 5);

    Commands c = walking(1.0f, 0.0f);
    c.look = {LookTurn{-25, 40}, LookTurn{10, 0}};
    const Events events = stepGame(game, c, 30);

    // By hand: the turns first, in order, then one step of play.
    turnYaw(*byHand.player, -25);
    turnPitch(*byHand.player, 40);
    turnYaw(*byHand.player, 10);
    turnPitch(*byHand.player, 0);
    PlayWorld world = playWorldOf(byHand);
    stepPlay(world, c.play, 30);

    EXPECT_TRUE(snapshot(game) == snapshot(byHand));
    EXPECT_EQ(game.player->direction.z, byHand.player->direction.z);
    EXPECT_EQ(game.gameTime, 30);
    EXPECT_TRUE(events.played);
    EXPECT_FALSE(events.redraw) << "play draws every step without being asked";
    EXPECT_FALSE(events.quit);

    // Space opens the map: its list is stale. p held leaves the game.
    Commands map;
    map.play.toggleMap = true;
    EXPECT_TRUE(stepGame(game, map, 10).mapListStale);
    EXPECT_TRUE(game.mapView);
    Commands quit;
    quit.play.quit = true;
    const Events left = stepGame(game, quit, 10);
    EXPECT_TRUE(left.quit);
    EXPECT_FALSE(left.played);
}

TEST(StepGame, TheMenusMoveAndConfirmThroughCommands)
{
    Game game;
    game.menu = std::make_unique<MenuState>();

    Commands down;
    down.menu.down = true;
    Events e = stepGame(game, down, 0);
    EXPECT_EQ(game.menu->screen, SCREEN_HELP);
    EXPECT_TRUE(e.redraw);
    EXPECT_TRUE(e.cues.menuMoved);

    Commands confirm;
    confirm.menu.confirm = true;
    e = stepGame(game, confirm, 0);
    EXPECT_EQ(game.menu->screen, SCREEN_HELP_PAGE);
    EXPECT_TRUE(e.cues.menuConfirmed);
    EXPECT_FALSE(e.gameDealt);
    EXPECT_FALSE(e.gameTaken);
    EXPECT_EQ(game.maze, nullptr);
    // The help page takes neither up nor down; space goes back to the title,
    // where the next game is dealt at once.
    e = stepGame(game, down, 0);
    EXPECT_EQ(game.menu->screen, SCREEN_HELP_PAGE);
    e = stepGame(game, confirm, 0);
    EXPECT_EQ(game.menu->screen, SCREEN_PLAY);
    EXPECT_TRUE(e.gameDealt);
    EXPECT_TRUE(e.gameTaken);
    ASSERT_NE(game.maze, nullptr);
    const MazeGrid* first = game.maze.get();
    EXPECT_TRUE(game.menu->shown);
    EXPECT_FALSE(e.pointerToPlay);

    // Jouer: the game is dealt and play takes the pointer.
    e = stepGame(game, confirm, 0);
    EXPECT_FALSE(game.menu->shown);
    EXPECT_TRUE(e.gameDealt);
    EXPECT_NE(game.maze.get(), first) << "Jouer deals again";
    EXPECT_TRUE(e.pointerToPlay);
    EXPECT_FALSE(e.quit);

    // Quitter ends the game; a click on it as well.
    Game quitting;
    quitting.menu = std::make_unique<MenuState>();
    quitting.menu->screen = SCREEN_QUIT;
    EXPECT_TRUE(stepGame(quitting, confirm, 0).quit);
    // The win and game-over screens go back to the title.
    for (int screen : {SCREEN_WIN, SCREEN_GAME_OVER}) {
        Game over;
        over.menu = std::make_unique<MenuState>();
        over.menu->screen = screen;
        Commands click;
        click.menu.clicked = true;
        e = stepGame(over, click, 0);
        EXPECT_EQ(over.menu->screen, SCREEN_PLAY) << screen;
        EXPECT_TRUE(over.menu->shown) << screen;
    }
}

// The step deals as a game has always been dealt, cell for cell; a game
// asked for ahead over the title is that very game, and the key on Jouer
// takes it without drawing again.
TEST(StepGame, AGameDealtAheadIsTheGameTheKeyWouldDealAndTheKeyTakesIt)
{
    for (unsigned seed : {0u, 9u}) {
        Game byHand;
        dealGame(byHand, seed);

        Game keyed;
        keyed.menu = std::make_unique<MenuState>();
        seedRandom(keyed.random, seed);
        Commands confirm;
        confirm.menu.confirm = true;
        Events e = stepGame(keyed, confirm, 0);
        ASSERT_TRUE(e.gameDealt && e.gameTaken);
        EXPECT_TRUE(snapshot(keyed) == snapshot(byHand)) << seed;

        Game ahead;
        ahead.menu = std::make_unique<MenuState>();
        seedRandom(ahead.random, seed);
        Commands idle;
        idle.dealAhead = true;
        e = stepGame(ahead, idle, 0);
        EXPECT_TRUE(e.gameDealt);
        EXPECT_FALSE(e.gameTaken) << "nobody has taken it yet";
        EXPECT_TRUE(ahead.menu->shown) << "the title stays";
        ASSERT_TRUE(ahead.dealtAhead);
        EXPECT_TRUE(snapshot(ahead) == snapshot(byHand)) << seed;
        // Asking again deals nothing more.
        const MazeGrid* dealt = ahead.maze.get();
        EXPECT_FALSE(stepGame(ahead, idle, 0).gameDealt);

        e = stepGame(ahead, confirm, 0);
        EXPECT_FALSE(e.gameDealt) << "taken, not dealt again";
        EXPECT_TRUE(e.gameTaken);
        EXPECT_FALSE(ahead.menu->shown);
        EXPECT_EQ(ahead.maze.get(), dealt);
        EXPECT_FALSE(ahead.dealtAhead);
        EXPECT_TRUE(snapshot(ahead) == snapshot(byHand)) << seed;
    }
}

TEST(StepGame, TheSettingsPanelOverTheTitleChangesTheSettingsInForce)
{
    Game game;
    game.menu = std::make_unique<MenuState>();
    Commands r;
    r.openSettings = true;
    Events e = stepGame(game, r, 0);
    ASSERT_TRUE(game.menu->settingsOpen);
    EXPECT_TRUE(e.redraw);

    // The panel takes the keys: down chooses the next row, nothing changes.
    Commands down;
    down.panel.down = true;
    down.menu.down = true;
    e = stepGame(game, down, 0);
    EXPECT_EQ(game.menu->settingsRow, 1);
    EXPECT_EQ(game.menu->screen, SCREEN_PLAY) << "the title's selection stays";
    EXPECT_TRUE(e.panelMoved);
    EXPECT_FALSE(e.settingsChanged);

    // Right changes the chosen row's setting: in force at once, to be kept
    // against the settings before.
    const Settings before = game.settings;
    Commands right;
    right.panel.right = true;
    e = stepGame(game, right, 0);
    EXPECT_TRUE(e.settingsChanged);
    EXPECT_TRUE(e.settingsBefore == before);
    EXPECT_FALSE(game.settings == before);
    EXPECT_TRUE(e.cues.menuMoved);

    // Escape closes the panel, and only the panel.
    Commands escape;
    escape.closeSettings = true;
    e = stepGame(game, escape, 0);
    EXPECT_FALSE(game.menu->settingsOpen);
    EXPECT_TRUE(game.menu->shown);
    EXPECT_TRUE(e.cues.menuConfirmed);
}

TEST(StepGame, PauseStopsPlayAndComesBackThroughCommands)
{
    Game game;
    dealGame(game, 2);
    const Snapshot dealt = snapshot(game);

    // Escape in play: nothing moves, no time counts, the pointer is freed.
    Commands escape = walking(1.0f, 0.0f);
    escape.play.pause = true;
    Events e = stepGame(game, escape, 200);
    EXPECT_TRUE(game.paused);
    EXPECT_TRUE(e.pointerToPlayer);
    EXPECT_TRUE(e.redraw);
    EXPECT_FALSE(e.played);
    EXPECT_TRUE(snapshot(game) == dealt);

    // Paused, walking and the clock do nothing.
    for (int i = 0; i < 10; ++i) {
        stepGame(game, walking(1.0f, 1.0f), 1000);
    }
    EXPECT_TRUE(snapshot(game) == dealt);

    // Space resumes and takes the pointer back.
    Commands space;
    space.resume = true;
    e = stepGame(game, space, 0);
    EXPECT_FALSE(game.paused);
    EXPECT_TRUE(e.pointerToPlay);

    // Another window with the keys pauses, as a hidden window does.
    Commands focus;
    focus.focusLost = true;
    stepGame(game, focus, 100);
    EXPECT_TRUE(game.paused);
    stepGame(game, space, 0);
    Commands hidden;
    hidden.windowHidden = true;
    e = stepGame(game, hidden, 0);
    EXPECT_TRUE(game.paused);
    EXPECT_TRUE(e.pointerToPlayer);
    EXPECT_TRUE(snapshot(game) == dealt);

    // p leaves the round for the title; a hidden window there changes nothing.
    Commands p;
    p.leave = true;
    e = stepGame(game, p, 0);
    EXPECT_FALSE(game.paused);
    EXPECT_TRUE(game.menu->shown);
    EXPECT_EQ(game.menu->screen, SCREEN_PLAY);
    e = stepGame(game, hidden, 0);
    EXPECT_FALSE(game.paused);
    EXPECT_FALSE(e.pointerToPlayer);
}

TEST(StepGame, AWinOrALossShowsItsScreenAndFreesThePointer)
{
    Game game;
    dealGame(game, 1);
    game.itemCarried = true;
    game.player->position =
        Vector3f(static_cast<float>(game.goalCellX), static_cast<float>(game.goalCellY), 0.0f);
    game.monster->position = Vector3f(50.0f, 50.0f, 0.0f);
    Events e = stepGame(game, Commands{}, 20);
    EXPECT_TRUE(e.cues.won);
    EXPECT_TRUE(game.menu->shown);
    EXPECT_EQ(game.menu->screen, SCREEN_WIN);
    EXPECT_TRUE(e.pointerToPlayer);
    EXPECT_TRUE(e.redraw);

    Game lost;
    dealGame(lost, 1);
    lost.player->lives = 0;
    lost.monster->position = lost.player->position;
    e = stepGame(lost, Commands{}, 20);
    EXPECT_TRUE(e.cues.touched);
    EXPECT_TRUE(e.cues.lost);
    EXPECT_EQ(lost.menu->screen, SCREEN_GAME_OVER);
}

TEST(StepGame, CommandsReadTheKeyTablesAsTheScreensDo)
{
    KeyboardState keys;
    keys.current['z'] = 1; // held since the last step: walks, but is no press
    keys.previous['z'] = 1;
    keys.tapped['r'] = 1; // down and up again between two steps
    keys.current[27] = 1;
    keys.specialCurrent[ARROW_RIGHT] = 1;
    keys.current['P'] = 1;
    const Commands c = readCommands(keys, 800, 600);
    EXPECT_EQ(c.play.forward, 1.0f);
    EXPECT_EQ(c.play.strafe, 1.0f);
    EXPECT_TRUE(c.play.pause);
    EXPECT_TRUE(c.play.quit);
    EXPECT_FALSE(c.menu.up);
    EXPECT_FALSE(c.panel.up);
    EXPECT_TRUE(c.panel.right);
    EXPECT_TRUE(c.openSettings);
    EXPECT_TRUE(c.closeSettings) << "Escape and r close the settings";
    EXPECT_TRUE(c.resume) << "Escape resumes";
    EXPECT_TRUE(c.leave);
    EXPECT_FALSE(c.menu.confirm);
    EXPECT_TRUE(c.look.empty());
}
