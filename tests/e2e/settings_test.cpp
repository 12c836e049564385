// The player's settings file as a player meets it: kept between runs in the
// configuration folder, and a broken one never stops the game.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";
constexpr double SAME_PICTURE = 0.06;

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The session's configuration folder, next to its data/.
void writeGarbageSettings(const std::string& dataDir)
{
    const std::string folder = dataDir + "/../config/mirevault";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    std::ofstream out(folder + "/settings", std::ios::binary);
    out << "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 2000; ++i) {
        out << static_cast<char>((i * 7919) % 256);
    }
}

class SettingsFile : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { closeSession(session); }

    std::string shot(const std::string& name)
    {
        const std::string path = session.workDir + "/" + name + ".png";
        EXPECT_TRUE(screenshot(session, path));
        return path;
    }

    GameSession session;
};

std::string gameName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
}

} // namespace

TEST_P(SettingsFile, AGarbageFileGivesTheDefaultsAndOneConsoleLine)
{
    ASSERT_TRUE(openSession(session, writeGarbageSettings));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    EXPECT_LT(imageDifference(shot("menu"), DATA + "menuJeu.png"), SAME_PICTURE);
    pressKey(session, "space");
    pause(500);
    EXPECT_GT(imageDifference(shot("play"), DATA + "menuJeu.png"), 0.1);
    EXPECT_FALSE(waitForExit(session, 0));

    const std::string out = gameStdout(session);
    const std::string path = session.workDir + "/config/mirevault/settings";
    std::size_t lines = 0;
    for (std::size_t at = out.find("Réglages "); at != std::string::npos;
         at = out.find("Réglages ", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << out;
    EXPECT_NE(out.find("Réglages " + path + ", ligne 1 : "), std::string::npos) << out;
    EXPECT_NE(out.find("autres lignes fautives)\n"), std::string::npos) << out;
    // Nothing changed, so the broken file is left as it was.
    EXPECT_EQ(slurp(path).substr(0, 4), "\x89PNG");
}

TEST_P(SettingsFile, APlayerWhoNeverChangesASettingLeavesNoFileBehind)
{
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pressKey(session, "space");
    pause(300);
    pressKey(session, "Escape");
    pressKey(session, "Escape");
    pressKey(session, "Escape");
    pressKey(session, "p");
    pressKey(session, "z");
    pressKey(session, "space");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
    struct stat info {};
    EXPECT_NE(stat((session.workDir + "/config").c_str(), &info), 0) << "a configuration folder was made";
    EXPECT_EQ(gameStdout(session).find("Réglages"), std::string::npos) << gameStdout(session);
}

TEST_P(SettingsFile, ASettingChangedInThePanelIsKeptForTheNextRun)
{
    ASSERT_TRUE(openSession(session));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pressKey(session, "space");
    pause(300);
    pressKey(session, "Escape");
    // Sensitivity one step up; down twice to the field of view, two steps
    // wider with the arrow.
    pressKey(session, "d");
    pressKey(session, "s");
    pressKey(session, "Down");
    pressKey(session, "Right");
    pressKey(session, "Right");
    const std::string path = session.workDir + "/config/mirevault/settings";
    EXPECT_NE(slurp(path).find("field_of_view = 60\n"), std::string::npos) << slurp(path);
    EXPECT_NE(slurp(path).find("sensitivity = 1.2599"), std::string::npos) << slurp(path);
    // Back to the title menu and out.
    pressKey(session, "p");
    pressKey(session, "z");
    pressKey(session, "space");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);

    // The next run reads them back: the title's settings, over the title's
    // name, show the field of view's bar filled to 60 degrees (past where
    // 50 would end it).
    session.exited = false;
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pressKey(session, "r");
    const std::string panel = shot("panel");
    double kept[3], beyond[3];
    ASSERT_TRUE(meanColour(panel, 440, 111, 12, 4, kept));
    ASSERT_TRUE(meanColour(panel, 468, 111, 40, 4, beyond));
    EXPECT_GT(kept[0], 0.6) << "the bar does not reach 60 degrees";
    EXPECT_LT(beyond[0], 0.3) << "the bar goes past 60 degrees";
    EXPECT_EQ(gameStdout(session).find("Réglages"), std::string::npos) << gameStdout(session);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, SettingsFile,
                         ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY), gameName);
