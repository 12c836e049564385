// Every screen of the game drawn in an 800 x 600 window, compared pixel for
// pixel with its picture (a menu screen) or with the frame recorded under
// tests/reference/ from the game as it was audited, before the screens were
// fitted to the window and the maze's drawing order changed. The game must
// draw those frames again exactly, except inside the areas named below, where
// it departs from them on purpose; each such area must still differ, so that
// no allowance outlives its reason.
#include "game_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/rules/play_step.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/game_step.h"
#include "shell/new_game.h"
#include "shell/window.h"
#include "window_pixels.h"

namespace {

// A part of a frame where the game departs from its recording on purpose.
struct Departure {
    const char* why;
    int x, y, width, height; // window pixels, from the top left
};

// The blood of a touch reaches around the hearts, which stay readable over
// it: the strip of five 32 x 32 hearts at the top right of the window.
const Departure HEARTS_OVER_THE_BLOOD{"the blood reaches around the hearts", 800 - 5 * 32, 0, 5 * 32, 32};

// The map's markers differ by shape as well as colour: the player at the
// start, cell (1, 1) facing +x, is an arrow pointing left on the mirrored
// map instead of a green cross, and the monster's cross is a darker red.
const Departure PLAYER_ARROW{"the player's marker is an arrow", 474, 196, 30, 26};
const Departure MONSTER_CROSS{"the monster's cross is a darker red", 390, 195, 24, 26};

bool inside(const Departure& d, int x, int y)
{
    return x >= d.x && x < d.x + d.width && y >= d.y && y < d.y + d.height;
}

struct Screen {
    const char* name;
    // The recorded frame, from the source tree: a menu screen at 800 x 600
    // is its picture pixel for pixel; a play frame was recorded under
    // tests/reference/ from the audited game by tools/record-frames.
    const char* reference;
    std::function<void()> show;
    std::vector<Departure> departures = {};
};

class ReferenceFrames : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        char scratch[] = "/tmp/mirevault-frames-XXXXXX";
        ASSERT_NE(mkdtemp(scratch), nullptr);
        folder = scratch;
    }
    void TearDown() override
    {
        std::system(("rm -rf '" + folder + "'").c_str());
        GameTest::TearDown();
    }

    void play()
    {
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        g_game.monster->position = Vector3f(3.0f, 1.0f, 0.0f); // in sight down the first corridor
        g_game.monster->target = g_game.monster->position;
        g_game.monster->heading = Vector3f(-1.0f, 0.0f, 0.0f);
    }

    void menu(int screen) { g_game.menu->screen = screen; }

    std::string folder;
};

// A recorded frame (a PNG of the source tree) read through a PPM in the
// test's folder, or an empty frame.
Frame recorded(const std::string& reference, const std::string& folder)
{
    const std::string ppm = folder + "/reference.ppm";
    const std::string command =
        "convert '" MIREVAULT_SOURCE_DIR "/" + reference + "' 'ppm:" + ppm + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        return Frame{};
    }
    return readPpm(ppm);
}

} // namespace

TEST_F(ReferenceFrames, EveryScreenAt800x600IsItsAuditedFrameOutsideTheNamedDepartures)
{
    const Screen screens[] = {
        {"menu-play", "data/menuJeu.png", [&] { menu(SCREEN_PLAY); }},
        {"menu-help", "data/menuAide.png", [&] { menu(SCREEN_HELP); }},
        {"menu-quit", "data/menuQuitter.png", [&] { menu(SCREEN_QUIT); }},
        {"help-page", "data/menuAideAff.png", [&] { menu(SCREEN_HELP_PAGE); }},
        {"win", "data/menuWin.png", [&] { menu(SCREEN_WIN); }},
        {"game-over", "data/menuGameOver.png", [&] { menu(SCREEN_GAME_OVER); }},
        {"play-hearts", "tests/reference/play-hearts.png", [&] { play(); }},
        {"blood-at-touch",
         "tests/reference/blood-at-touch.png",
         [&] {
             play();
             g_game.player->hit = true;
             g_game.player->hitTime = gameMilliseconds();
         },
         {HEARTS_OVER_THE_BLOOD}},
        {"blood-half-way",
         "tests/reference/blood-half-way.png",
         [&] {
             play();
             g_game.player->hit = true;
             g_game.player->hitTime = gameMilliseconds() - 750;
         },
         {HEARTS_OVER_THE_BLOOD}},
        {"item-carried", "tests/reference/item-carried.png",
         [&] {
             play();
             // The goal a cell ahead, before the monster: column 2, row 1.
             g_scriptedDraws[g_drawCount + 1] = 10000;
             g_scriptedDraws[g_drawCount + 2] = 0;
             g_game.itemCarried = true;
             PlayWorld world = playWorldOf(g_game);
             pickGoalCell(world);
             layGuideLine();
         }},
        {"map",
         "tests/reference/map.png",
         [&] {
             play();
             tap(' ');
             ASSERT_TRUE(g_game.mapView);
         },
         {PLAYER_ARROW, MONSTER_CROSS}},
    };
    // MIREVAULT_RECORD_FRAMES names a folder to record the frames into instead
    // (tools/record-frames), from a build of the code the frames must show.
    const char* recordInto = std::getenv("MIREVAULT_RECORD_FRAMES");
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        TearDown();
        SetUp();
        screen.show();
        reshape(800, 600);
        display();
        ASSERT_TRUE(drainGlErrors().empty());
        const Frame drawn = readFrame(800, 600);
        const std::string reference = screen.reference;
        if (recordInto != nullptr) {
            if (reference.rfind("tests/reference/", 0) != 0) {
                continue; // the menu pictures are data, not recordings
            }
            ASSERT_TRUE(writePpm(drawn, std::string(recordInto) + "/" + screen.name + ".ppm"));
            continue;
        }
        const Frame expected = recorded(reference, folder);
        ASSERT_EQ(expected.width, 800) << "no recorded frame " << reference;
        ASSERT_EQ(expected.height, 600);
        int differing = 0, firstX = -1, firstY = -1;
        std::vector<int> departing(screen.departures.size(), 0);
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (std::equal(drawn.at(x, y), drawn.at(x, y) + 3, expected.at(x, y))) {
                    continue;
                }
                const auto area = std::find_if(screen.departures.begin(), screen.departures.end(),
                                               [&](const Departure& d) { return inside(d, x, y); });
                if (area != screen.departures.end()) {
                    ++departing[area - screen.departures.begin()];
                } else if (differing++ == 0) {
                    firstX = x, firstY = y;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "pixels differ outside the named areas, the first at (" << firstX << ", "
                                << firstY << ")";
        for (std::size_t i = 0; i < departing.size(); ++i) {
            EXPECT_GT(departing[i], 0) << "no departure left where " << screen.departures[i].why;
        }
    }
}
