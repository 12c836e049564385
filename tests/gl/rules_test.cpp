#include "game_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "math/random.h"
#include "maze/maze_grid.h"
#include "path/path_search.h"
#include "render/maze_lists.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/game_step.h"
#include "shell/key_callbacks.h"
#include "shell/new_game.h"

namespace {

struct MenuMove {
    int from;
    unsigned char key;
    int to;
};

class MenuNavigation : public GameTest, public ::testing::WithParamInterface<MenuMove> {};

} // namespace

TEST_P(MenuNavigation, UpAndDownMoveBetweenScreensWithoutSettingUpAGame)
{
    const MenuMove move = GetParam();
    g_game.maze.reset();
    g_game.menu->screen = move.from;
    tap(move.key);
    EXPECT_TRUE(g_game.menu->shown);
    EXPECT_EQ(g_game.menu->screen, move.to);
    EXPECT_EQ(g_game.maze, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuNavigation,
                         ::testing::Values(MenuMove{0, 'z', 2}, MenuMove{0, 's', 1}, MenuMove{1, 'Z', 0},
                                           MenuMove{1, 'S', 2}, MenuMove{2, 'z', 1}, MenuMove{2, 's', 0},
                                           MenuMove{3, 'z', 3}, MenuMove{3, 's', 3}, MenuMove{4, 'z', 0},
                                           MenuMove{4, 's', 2}, MenuMove{5, 'z', 1}, MenuMove{5, 's', 0},
                                           MenuMove{0, 'w', 2}, MenuMove{2, 'W', 1}));

TEST_F(GameTest, UpThenDownInOneStepCancelOut)
{
    for (int screen : {0, 1, 2}) {
        g_game.menu->screen = screen;
        keyboardDown('z', 0, 0);
        keyboardDown('s', 0, 0);
        step();
        EXPECT_EQ(g_game.menu->screen, screen);
        keyboardUp('z', 0, 0);
        keyboardUp('s', 0, 0);
        step();
    }
}

TEST_F(GameTest, SpaceOnHelpShowsTheHelpPageAndSpaceThereReturnsWithAGameBehind)
{
    g_game.menu->screen = SCREEN_HELP;
    tap(' ');
    EXPECT_EQ(g_game.menu->screen, SCREEN_HELP_PAGE);
    EXPECT_EQ(g_game.maze, nullptr);
    tap(' ');
    EXPECT_TRUE(g_game.menu->shown);
    EXPECT_EQ(g_game.menu->screen, SCREEN_PLAY);
    ASSERT_NE(g_game.maze, nullptr);
    EXPECT_NE(g_game.player, nullptr);
    EXPECT_NE(g_game.monster, nullptr);
}

TEST_F(GameTest, WinAndGameOverScreensReturnToTheMenuWithANewGame)
{
    for (int screen : {SCREEN_WIN, SCREEN_GAME_OVER}) {
        g_game.maze.reset();
        g_game.menu->screen = screen;
        tap(' ');
        EXPECT_TRUE(g_game.menu->shown);
        EXPECT_EQ(g_game.menu->screen, SCREEN_PLAY);
        EXPECT_NE(g_game.maze, nullptr);
    }
}

TEST_F(GameTest, SpaceOnPlayStartsAGameWithoutTogglingTheMap)
{
    keyboardDown(' ', 0, 0);
    step();
    EXPECT_FALSE(g_game.menu->shown);
    ASSERT_NE(g_game.player, nullptr);
    EXPECT_EQ(g_game.player->lives, 5);
    EXPECT_EQ(g_game.player->position.x, 1.0f);
    EXPECT_EQ(g_game.player->position.y, 1.0f);
    EXPECT_FALSE(g_game.itemCarried);
    step(); // space still held: the first play step must not see it as new
    EXPECT_FALSE(g_game.mapView);
    keyboardUp(' ', 0, 0);
    step();
    tap(' ');
    EXPECT_TRUE(g_game.mapView);
    EXPECT_NE(g_render.mazeLists.mapList, 0u);
    tap(' ');
    EXPECT_FALSE(g_game.mapView);
}

namespace {

// Where a key is tapped or held, and what one press of it does there.
enum class Place { Title, Play, Paused };

struct PressCase {
    const char* name;
    Place place;
    unsigned char key;
};

// What the game shows, for telling whether a press acted once, twice or not.
struct Shown {
    bool menu;
    int screen;
    bool paused;
    bool map;
    bool operator==(const Shown& o) const
    {
        return menu == o.menu && screen == o.screen && paused == o.paused && map == o.map;
    }
};

Shown shown()
{
    return {g_game.menu->shown, g_game.menu->screen, g_game.paused, g_game.mapView};
}

class OnePress : public GameTest, public ::testing::WithParamInterface<PressCase> {
  protected:
    // Brings the game to the case's place, the key tables at rest.
    void goTo(Place place)
    {
        if (place != Place::Title) {
            tap(' ');
            ASSERT_FALSE(g_game.menu->shown);
        }
        if (place == Place::Paused) {
            tap(27);
            ASSERT_TRUE(g_game.paused);
        }
        step();
    }
};

} // namespace

TEST_P(OnePress, ATwoMillisecondTapBetweenTwoStepsActsExactlyOnce)
{
    const PressCase c = GetParam();
    goTo(c.place);
    const Shown before = shown();

    // Down and up again 2 ms later, both between two steps.
    keyboardDown(c.key, 0, 0);
    g_testNow += 2;
    keyboardUp(c.key, 0, 0);
    step(18);
    const Shown after = shown();
    EXPECT_FALSE(after == before) << "the tap was lost";
    for (int i = 0; i < 5; ++i) {
        step();
        EXPECT_TRUE(shown() == after) << "the tap acted again in step " << i;
    }
}

TEST_P(OnePress, AHeldKeyActsOnceHoweverItRepeats)
{
    const PressCase c = GetParam();
    goTo(c.place);
    const Shown before = shown();

    keyboardDown(c.key, 0, 0);
    step();
    const Shown after = shown();
    EXPECT_FALSE(after == before);
    for (int i = 0; i < 10; ++i) {
        // The keyboard's auto-repeat reports the held key as down again.
        keyboardDown(c.key, 0, 0);
        step();
        EXPECT_TRUE(shown() == after) << "the held key acted again in step " << i;
    }
    keyboardUp(c.key, 0, 0);
    step();
    EXPECT_TRUE(shown() == after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OnePress,
    ::testing::Values(PressCase{"TitleDown", Place::Title, 's'}, PressCase{"TitleUp", Place::Title, 'z'},
                      PressCase{"TitlePlay", Place::Title, ' '}, PressCase{"PlayEscape", Place::Play, 27},
                      PressCase{"PlayMap", Place::Play, ' '}, PressCase{"PausedEscape", Place::Paused, 27},
                      PressCase{"PausedSpace", Place::Paused, ' '}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(GameTest, PQuitsOnlyInPlay)
{
    keyboardDown('p', 0, 0);
    step();
    keyboardDown('P', 0, 0);
    step();
    EXPECT_TRUE(g_game.menu->shown); // still here
    keyboardUp('p', 0, 0);
    step();
    tap(' ');
    ASSERT_FALSE(g_game.menu->shown);
    // The re-executed child runs this test alone, with its own window.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            keyboardDown('P', 0, 0);
            step();
        },
        ::testing::ExitedWithCode(0), "");
}

struct MoveKeys {
    const char* keys;
    float dx, dy;           // expected sign of the move, looking along +x
    int arrows[2] = {0, 0}; // arrow keys held with the letters; 0 for none
};

class Movement : public GameTest, public ::testing::WithParamInterface<MoveKeys> {};

TEST_P(Movement, HeldKeysWalkThePlayerRelativeToTheView)
{
    tap(' ');
    ASSERT_FALSE(g_game.menu->shown);
    openMaze();
    // Away from the monster's reach and the walls: the middle of the maze.
    g_game.player->position = Vector3f(3.0f, 3.0f, 0.0f);
    g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f);
    g_game.monster->target = g_game.monster->position;
    g_game.itemCellX = 5;
    g_game.itemCellY = 1;
    const MoveKeys move = GetParam();
    for (const char* k = move.keys; *k; ++k) {
        keyboardDown(static_cast<unsigned char>(*k), 0, 0);
    }
    for (int arrow : move.arrows) {
        if (arrow != 0) {
            specialDownWaking(arrow, 0, 0);
        }
    }
    step(100);
    const Vector3f p = g_game.player->position;
    EXPECT_NEAR(p.x - 3.0f, move.dx, 1e-4f);
    EXPECT_NEAR(p.y - 3.0f, move.dy, 1e-4f);
    EXPECT_EQ(p.z, 0.0f);
}

// 0.1 s at two cells per second, in the look direction (1, 0, 0); right is -y.
INSTANTIATE_TEST_SUITE_P(
    Keys, Movement,
    ::testing::Values(MoveKeys{"z", 0.2f, 0.0f}, MoveKeys{"Z", 0.2f, 0.0f}, MoveKeys{"w", 0.2f, 0.0f},
                      MoveKeys{"s", -0.2f, 0.0f}, MoveKeys{"zs", -0.2f, 0.0f}, MoveKeys{"q", 0.0f, 0.2f},
                      MoveKeys{"a", 0.0f, 0.2f}, MoveKeys{"d", 0.0f, -0.2f}, MoveKeys{"qd", 0.0f, -0.2f},
                      MoveKeys{"", 0.0f, 0.0f}, MoveKeys{"", 0.2f, 0.0f, {ARROW_UP}},
                      MoveKeys{"", -0.2f, 0.0f, {ARROW_DOWN}}, MoveKeys{"", 0.0f, 0.2f, {ARROW_LEFT}},
                      MoveKeys{"", 0.0f, -0.2f, {ARROW_RIGHT}},
                      MoveKeys{"", -0.2f, 0.0f, {ARROW_UP, ARROW_DOWN}},
                      MoveKeys{"", 0.0f, -0.2f, {ARROW_LEFT, ARROW_RIGHT}},
                      MoveKeys{"z", 0.141421f, -0.141421f, {ARROW_RIGHT}}));

TEST_F(GameTest, AReleasedArrowStopsThePlayerAndArrowsMoveTheMenuSelection)
{
    // In the menu the arrows move the selection as s and z do, and start no
    // game.
    specialDownWaking(ARROW_DOWN, 0, 0);
    step();
    specialUpWaking(ARROW_DOWN, 0, 0);
    step();
    EXPECT_TRUE(g_game.menu->shown);
    EXPECT_EQ(g_game.menu->screen, SCREEN_HELP);
    specialDownWaking(ARROW_UP, 0, 0);
    step();
    specialUpWaking(ARROW_UP, 0, 0);
    step();
    EXPECT_TRUE(g_game.menu->shown);
    EXPECT_EQ(g_game.menu->screen, SCREEN_PLAY);

    tap(' ');
    ASSERT_FALSE(g_game.menu->shown);
    openMaze();
    g_game.player->position = Vector3f(3.0f, 3.0f, 0.0f);
    g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f);
    g_game.monster->target = g_game.monster->position;
    g_game.itemCellX = 5;
    g_game.itemCellY = 1;
    specialDownWaking(ARROW_UP, 0, 0);
    step(100);
    EXPECT_NEAR(g_game.player->position.x, 3.2f, 1e-4f);
    // Released with Shift held (freeglut reports Shift itself as special
    // key 0x70): the arrow's own code comes up, and the walk ends.
    specialDownWaking(0x70, 0, 0);
    specialUpWaking(ARROW_UP, 0, 0);
    step(100);
    step(100);
    EXPECT_NEAR(g_game.player->position.x, 3.2f, 1e-4f);
    EXPECT_FALSE(specialHeld(ARROW_UP));
}

TEST_F(GameTest, TheMapViewStopsThePlayerButNotTheMonster)
{
    tap(' ');
    openMaze();
    g_game.player->position = Vector3f(3.0f, 3.0f, 0.0f);
    g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f);
    g_game.monster->target = Vector3f(5.0f, 4.0f, 0.0f);
    tap(' ');
    ASSERT_TRUE(g_game.mapView);
    keyboardDown('z', 0, 0);
    const Vector3f monsterBefore = g_game.monster->position;
    const Vector3f headingBefore = g_game.monster->heading;
    for (int i = 0; i < 10; ++i) {
        step(50);
    }
    EXPECT_EQ(g_game.player->position.x, 3.0f);
    EXPECT_TRUE(g_game.monster->position.y != monsterBefore.y ||
                g_game.monster->heading.x != headingBefore.x);
}

TEST_F(GameTest, TheMonsterIsTargetedAtTheNextCellOfTheRouteToThePlayer)
{
    tap(' ');
    const Monster& monster = *g_game.monster;
    const int mc = static_cast<int>(monster.position.x), mr = static_cast<int>(monster.position.y);
    const std::unique_ptr<Path> route = findPath(*g_game.maze, 1, 1, mc, mr);
    ASSERT_NE(route, nullptr);
    if (route->next) {
        EXPECT_EQ(monster.target.x, static_cast<float>(route->next->cell % 7));
        EXPECT_EQ(monster.target.y, static_cast<float>(route->next->cell / 7));
    }
    // On arrival the next target comes from a fresh route.
    g_game.monster->position = g_game.monster->target;
    step();
    const int ac = static_cast<int>(g_game.monster->position.x + 0.5f),
              ar = static_cast<int>(g_game.monster->position.y + 0.5f);
    const std::unique_ptr<Path> next = findPath(*g_game.maze, 1, 1, ac, ar);
    ASSERT_NE(next, nullptr);
    if (next->next) {
        EXPECT_EQ(g_game.monster->target.x, static_cast<float>(next->next->cell % 7));
        EXPECT_EQ(g_game.monster->target.y, static_cast<float>(next->next->cell / 7));
    }
}

TEST_F(GameTest, FiveTouchesAreSurvivedOncePerProtectionAndTheSixthEndsTheGame)
{
    tap(' ');
    openMaze();
    g_game.itemCellX = 5;
    g_game.itemCellY = 5;
    // The monster stays on the player throughout: every touch after the
    // first comes in the step that ends the previous protection.
    const auto touchAndStep = [this](int ms) {
        g_game.monster->position = g_game.player->position;
        g_game.monster->target = g_game.monster->position;
        step(ms);
    };
    touchAndStep(20);
    for (int touch = 1; touch <= 6; ++touch) {
        EXPECT_TRUE(g_game.player->hit);
        EXPECT_EQ(g_game.player->lives, 5 - touch);
        EXPECT_EQ(g_game.player->hitTime, gameMilliseconds());
        if (touch == 6) {
            break;
        }
        EXPECT_FALSE(g_game.menu->shown);
        // Still touching: no second loss while the player is spared, up to
        // and with 1500 ms since the touch; the next millisecond counts.
        while (gameMilliseconds() - g_game.player->hitTime < 1500) {
            touchAndStep(std::min(250, 1500 - (gameMilliseconds() - g_game.player->hitTime)));
        }
        EXPECT_EQ(g_game.player->lives, 5 - touch);
        EXPECT_TRUE(g_game.player->hit);
        touchAndStep(1);
    }
    EXPECT_TRUE(g_game.menu->shown);
    EXPECT_EQ(g_game.menu->screen, SCREEN_GAME_OVER);
}

namespace {

// The map view opened 10 ms after a touch and closed again this long after
// it, the monster on the player all the while.
struct MapStay {
    int closedAt; // msec of game time after the touch
    bool closingStepTouches;
};

class MapAfterATouch : public GameTest, public ::testing::WithParamInterface<MapStay> {
  protected:
    void touchAndStep(int ms)
    {
        g_game.monster->position = g_game.player->position;
        g_game.monster->target = g_game.monster->position;
        step(ms);
    }
    // Steps of at most 250 ms until the given time after the touch.
    void touchUntil(int sinceTouch)
    {
        while (gameMilliseconds() - g_game.player->hitTime < sinceTouch) {
            touchAndStep(std::min(250, sinceTouch - (gameMilliseconds() - g_game.player->hitTime)));
        }
    }
    void spaceInStepOf(int ms)
    {
        keyboardDown(' ', 0, 0);
        touchAndStep(ms);
        keyboardUp(' ', 0, 0);
    }
};

} // namespace

TEST_P(MapAfterATouch, SparesThePlayerUntilTheMapIsClosedAndTheProtectionIsOver)
{
    const MapStay stay = GetParam();
    tap(' ');
    openMaze();
    g_game.itemCellX = 5;
    g_game.itemCellY = 5;
    touchAndStep(20);
    ASSERT_EQ(g_game.player->lives, 4);
    spaceInStepOf(10);
    ASSERT_TRUE(g_game.mapView);

    // The map draws no blood and ends nothing, however long it stays open.
    touchUntil(stay.closedAt - 1);
    EXPECT_EQ(g_game.player->lives, 4);
    EXPECT_TRUE(g_game.player->hit);
    spaceInStepOf(1);
    ASSERT_FALSE(g_game.mapView);
    ASSERT_EQ(gameMilliseconds() - (g_game.player->hitTime), stay.closingStepTouches ? 0 : stay.closedAt);
    EXPECT_EQ(g_game.player->lives, stay.closingStepTouches ? 3 : 4);

    // Closed before the protection is over, the map leaves it its 1.5 s.
    if (!stay.closingStepTouches) {
        touchUntil(1500);
        EXPECT_EQ(g_game.player->lives, 4);
        touchAndStep(1);
        EXPECT_EQ(g_game.player->lives, 3);
    }
    EXPECT_FALSE(g_game.menu->shown);
}

INSTANTIATE_TEST_SUITE_P(ClosedAt, MapAfterATouch,
                         ::testing::Values(MapStay{600, false}, MapStay{1500, false}, MapStay{1501, true},
                                           MapStay{20000, true}),
                         [](const ::testing::TestParamInfo<MapStay>& info) {
                             return std::to_string(info.param.closedAt) + "ms";
                         });

TEST_F(GameTest, StallsDuringTheProtectionCostNoLife)
{
    tap(' ');
    openMaze();
    g_game.itemCellX = 5;
    g_game.itemCellY = 5;
    const auto touchAndStep = [this](int ms) {
        g_game.monster->position = g_game.player->position;
        g_game.monster->target = g_game.monster->position;
        step(ms);
        display(); // the frame the game draws after every step
    };
    touchAndStep(20);
    ASSERT_EQ(g_game.player->lives, 4);
    // A dragged window or a busy machine: each stall is one capped step of
    // 250 ms of play, so three of them stay inside the 1.5 s of protection.
    for (int stall : {2000, 10000, 60000}) {
        touchAndStep(stall);
        EXPECT_EQ(g_game.player->lives, 4) << "after a stall of " << stall << " ms";
    }
    // 750 ms of play so far; three more quarter seconds reach 1.5 s and are
    // still protected, the next millisecond is not and the monster, still
    // there, touches again.
    touchAndStep(250);
    touchAndStep(250);
    touchAndStep(250);
    EXPECT_EQ(g_game.player->lives, 4);
    touchAndStep(1);
    EXPECT_EQ(g_game.player->lives, 3);
}

TEST_F(GameTest, TheItemThenTheGoalAreNeverThePlayersCell)
{
    // Draws 27 and 28 place the monster (row, column); 29 and 30 would put
    // the item on the player's start cell (1, 1) and must be drawn again.
    g_scriptedDraws = {{27, 20000}, {28, 20000}, {29, 0}, {30, 0}, {31, 32767}, {32, 16000}};
    tap(' ');
    EXPECT_EQ(g_game.itemCellX, 5);
    EXPECT_EQ(g_game.itemCellY, 3);
    openMaze();

    // Walk onto the item; the goal's first draw is the player's own cell.
    g_game.player->position = Vector3f(5.0f, 3.0f, 0.0f);
    g_game.monster->position = Vector3f(1.0f, 5.0f, 0.0f);
    g_game.monster->target = g_game.monster->position;
    const int next = g_drawCount;
    g_scriptedDraws = {{next + 1, 32767}, {next + 2, 16000}, {next + 3, 0}, {next + 4, 32767}};
    step();
    ASSERT_TRUE(g_game.itemCarried);
    EXPECT_EQ(g_game.goalCellX, 1);
    EXPECT_EQ(g_game.goalCellY, 5);
    EXPECT_NE(g_render.mazeLists.pathList, 0u);
    EXPECT_TRUE(glIsList(g_render.mazeLists.pathList));

    g_game.player->position = Vector3f(1.0f, 4.6f, 0.0f);
    g_game.monster->position = Vector3f(5.0f, 1.0f, 0.0f);
    step();
    EXPECT_TRUE(g_game.menu->shown);
    EXPECT_EQ(g_game.menu->screen, SCREEN_WIN);
}

TEST_F(GameTest, AWinInTheSameStepOverridesTheGameOver)
{
    tap(' ');
    openMaze();
    g_game.itemCarried = true;
    g_game.goalCellX = 3;
    g_game.goalCellY = 3;
    g_game.player->position = Vector3f(3.0f, 3.0f, 0.0f);
    g_game.player->lives = 0;
    g_game.monster->position = g_game.player->position;
    g_game.monster->target = g_game.monster->position;
    step();
    EXPECT_EQ(g_game.player->lives, -1);
    EXPECT_TRUE(g_game.menu->shown);
    EXPECT_EQ(g_game.menu->screen, SCREEN_WIN);
}

TEST_F(GameTest, AMonsterStartingInThePlayersCellWaitsThereUntilThePlayerMoves)
{
    g_scriptedDraws = {{27, 0}, {28, 0}};
    tap(' ');
    EXPECT_EQ(g_game.monster->position.x, 1.0f);
    EXPECT_EQ(g_game.monster->position.y, 1.0f);
    // Not the far point (10, 2) it is made facing, beyond the maze's walls.
    EXPECT_EQ(g_game.monster->target.x, 1.0f);
    EXPECT_EQ(g_game.monster->target.y, 1.0f);
    for (int i = 0; i < 20; ++i) {
        step(250);
        EXPECT_EQ(g_game.monster->position.x, 1.0f);
        EXPECT_EQ(g_game.monster->position.y, 1.0f);
    }
    // Once the player is in another cell the hunt goes on along the route.
    openMaze();
    g_game.player->position = Vector3f(3.0f, 1.0f, 0.0f);
    step();
    EXPECT_EQ(g_game.monster->target.x, 2.0f);
    EXPECT_EQ(g_game.monster->target.y, 1.0f);
}

TEST_F(GameTest, TimeSpentInAMenuOrAStalledFrameIsNotWalkedThrough)
{
    tap(' ');
    openMaze();
    g_game.player->position = Vector3f(3.0f, 3.0f, 0.0f);
    g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f);
    g_game.monster->heading = Vector3f(0.0f, -1.0f, 0.0f);
    g_game.monster->target = Vector3f(5.0f, 1.0f, 0.0f);
    // A stall of a minute moves the monster by at most one bounded step.
    step(60000);
    EXPECT_GE(g_game.monster->position.y, 5.0f - 1.5f * 0.25f - 1e-4f);

    g_game.menu->shown = true;
    step();
    g_game.menu->shown = false;
    const Vector3f before = g_game.monster->position;
    g_testNow += 100000; // a long stay in the menu
    step(0);
    EXPECT_NEAR(g_game.monster->position.y, before.y, 1e-6f);
}

TEST_F(GameTest, StartingANewGameReleasesThePreviousGamesLists)
{
    tap(' ');
    tap(' '); // the map view, so that the maze has a map list too
    const std::vector<unsigned> first = {g_render.mazeLists.wallList, g_render.mazeLists.floorList,
                                         g_render.mazeLists.pillarList, g_render.mazeLists.mapList,
                                         g_render.resources.monsterList};
    for (unsigned list : first) {
        ASSERT_TRUE(glIsList(list)) << list;
    }
    g_game.menu->shown = true;
    g_game.menu->screen = SCREEN_WIN;
    tap(' ');
    const std::vector<unsigned> second = {g_render.mazeLists.wallList, g_render.mazeLists.floorList,
                                          g_render.mazeLists.pillarList, g_render.mazeLists.mapList,
                                          g_render.resources.monsterList};
    for (unsigned list : first) {
        const bool reused = std::find(second.begin(), second.end(), list) != second.end();
        EXPECT_TRUE(reused || !glIsList(list)) << "list " << list << " of the first game still exists";
    }
    // The map view stayed on: the new maze has its own map list already.
    EXPECT_TRUE(g_game.mapView);
    EXPECT_TRUE(glIsList(g_render.mazeLists.mapList));
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(GameTest, TheSameSeedGivesTheSameGameAndTheNextGameDiffers)
{
    struct Game {
        std::vector<std::uint8_t> cells;
        float monsterX, monsterY;
        int itemX, itemY;
        bool operator==(const Game& o) const
        {
            return cells == o.cells && monsterX == o.monsterX && monsterY == o.monsterY && itemX == o.itemX &&
                   itemY == o.itemY;
        }
    };
    auto newGame = [] {
        startNewGame();
        return Game{g_game.maze->cells, g_game.monster->position.x, g_game.monster->position.y,
                    g_game.itemCellX, g_game.itemCellY};
    };
    // The program's own generator, as start-up seeds it: nothing else (the
    // clock, the order of callbacks) may change the games it deals.
    setRandomSource(g_game.random, nullptr);
    seedRandom(g_game.random, 0);
    const Game first = newGame();
    const Game second = newGame();
    seedRandom(g_game.random, 0);
    EXPECT_TRUE(newGame() == first);
    EXPECT_TRUE(newGame() == second);
    EXPECT_FALSE(first == second);
}
