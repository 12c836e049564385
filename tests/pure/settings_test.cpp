/*
 * Checks the player's settings from the bare values up to the file on disk. The first tests cover
 * defaults, steps, bar fractions and the effect on turning, view angle and light; the next take
 * settings to text and back and judge faulty lines; the last load and save files in a scratch
 * folder. settingsText ties them together: it gives the expected content of a saved file, and its
 * text must come back through readSettingsText unchanged. The final test drives loadSettings and
 * keepSettings, which share g_keeping, and loads first so that the path is known.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/settings/settings.h"
#include "game/settings/settings_file.h"
#include "game/settings/settings_text.h"
#include "render/light_material.h"
#include "support/capture.h"

namespace {

// Where these tests' games keep their settings, as the shell keeps the
// game's.
SettingsKeeping g_keeping;

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void spit(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// A scratch folder of the test's own, removed with everything in it.
class SettingsFiles : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // An array, since mkdtemp puts the real name in place of the X's. Nothing in the fixture
        // touches the environment or the game's globals; a test that does must put them back
        // itself.
        char pattern[] = "/tmp/mirevault-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // One test leaves a folder without write permission, from which rm could not delete, so
        // chmod goes first.
        const std::string command = "chmod -R u+rwx '" + folder + "' && rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    // Used to show that no temporary file stays behind: ls -A lists hidden names too, and a folder
    // that does not exist gives an empty list.
    std::vector<std::string> filesIn(const std::string& dir)
    {
        std::vector<std::string> names;
        const std::string command = "ls -A '" + dir + "' 2>/dev/null";
        FILE* list = popen(command.c_str(), "r");
        char name[512];
        while (list && std::fgets(name, sizeof name, list)) {
            std::string n = name;
            n.pop_back();
            names.push_back(n);
        }
        if (list) {
            pclose(list);
        }
        return names;
    }
    std::string folder;
};

// Five values, each away from its default, so that a value lost on the way to the file or back
// shows as a difference. The language stays automatic.
Settings someSettings()
{
    Settings s;
    s.sensitivity = 2.0f;
    s.invertedLook = true;
    s.fieldOfView = 75;
    s.brightness = 1.5f;
    s.volume = 30;
    return s;
}

} // namespace

TEST(Settings, DefaultsAreTheGameAsItAlwaysPlayed)
{
    const Settings s;
    EXPECT_EQ(s.sensitivity, 1.0f);
    EXPECT_FALSE(s.invertedLook);
    EXPECT_EQ(fieldOfViewDegrees(s), 50.0);
    EXPECT_EQ(s.brightness, 1.0f);
    EXPECT_EQ(s.volume, 80);
    // The lamp's colours come out bit for bit, the pitch offset unchanged.
    const Rgba diffuse{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(brightened(diffuse, s), diffuse);
    EXPECT_EQ(pitchOffset(37, s), 37);
    EXPECT_EQ(pitchOffset(-5, s), -5);
}

TEST(Settings, EachRowStepsWithinItsRange)
{
    struct Case {
        const char* name;
        SettingRow row;
        int steps;
        Settings expected;
    };
    // The steps are counted from the defaults and stop at the ends: 100 steps of 5 would take the
    // view from 50 to 550, which becomes 90; 9 of 0.25 take brightness to 3.25, which becomes 2;
    // 12 down of 10 take the volume to -40, which becomes 0. Three steps of sensitivity double it,
    // as each is the cube root of 2. For inverted look one step either way turns it on and two
    // leave it off.
    const Case cases[] = {
        {"sensitivity up", SettingRow::Sensitivity, 1, Settings{1.2599211f, false, 50, 1.0f}},
        {"sensitivity down", SettingRow::Sensitivity, -1, Settings{0.79370052f, false, 50, 1.0f}},
        {"sensitivity doubled in 3", SettingRow::Sensitivity, 3, Settings{2.0f, false, 50, 1.0f}},
        {"sensitivity to the top", SettingRow::Sensitivity, 40, Settings{4.0f, false, 50, 1.0f}},
        {"sensitivity to the bottom", SettingRow::Sensitivity, -40, Settings{0.25f, false, 50, 1.0f}},
        {"inverted look on", SettingRow::InvertedLook, 1, Settings{1.0f, true, 50, 1.0f}},
        {"inverted look either way", SettingRow::InvertedLook, -1, Settings{1.0f, true, 50, 1.0f}},
        {"inverted look twice", SettingRow::InvertedLook, 2, Settings{1.0f, false, 50, 1.0f}},
        {"wider view", SettingRow::FieldOfView, 1, Settings{1.0f, false, 55, 1.0f}},
        {"narrower view", SettingRow::FieldOfView, -1, Settings{1.0f, false, 45, 1.0f}},
        {"widest view", SettingRow::FieldOfView, 100, Settings{1.0f, false, 90, 1.0f}},
        {"narrowest view", SettingRow::FieldOfView, -3, Settings{1.0f, false, 40, 1.0f}},
        {"brighter", SettingRow::Brightness, 1, Settings{1.0f, false, 50, 1.25f}},
        {"darker", SettingRow::Brightness, -1, Settings{1.0f, false, 50, 0.75f}},
        {"brightest", SettingRow::Brightness, 9, Settings{1.0f, false, 50, 2.0f}},
        {"darkest", SettingRow::Brightness, -9, Settings{1.0f, false, 50, 0.5f}},
        {"louder", SettingRow::Volume, 1, Settings{1.0f, false, 50, 1.0f, 90}},
        {"softer", SettingRow::Volume, -1, Settings{1.0f, false, 50, 1.0f, 70}},
        {"loudest", SettingRow::Volume, 5, Settings{1.0f, false, 50, 1.0f, 100}},
        {"silent", SettingRow::Volume, -12, Settings{1.0f, false, 50, 1.0f, 0}},
        {"no step", SettingRow::Brightness, 0, Settings{}},
    };
    for (const Case& c : cases) {
        const Settings s = changedSetting(Settings{}, c.row, c.steps);
        // The cube roots are typed in rounded, so they need a tolerance. Brightness steps are
        // quarters, which a float holds exactly, and are compared as such.
        EXPECT_NEAR(s.sensitivity, c.expected.sensitivity, 1e-6f) << c.name;
        EXPECT_EQ(s.invertedLook, c.expected.invertedLook) << c.name;
        EXPECT_EQ(s.fieldOfView, c.expected.fieldOfView) << c.name;
        EXPECT_EQ(s.brightness, c.expected.brightness) << c.name;
        EXPECT_EQ(s.volume, c.expected.volume) << c.name;
    }
}

TEST(Settings, SensitivityStepsAreAboutAQuarterAndComeBackToOneExactly)
{
    Settings s;
    std::vector<float> values{s.sensitivity};
    for (int i = 0; i < 6; ++i) {
        s = changedSetting(s, SettingRow::Sensitivity, 1);
        values.push_back(s.sensitivity);
    }
    // Six steps of a cube root of 2 are two doublings, 1 to 4, and the last must land on 4 itself.
    EXPECT_EQ(values.back(), 4.0f);
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_NEAR(values[i] / values[i - 1], 1.26f, 0.01f);
    }
    // Going up and down by plain multiplication would gather rounding errors and could miss 1; the
    // exact comparison after the loop rules that out.
    for (int i = 0; i < 6; ++i) {
        s = changedSetting(s, SettingRow::Sensitivity, -1);
    }
    EXPECT_EQ(s.sensitivity, 1.0f);
    // From a value between two steps, the first step goes to the next one
    // past it, not back over it.
    EXPECT_NEAR(changedSetting(Settings{1.1f, false, 50, 1.0f}, SettingRow::Sensitivity, 1).sensitivity,
                1.2599211f, 1e-6f);
    // 1.1 lies between 1 and 1.26. Dividing it by a whole step would give about 0.87, having
    // jumped over 1.
    EXPECT_EQ(changedSetting(Settings{1.1f, false, 50, 1.0f}, SettingRow::Sensitivity, -1).sensitivity, 1.0f);
}

TEST(Settings, TheBarShowsWhereAValueStandsBetweenItsEnds)
{
    // The sensitivity bar follows doublings, not differences: 1 lies two doublings above 0.25 and
    // two below 4, hence the middle. A linear bar would stand at 0.75 / 3.75 = 0.2.
    EXPECT_FLOAT_EQ(settingFraction(Settings{}, SettingRow::Sensitivity), 0.5f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{4.0f, false, 50, 1.0f}, SettingRow::Sensitivity), 1.0f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{0.25f, false, 50, 1.0f}, SettingRow::Sensitivity), 0.0f);
    EXPECT_EQ(settingFraction(Settings{}, SettingRow::InvertedLook), 0.0f);
    EXPECT_EQ(settingFraction(Settings{1.0f, true, 50, 1.0f}, SettingRow::InvertedLook), 1.0f);
    // The ranges from here on are linear: the view gives (50 - 40) / (90 - 40) = 0.2, and the
    // default brightness below (1 - 0.5) / (2 - 0.5) = 1/3.
    EXPECT_FLOAT_EQ(settingFraction(Settings{}, SettingRow::FieldOfView), 0.2f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{1.0f, false, 90, 1.0f}, SettingRow::FieldOfView), 1.0f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{}, SettingRow::Brightness), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{1.0f, false, 50, 2.0f}, SettingRow::Brightness), 1.0f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{}, SettingRow::Volume), 0.8f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{1.0f, false, 50, 1.0f, 0}, SettingRow::Volume), 0.0f);
    EXPECT_FLOAT_EQ(settingFraction(Settings{1.0f, false, 50, 1.0f, 250}, SettingRow::Volume), 1.0f);
}

TEST(Settings, EachSettingReachesWhatItGoverns)
{
    // Sensitivity scales the turn per pixel: 10 pixels at 2 are 20 at 1.
    Player fast, slow;
    turnYaw(fast, 10, 2.0f);
    // Without a third argument the factor is 1, so 20 pixels here match 10 x 2 above.
    turnYaw(slow, 20);
    EXPECT_FLOAT_EQ(fast.direction.x, slow.direction.x);
    EXPECT_FLOAT_EQ(fast.direction.y, slow.direction.y);
    Player tiltFast, tiltSlow;
    turnPitch(tiltFast, -10, 0.5f);
    turnPitch(tiltSlow, -5);
    EXPECT_FLOAT_EQ(tiltFast.direction.z, tiltSlow.direction.z);
    // The equality above would also hold for two players who had not tilted. This shows that they
    // did, and that a negative offset raises z.
    EXPECT_GT(tiltFast.direction.z, 0.0f);

    // Inverted look turns the pitch offset round, never the yaw's.
    const Settings inverted{1.0f, true, 50, 1.0f};
    EXPECT_EQ(pitchOffset(25, inverted), -25);
    EXPECT_EQ(pitchOffset(-3, inverted), 3);

    EXPECT_EQ(fieldOfViewDegrees(Settings{1.0f, false, 85, 1.0f}), 85.0);
    // A value beyond the range is brought back where it is used, 500 to 90, without relying on the
    // reader to have done it.
    EXPECT_EQ(fieldOfViewDegrees(Settings{1.0f, false, 500, 1.0f}), 90.0);

    const Rgba lamp{0.1f, 0.5f, 1.0f, 0.5f};
    const Rgba bright = brightened(lamp, Settings{1.0f, false, 50, 2.0f});
    EXPECT_FLOAT_EQ(bright[0], 0.2f);
    EXPECT_FLOAT_EQ(bright[1], 1.0f);
    // Light may go past 1: 1.0 doubled stays 2.0 and is not cut.
    EXPECT_FLOAT_EQ(bright[2], 2.0f);
    EXPECT_FLOAT_EQ(bright[3], 0.5f); // alpha is no colour
    const Rgba dim = brightened(lamp, Settings{1.0f, false, 50, 0.5f});
    EXPECT_FLOAT_EQ(dim[1], 0.25f);
}

TEST(SettingsText, WrittenSettingsReadBackTheSame)
{
    // Every step of every row, combined with the others.
    Settings s;
    // Rows take turns, i % 6. Rows 0 and 3 meet a multiple of 3 each time and step down, the other
    // four step up, so falling sensitivity and brightness are mixed with changes the other way in
    // the rest.
    for (int i = 0; i < 20; ++i) {
        const SettingsReading back = readSettingsText(settingsText(s));
        // Checked as well as the values, because a line the reader rejects leaves the default,
        // which could happen to equal the value expected.
        EXPECT_TRUE(back.problems.empty()) << settingsText(s);
        EXPECT_EQ(back.settings, s) << settingsText(s);
        s = changedSetting(s, static_cast<SettingRow>(i % SETTING_ROWS), i % 3 == 0 ? -1 : 1);
    }
    // The whole text is fixed here: the first line starts with #, so the reader passes over it,
    // and each setting is written even at its default.
    EXPECT_EQ(settingsText(Settings{}), "# Réglages de Mirevault, réécrits par le jeu à chaque changement.\n"
                                        "sensitivity = 1\n"
                                        "inverted_look = off\n"
                                        "field_of_view = 50\n"
                                        "brightness = 1\n"
                                        "volume = 80\n"
                                        "language = auto\n");
}

TEST(SettingsText, GoodAndBadLines)
{
    struct Case {
        const char* name;
        // A std::string, because one case holds null bytes, at which a plain literal would end.
        // That case gives its length, 9: five bytes and a newline, then two nulls and a newline.
        std::string text;
        Settings expected;
        std::vector<int> problemLines;
        const char* firstMessage;
    };
    // A line can fail in four ways. Without an equals sign, a name or a value it is unreadable; an
    // unknown name is told apart from that, and case counts, so Brightness is unknown. A value
    // that is not wholly a finite number keeps the default, as 2x and nan do. A finite number out
    // of range is used at the nearest end, 120 as 90, and still reported.
    const Case cases[] = {
        {"empty", "", Settings{}, {}, ""},
        {"comments and blanks", "# a comment\n\n   \n\t# indented comment\n", Settings{}, {}, ""},
        {"all four",
         "sensitivity = 2\ninverted_look = on\nfield_of_view = 70\nbrightness = 0.75\n",
         Settings{2.0f, true, 70, 0.75f},
         {},
         ""},
        {"no spaces, CRLF, no last newline",
         "field_of_view=60\r\nbrightness=1.25",
         Settings{1.0f, false, 60, 1.25f},
         {},
         ""},
        {"spaces and tabs around", "  \tsensitivity \t=\t 0.5  \n", Settings{0.5f, false, 50, 1.0f}, {}, ""},
        {"inverted look as 1 and 0", "inverted_look = 1\n", Settings{1.0f, true, 50, 1.0f}, {}, ""},
        {"later line wins",
         "field_of_view = 60\nfield_of_view = 80\n",
         Settings{1.0f, false, 80, 1.0f},
         {},
         ""},
        {"between steps is kept",
         "sensitivity = 1.1\nfield_of_view = 63\n",
         Settings{1.1f, false, 63, 1.0f},
         {},
         ""},
        {"no equals sign",
         "sensitivity 2\nbrightness = 2\n",
         Settings{1.0f, false, 50, 2.0f},
         {1},
         "ligne illisible, ignorée"},
        {"no name", "= 2\n", Settings{}, {1}, "ligne illisible, ignorée"},
        {"no value", "brightness =\n", Settings{}, {1}, "ligne illisible, ignorée"},
        {"unknown name", "# x\nshadows = 3\n", Settings{}, {2}, "réglage inconnu « shadows », ignoré"},
        {"volume", "volume = 30\n", Settings{1.0f, false, 50, 1.0f, 30}, {}, ""},
        {"volume off", "volume = 0\n", Settings{1.0f, false, 50, 1.0f, 0}, {}, ""},
        {"too loud",
         "volume = 300\n",
         Settings{1.0f, false, 50, 1.0f, 100},
         {1},
         "valeur hors limites pour volume, ramenée à 100"},
        {"volume not a number",
         "volume = loud\n",
         Settings{},
         {1},
         "valeur illisible pour volume, valeur par défaut gardée"},
        {"name in another case",
         "Brightness = 2\n",
         Settings{},
         {1},
         "réglage inconnu « Brightness », ignoré"},
        {"value not a number",
         "field_of_view = wide\n",
         Settings{},
         {1},
         "valeur illisible pour field_of_view, valeur par défaut gardée"},
        {"number with a tail",
         "sensitivity = 2x\n",
         Settings{},
         {1},
         "valeur illisible pour sensitivity, valeur par défaut gardée"},
        {"not a finite number",
         "brightness = nan\nsensitivity = inf\n",
         Settings{},
         {1, 2},
         "valeur illisible pour brightness, valeur par défaut gardée"},
        {"inverted look as a word",
         "inverted_look = yes\n",
         Settings{},
         {1},
         "valeur illisible pour inverted_look, valeur par défaut gardée"},
        {"too wide",
         "field_of_view = 120\n",
         Settings{1.0f, false, 90, 1.0f},
         {1},
         "valeur hors limites pour field_of_view, ramenée à 90"},
        {"too narrow",
         "field_of_view = -5\n",
         Settings{1.0f, false, 40, 1.0f},
         {1},
         "valeur hors limites pour field_of_view, ramenée à 40"},
        {"too fast",
         "sensitivity = 10\n",
         Settings{4.0f, false, 50, 1.0f},
         {1},
         "valeur hors limites pour sensitivity, ramenée à 4"},
        {"too slow",
         "sensitivity = 0\n",
         Settings{0.25f, false, 50, 1.0f},
         {1},
         "valeur hors limites pour sensitivity, ramenée à 0.25"},
        {"too dark",
         "brightness = 0.1\n",
         Settings{1.0f, false, 50, 0.5f},
         {1},
         "valeur hors limites pour brightness, ramenée à 0.5"},
        {"good lines around bad ones",
         "sensitivity = 2\n!!!\nfield_of_view = 45\nzoom = 2\n",
         Settings{2.0f, false, 45, 1.0f},
         {2, 4},
         "ligne illisible, ignorée"},
        {"binary junk",
         std::string("\x01\x02=\xff\xfe\n\0\0\n", 9),
         Settings{},
         {1, 2},
         "réglage inconnu « ?? », ignoré"},
    };
    for (const Case& c : cases) {
        const SettingsReading r = readSettingsText(c.text);
        EXPECT_EQ(r.settings, c.expected) << c.name;
        std::vector<int> lines;
        for (const SettingsProblem& p : r.problems) {
            lines.push_back(p.line);
        }
        EXPECT_EQ(lines, c.problemLines) << c.name;
        EXPECT_EQ(r.problems.empty() ? "" : r.problems[0].message, c.firstMessage) << c.name;
    }
}

TEST(SettingsText, OneConsoleLineNamesTheFileAndTheFirstFaultyLine)
{
    EXPECT_EQ(settingsProblemLine("/x/settings", {}), "");
    EXPECT_EQ(settingsProblemLine("/x/settings", {{3, "ligne illisible, ignorée"}}),
              "Réglages /x/settings, ligne 3 : ligne illisible, ignorée");
    // The count leaves out the line already named: two problems make 1 autre ligne, in the
    // singular, and three make 2, in the plural.
    EXPECT_EQ(settingsProblemLine("/x/settings", {{3, "a"}, {5, "b"}}),
              "Réglages /x/settings, ligne 3 : a (et 1 autre ligne fautive)");
    EXPECT_EQ(settingsProblemLine("/x/settings", {{1, "a"}, {2, "b"}, {9, "c"}}),
              "Réglages /x/settings, ligne 1 : a (et 2 autres lignes fautives)");
}

TEST(SettingsPath, XdgConfigHomeThenHomeThenNowhere)
{
    // XDG_CONFIG_HOME stands for the .config folder itself, so only mirevault is added to it,
    // while HOME gets .config as well.
    EXPECT_EQ(settingsPath("/cfg", "/home/p"), "/cfg/mirevault/settings");
    EXPECT_EQ(settingsPath(nullptr, "/home/p"), "/home/p/.config/mirevault/settings");
    EXPECT_EQ(settingsPath("", "/home/p"), "/home/p/.config/mirevault/settings");
    // A relative XDG_CONFIG_HOME is to be ignored.
    EXPECT_EQ(settingsPath("cfg", "/home/p"), "/home/p/.config/mirevault/settings");
    // With neither variable usable the path is empty, which loadSettingsFile takes as no file at
    // all.
    EXPECT_EQ(settingsPath(nullptr, nullptr), "");
    EXPECT_EQ(settingsPath(nullptr, ""), "");
}

TEST_F(SettingsFiles, NoFileGivesTheDefaultsSilently)
{
    for (const std::string& path : {folder + "/mirevault/settings", folder + "/settings", std::string()}) {
        const SettingsLoad load = loadSettingsFile(path);
        EXPECT_EQ(load.settings, Settings{}) << path;
        EXPECT_EQ(load.message, "") << path;
    }
}

TEST_F(SettingsFiles, FilesGoodBadAndNotFiles)
{
    struct Case {
        const char* name;
        std::string text;
        Settings expected;
        std::string message; // after the path
    };
    const std::string path = folder + "/settings";
    // The garbage is two lines, 3000 bytes and 500 bytes, both without an equals sign, so one is
    // named and one counted. In the huge file the setting comes after 70000 newlines; that it
    // stays at its default with no message shows that the reader stops before that point.
    const Case cases[] = {
        {"good", "field_of_view = 80\nbrightness = 2\n", Settings{1.0f, false, 80, 2.0f}, ""},
        {"a bad line", "field_of_view = 80\nbrightness = much\n", Settings{1.0f, false, 80, 1.0f},
         ", ligne 2 : valeur illisible pour brightness, valeur par défaut gardée"},
        {"garbage", std::string(3000, '\x9c') + "\n" + std::string(500, 'x') + "\n", Settings{},
         ", ligne 1 : ligne illisible, ignorée (et 1 autre ligne fautive)"},
        {"only the head of a huge file", std::string(70000, '\n') + "brightness = 2\n", Settings{}, ""},
    };
    for (const Case& c : cases) {
        spit(path, c.text);
        const SettingsLoad load = loadSettingsFile(path);
        EXPECT_EQ(load.settings, c.expected) << c.name;
        EXPECT_EQ(load.message, c.message.empty() ? "" : "Réglages " + path + c.message) << c.name;
    }

    // A folder, or a named pipe no one writes to, in the file's place: the
    // defaults and one line, at once.
    const std::string aFolder = folder + "/folder";
    ASSERT_EQ(mkdir(aFolder.c_str(), 0755), 0);
    const std::string aPipe = folder + "/pipe";
    ASSERT_EQ(mkfifo(aPipe.c_str(), 0644), 0);
    for (const std::string& p : {aFolder, aPipe}) {
        // Opening a pipe for reading normally waits for a writer, so a plain open would hang the
        // test here.
        const SettingsLoad load = loadSettingsFile(p);
        EXPECT_EQ(load.settings, Settings{}) << p;
        EXPECT_EQ(load.message,
                  "Réglages " + p + " : ce n'est pas un fichier ordinaire ; réglages par défaut")
            << p;
    }
}

TEST_F(SettingsFiles, SavingMakesTheFoldersAndLeavesNoTemporaryFile)
{
    const std::string path = folder + "/config/mirevault/settings";
    // An empty string means saved; otherwise it is the line for the player.
    EXPECT_EQ(saveSettingsFile(someSettings(), path), "");
    EXPECT_EQ(slurp(path), settingsText(someSettings()));
    EXPECT_EQ(loadSettingsFile(path).settings, someSettings());
    EXPECT_EQ(filesIn(folder + "/config/mirevault"), std::vector<std::string>{"settings"});

    // Saved again over the old file: replaced whole.
    EXPECT_EQ(saveSettingsFile(Settings{}, path), "");
    EXPECT_EQ(slurp(path), settingsText(Settings{}));
    EXPECT_EQ(filesIn(folder + "/config/mirevault"), std::vector<std::string>{"settings"});
}

TEST_F(SettingsFiles, AFolderThatCannotBeMadeOrWrittenLeavesTheOldFileAlone)
{
    // A file where the folder should be: nothing can be made under it (this
    // holds for root too, for whom permissions are no obstacle).
    spit(folder + "/config", "not a folder");
    const std::string blocked = folder + "/config/mirevault/settings";
    EXPECT_EQ(saveSettingsFile(someSettings(), blocked),
              "Impossible d'enregistrer les réglages dans " + blocked +
                  " : Not a directory ; ils restent en mémoire pour cette partie");

    // A folder without write permission (not for root, who writes anyway).
    const std::string locked = folder + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
    spit(locked + "/settings", "brightness = 2\n");
    // The file itself stays writable; what is taken away is the right to add or replace names in
    // its folder, which a temporary file and a rename both need.
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    if (geteuid() != 0) {
        EXPECT_EQ(saveSettingsFile(someSettings(), locked + "/settings"),
                  "Impossible d'enregistrer les réglages dans " + locked +
                      "/settings : Permission denied ; ils restent en mémoire pour cette partie");
        EXPECT_EQ(slurp(locked + "/settings"), "brightness = 2\n");
        EXPECT_EQ(filesIn(locked), std::vector<std::string>{"settings"});
    }
}

TEST_F(SettingsFiles, ARenameThatFailsRemovesTheTemporaryFile)
{
    // A folder holding a file where the settings file should be: the new
    // file cannot be renamed over it.
    const std::string path = folder + "/settings";
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    // A file inside, so that a save which emptied or removed the folder would be seen.
    spit(path + "/inside", "kept");
    const std::string message = saveSettingsFile(someSettings(), path);
    // rfind with position 0 matches only at the start, so this asks for the opening of the message
    // and leaves the reason after it open.
    EXPECT_EQ(message.rfind("Impossible d'enregistrer les réglages dans " + path + " : ", 0), 0u) << message;
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"settings"});
    EXPECT_EQ(slurp(path + "/inside"), "kept");
}

TEST_F(SettingsFiles, TheGameReadsOnceWritesOnlyChangesAndTellsOfAFailureOnce)
{
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    const std::string path = folder + "/mirevault/settings";

    // No file: defaults, no line, and nothing written while nothing changes.
    const CapturedOutput quiet = captureOutput([] {
        loadSettings(g_keeping, g_game.settings);
        // The wanted settings equal the current ones in both calls, once by the same object and
        // once by equal values, so neither counts as a change.
        keepSettings(g_keeping, g_game.settings, g_game.settings);
        keepSettings(g_keeping, g_game.settings, Settings{});
    });
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(g_keeping.path, path);
    EXPECT_FALSE(exists(path));

    // A change is written at once.
    keepSettings(g_keeping, g_game.settings, someSettings());
    EXPECT_EQ(g_game.settings, someSettings());
    EXPECT_EQ(loadSettingsFile(path).settings, someSettings());

    // Read at the next start.
    g_game.settings = Settings{};
    // The settings in memory were wiped first, so finding them again below proves that they came
    // from the file.
    loadSettings(g_keeping, g_game.settings);
    EXPECT_EQ(g_game.settings, someSettings());

    // The folder replaced by a file: one line, then the settings live on in
    // memory without another try.
    ASSERT_EQ(std::system(("rm -rf '" + folder + "/mirevault' && touch '" + folder + "/mirevault'").c_str()),
              0);
    // Two changes are made while saving is impossible. Comparing the whole output with a single
    // line shows that the second one said nothing.
    const CapturedOutput told = captureOutput([] {
        keepSettings(g_keeping, g_game.settings, Settings{});
        keepSettings(g_keeping, g_game.settings, changedSetting(Settings{}, SettingRow::FieldOfView, 1));
    });
    EXPECT_EQ(told.out, "Impossible d'enregistrer les réglages dans " + path +
                            " : Not a directory ; ils restent en mémoire pour cette partie\n");
    EXPECT_EQ(g_game.settings.fieldOfView, 55);

    // This fixture resets no globals, so the test does, or a later one in the same process would
    // start with this path and these settings.
    unsetenv("XDG_CONFIG_HOME");
    g_game.settings = Settings{};
    g_keeping.path.clear();
    g_keeping.unwritable = false;
}
