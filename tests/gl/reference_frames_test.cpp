// Every screen of the game drawn in an 800 x 600 window, compared pixel for
// pixel with its picture or with the frame recorded under tests/reference/:
// at that size, fitting the screens to the window changes nothing, and a
// change that means to alter a frame records it again (tools/record-frames).
#include "game_fixture.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

#include "actors/monster.h"
#include "actors/player.h"
#include "core/clock.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/menu.h"
#include "core/window.h"
#include "window_pixels.h"

namespace {

struct Screen {
    const char* name;
    // The recorded frame, from the source tree: a menu screen at 800 x 600
    // is its picture pixel for pixel; a play frame was recorded under
    // tests/reference/ by tools/record-frames.
    const char* reference;
    std::function<void()> show;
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
        ASSERT_FALSE(g_menu->shown);
        g_monster->position = Vector3f(3.0f, 1.0f, 0.0f); // in sight down the first corridor
        g_monster->target = g_monster->position;
        g_monster->heading = Vector3f(-1.0f, 0.0f, 0.0f);
    }

    void menu(int screen) { g_menu->screen = screen; }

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

TEST_F(ReferenceFrames, EveryScreenAt800x600IsItsRecordedFramePixelForPixel)
{
    const Screen screens[] = {
        {"menu-play", "data/menuJeu.png", [&] { menu(SCREEN_PLAY); }},
        {"menu-help", "data/menuAide.png", [&] { menu(SCREEN_HELP); }},
        {"menu-quit", "data/menuQuitter.png", [&] { menu(SCREEN_QUIT); }},
        {"help-page", "data/menuAideAff.png", [&] { menu(SCREEN_HELP_PAGE); }},
        {"win", "data/menuWin.png", [&] { menu(SCREEN_WIN); }},
        {"game-over", "data/menuGameOver.png", [&] { menu(SCREEN_GAME_OVER); }},
        {"play-hearts", "tests/reference/play-hearts.png", [&] { play(); }},
        {"blood-at-touch", "tests/reference/blood-at-touch.png",
         [&] {
             play();
             g_player->hit = true;
             g_player->hitTime = gameMilliseconds();
         }},
        {"blood-half-way", "tests/reference/blood-half-way.png",
         [&] {
             play();
             g_player->hit = true;
             g_player->hitTime = gameMilliseconds() - 750;
         }},
        {"map", "tests/reference/map.png",
         [&] {
             play();
             tap(' ');
             ASSERT_TRUE(g_mapView);
         }},
    };
    // MIREVAULT_RECORD_FRAMES names a folder to record the frames into instead
    // (tools/record-frames), for a change that means to alter them.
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
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (!std::equal(drawn.at(x, y), drawn.at(x, y) + 3, expected.at(x, y))) {
                    if (differing++ == 0) {
                        firstX = x, firstY = y;
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << "pixels differ, the first at (" << firstX << ", " << firstY << ")";
    }
}
