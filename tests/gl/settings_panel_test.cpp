// The settings panel in a game: under the pause panel, stepped by the
// paused step, over the title menu on r; each change is on screen and in
// the settings file at once.
#include "game_fixture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/settings/settings.h"
#include "game/settings/settings_file.h"
#include "game/settings/settings_text.h"
#include "game/settings_panel.h"
#include "render/settings_screen.h"
#include "shell/display.h"
#include "shell/pause.h"
#include "shell/shell_state.h"

namespace {

class SettingsPanelInGame : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        char pattern[] = "/tmp/mirevault-panel-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        g_game.settings = Settings{};
        g_shell.settingsFile.path = folder + "/mirevault/settings";
        g_shell.settingsFile.unwritable = false;
        g_game.menu->settingsRow = 0;
        g_game.menu->settingsOpen = false;
    }
    void TearDown() override
    {
        g_game.settings = Settings{};
        g_shell.settingsFile.path.clear();
        g_game.menu->settingsRow = 0;
        g_game.menu->settingsOpen = false;
        EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
        GameTest::TearDown();
    }

    void tapArrow(int arrow)
    {
        specialDown(arrow);
        step();
        specialUp(arrow);
        step();
    }

    std::string file()
    {
        std::ifstream in(g_shell.settingsFile.path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Window pixels, from the bottom left.
    std::vector<unsigned char> frame()
    {
        display();
        std::vector<unsigned char> pixels(800 * 600 * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // How many pixels of a rectangle are the bars' gold: red well over blue.
    // The mean of a rectangle's red, green and blue, 0 to 255.
    static double meanLevel(const std::vector<unsigned char>& pixels, const ScreenRect& r)
    {
        double sum = 0;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                const unsigned char* p = &pixels[(static_cast<size_t>(y) * 800 + x) * 3];
                sum += p[0] + p[1] + p[2];
            }
        }
        return sum / (3.0 * r.width * r.height);
    }

    // How many pixels of a rectangle differ between two frames.
    static int differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                         const ScreenRect& r)
    {
        int count = 0;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                const size_t i = (static_cast<size_t>(y) * 800 + x) * 3;
                count += !std::equal(&a[i], &a[i] + 3, &b[i]);
            }
        }
        return count;
    }

    static int goldPixels(const std::vector<unsigned char>& pixels, const ScreenRect& r)
    {
        int gold = 0;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                const unsigned char* p = &pixels[(static_cast<size_t>(y) * 800 + x) * 3];
                gold += p[0] > 180 && p[1] > 130 && p[2] < 130;
            }
        }
        return gold;
    }

    std::string folder;
};

} // namespace

TEST_F(SettingsPanelInGame, ThePausedStepChoosesAndChangesAndKeepsEachChange)
{
    tap(' ');
    ASSERT_FALSE(g_game.menu->shown);
    tap(27);
    ASSERT_TRUE(g_game.paused);
    EXPECT_EQ(file(), "") << "nothing written before a change";

    tap('d'); // sensitivity up
    EXPECT_NEAR(g_game.settings.sensitivity, 1.2599211f, 1e-6f);
    EXPECT_EQ(readSettingsText(file()).settings, g_game.settings);

    tap('s'); // down to inverted look
    tapArrow(ARROW_RIGHT);
    EXPECT_TRUE(g_game.settings.invertedLook);
    tapArrow(ARROW_DOWN); // the field of view
    tap('D');
    tap('d');
    EXPECT_EQ(g_game.settings.fieldOfView, 60);
    tap('z');
    tap('z');
    tap('z'); // up past the top wraps to the language
    EXPECT_EQ(g_game.menu->settingsRow, 5);
    tap('z'); // the volume above it
    EXPECT_EQ(g_game.menu->settingsRow, 4);
    tapArrow(ARROW_LEFT);
    EXPECT_EQ(g_game.settings.volume, 70);
    tap('z'); // and brightness above it
    EXPECT_EQ(g_game.menu->settingsRow, 3);
    tapArrow(ARROW_LEFT);
    EXPECT_EQ(g_game.settings.brightness, 0.75f);
    EXPECT_EQ(readSettingsText(file()).settings, g_game.settings);
    EXPECT_TRUE(g_game.paused) << "changing settings does not resume play";

    tap(' ');
    EXPECT_FALSE(g_game.paused);
    // In play q and d walk again and change nothing.
    const Settings kept = g_game.settings;
    tap('d');
    EXPECT_EQ(g_game.settings, kept);
}

TEST_F(SettingsPanelInGame, TheBarsShowTheValuesUnderThePausePanel)
{
    tap(' ');
    tap(27);
    const ScreenRect fovTrack = settingsBarRect(800, 600, 2, 1.0f);
    const int atFifty = goldPixels(frame(), fovTrack);
    g_game.settings.fieldOfView = 90;
    const int atNinety = goldPixels(frame(), fovTrack);
    EXPECT_GT(atFifty, fovTrack.width * fovTrack.height / 10);
    EXPECT_GT(atNinety, atFifty * 3) << atFifty << " " << atNinety;
    EXPECT_EQ(atNinety, fovTrack.width * fovTrack.height);

    // Each bar's value is written after it: "50°" and "90°" differ.
    g_game.settings.fieldOfView = 50;
    const ScreenRect fovValue = settingsValueRect(800, 600, 2, 3);
    const std::vector<unsigned char> fifty = frame();
    EXPECT_GT(goldPixels(fifty, fovValue), 20) << "no value written";
    g_game.settings.fieldOfView = 90;
    const std::vector<unsigned char> ninety = frame();
    EXPECT_GT(differing(fifty, ninety, fovValue), 20);
    // The other rows' values stay as they were.
    EXPECT_EQ(differing(fifty, ninety, settingsValueRect(800, 600, 3, 5)), 0);
    EXPECT_GT(goldPixels(fifty, settingsValueRect(800, 600, 0, 4)), 20);
    EXPECT_GT(goldPixels(fifty, settingsValueRect(800, 600, 3, 5)), 20);
    EXPECT_GT(goldPixels(fifty, settingsValueRect(800, 600, 4, 4)), 20) << "the volume's 80 %";

    const ScreenRect non = settingsAnswerRect(800, 600, 1, false);
    const ScreenRect oui = settingsAnswerRect(800, 600, 1, true);
    std::vector<unsigned char> pixels = frame();
    EXPECT_GT(goldPixels(pixels, non), goldPixels(pixels, oui));
    g_game.settings.invertedLook = true;
    pixels = frame();
    EXPECT_GT(goldPixels(pixels, oui), goldPixels(pixels, non));
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(SettingsPanelInGame, RInTheTitleMenuOpensThePanelWithoutAGame)
{
    ASSERT_TRUE(g_game.menu->shown);
    const std::vector<unsigned char> title = frame();
    tap('r');
    EXPECT_TRUE(g_game.menu->settingsOpen);
    tap('s');
    tap('s');
    EXPECT_EQ(g_game.menu->screen, SCREEN_PLAY) << "the menu's selection stays where it was";
    EXPECT_EQ(g_game.menu->settingsRow, 2);
    const std::vector<unsigned char> before = frame();
    tap('d');
    EXPECT_EQ(g_game.settings.fieldOfView, 55);
    const ScreenRect track = settingsBarRect(800, 600, 2, 1.0f, SettingsPlace::OverTitle);
    const std::vector<unsigned char> open = frame();
    EXPECT_GT(differing(before, open, track), track.width * track.height / 20) << "the bar grew";
    EXPECT_GT(differing(before, open, settingsValueRect(800, 600, 2, 3, SettingsPlace::OverTitle)), 20)
        << "its value changed";

    tap(' '); // closes the panel, starts no game
    EXPECT_FALSE(g_game.menu->settingsOpen);
    EXPECT_TRUE(g_game.menu->shown);
    const std::vector<unsigned char> closed = frame();
    EXPECT_EQ(differing(title, closed, ScreenRect{0, 0, 800, 600}), 0) << "the title as it was";
    // Open, it stands clear of the three entries and the key hints (all
    // below 314 rows from the top): they are the title's, only shaded a
    // little.
    const ScreenRect entries{230, 0, 340, 600 - 314};
    const double shaded = meanLevel(open, entries) / meanLevel(closed, entries);
    EXPECT_NEAR(shaded, 1.0 - TITLE_SHADE, 0.03);
    tap(' '); // and now space plays
    EXPECT_FALSE(g_game.menu->shown);
    EXPECT_EQ(readSettingsText(file()).settings.fieldOfView, 55);

    // On the help page r does nothing.
    g_game.menu->shown = true;
    g_game.menu->screen = SCREEN_HELP_PAGE;
    tap('r');
    EXPECT_FALSE(g_game.menu->settingsOpen);
}
