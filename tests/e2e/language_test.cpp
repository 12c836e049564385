// The game's language as a player meets it: the locale's at the title and on
// the help page, the settings' language row changing the title at once and
// kept for the next run, and the 1600 x 1200 pictures at full screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";
// As in the menu tests: a shown picture is far closer to itself than to its
// neighbours, which differ only in their highlight.
constexpr double SAME_PICTURE = 0.06;

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Languages : public ::testing::Test {
  protected:
    void TearDown() override { closeSession(session); }

    std::string shot(const std::string& name)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        EXPECT_TRUE(screenshot(session, path));
        return path;
    }

    // The top of a picture or screenshot, above where the settings panel
    // lies over the title.
    std::string top(const std::string& image, const std::string& name)
    {
        const std::string path = session.workDir + "/" + name + "-top.png";
        EXPECT_TRUE(cropImage(image, 0, 0, 800, 420, path));
        return path;
    }

    void quitFromTheTitle()
    {
        pressKey(session, "s");
        pressKey(session, "s");
        pressKey(session, "space");
        ASSERT_TRUE(waitForExit(session, 5000));
        EXPECT_EQ(session.exitStatus, 0);
        session.exited = false;
    }

    GameSession session;
};

} // namespace

TEST_F(Languages, TheTitleAndTheHelpPageSpeakTheLocalesLanguage)
{
    const struct {
        const char* locale;
        const char* folder; // of the pictures expected, under data/
        const char* other;  // of the pictures of the other language
    } cases[] = {
        {"LANG=en_GB.UTF-8", "en/", ""},
        {"LANG=fr_FR.UTF-8", "", "en/"},
        {"LANG=C", "", "en/"},
    };
    ASSERT_TRUE(openSession(session));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        session.locale = {c.locale};
        ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
        const std::string title = shot("title");
        EXPECT_LT(imageDifference(title, DATA + c.folder + "menuJeu.png"), SAME_PICTURE);
        EXPECT_GT(imageDifference(title, DATA + c.other + "menuJeu.png"), 0.0)
            << "the other language's title";
        pressKey(session, "s");
        pressKey(session, "space");
        pause(300);
        const std::string help = shot("help");
        EXPECT_LT(imageDifference(help, DATA + c.folder + "menuAideAff.png"), SAME_PICTURE);
        EXPECT_GT(imageDifference(help, DATA + c.other + "menuAideAff.png"), SAME_PICTURE);
        pressKey(session, "space");
        quitFromTheTitle();
        EXPECT_EQ(gameStdout(session).find("introuvable"), std::string::npos) << gameStdout(session);
    }
}

TEST_F(Languages, TheSettingsRowChangesTheTitleAtOnceAndIsKeptForTheNextRun)
{
    ASSERT_TRUE(openSession(session));
    session.locale = {"LANG=C"};
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    pressKey(session, "r");
    // Up from the first row wraps to the language, the last; two steps right
    // go from automatic through français to English.
    pressKey(session, "z");
    pressKey(session, "Right");
    // The title under the open panel (darkened by it) changes at once: it is
    // nearer to the language chosen than to the other.
    const std::string fr = top(DATA + "menuJeu.png", "fr"), en = top(DATA + "en/menuJeu.png", "en");
    const std::string french = top(shot("french"), "french");
    EXPECT_LT(imageDifference(french, fr), imageDifference(french, en));
    pressKey(session, "Right");
    const std::string english = top(shot("english"), "english");
    EXPECT_LT(imageDifference(english, en), imageDifference(english, fr));
    const std::string path = session.workDir + "/config/mirevault/settings";
    EXPECT_NE(slurp(path).find("language = en\n"), std::string::npos) << slurp(path);
    pressKey(session, "Escape");
    EXPECT_LT(imageDifference(shot("closed"), DATA + "en/menuJeu.png"), SAME_PICTURE);
    quitFromTheTitle();

    // The next run, in a French locale, keeps the player's English.
    session.locale = {"LANG=fr_FR.UTF-8"};
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    EXPECT_LT(imageDifference(shot("kept"), DATA + "en/menuJeu.png"), SAME_PICTURE);
    quitFromTheTitle();
}

TEST_F(Languages, FullScreenShowsTheLargerPictures)
{
    ASSERT_TRUE(openSession(session));
    session.locale = {"LANG=en_US.UTF-8"};
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    pressKey(session, "F11");
    pause(1200);
    // The X screen is 1280 x 1024: its 4:3 area is 1280 x 960 from y = 32.
    const std::string screen = shot("full");
    const std::string area = session.workDir + "/area.png";
    ASSERT_TRUE(cropImage(screen, 0, 32, 1280, 960, area));
    double distance[2];
    for (int scale = 1; scale <= 2; ++scale) {
        const std::string picture = DATA + "en/menuJeu" + (scale == 2 ? "@2x" : "") + ".png";
        const std::string expected = session.workDir + "/expected" + std::to_string(scale) + ".png";
        const std::string command =
            "convert '" + picture + "' -filter Triangle -resize 1280x960! 'png:" + expected + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        distance[scale - 1] = imageDifference(area, expected);
    }
    EXPECT_LT(distance[1], SAME_PICTURE);
    // The larger picture's detail: far nearer to it than to the small one
    // stretched.
    EXPECT_LT(distance[1] * 1.5, distance[0]) << distance[0] << " " << distance[1];
}

TEST_F(Languages, ALanguageWithoutAllItsPicturesFallsBackToFrenchWithOneLine)
{
    ASSERT_TRUE(openSession(session, [](const std::string& dataDir) {
        ASSERT_EQ(std::remove((dataDir + "/en/menuWin@2x.png").c_str()), 0);
    }));
    session.locale = {"LANG=en_GB.UTF-8"};
    ASSERT_TRUE(launchGame(session, MIREVAULT_BINARY)) << gameStderr(session);
    EXPECT_LT(imageDifference(shot("title"), DATA + "menuJeu.png"), SAME_PICTURE);
    quitFromTheTitle();
    // Said once, in the language of the console, whose catalogue is there.
    const std::string out = gameStdout(session);
    const std::string line = "menu pictures for the language “en” not found, showing the French ones\n";
    EXPECT_NE(out.find(line), std::string::npos) << out;
    EXPECT_EQ(out.find(line), out.rfind(line)) << out;
}
