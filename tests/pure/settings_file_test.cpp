// The settings file as the game rewrites it: what the player (or another
// game) wrote there is never lost, and no path, link or leftover makes the
// game crash, create what is not its own, or litter.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/globals.h"
#include "game/settings/settings.h"
#include "game/settings/settings_file.h"
#include "game/settings/settings_text.h"
#include "support/capture.h"

namespace {

// Where these tests' games keep their settings, as the shell keeps the
// game's.
SettingsKeeping g_keeping;

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails instead of the test stopping. Binary mode keeps ends of line and byte-order marks as they
// are on disk.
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

// Uses lstat, so a link is described itself and not the file it points to. When nothing is there
// the mode stays 0, which no S_ISLNK or S_ISFIFO test accepts.
struct stat statOf(const std::string& path)
{
    struct stat info {};
    info.st_mode = 0;
    lstat(path.c_str(), &info);
    return info;
}

bool exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// A scratch folder of the test's own, and the game's settings globals reset
// around each test.
class SettingsRewrite : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be an array of its
        // own and not a pointer to a literal.
        char pattern[] = "/tmp/mirevault-rewrite-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        const char* home = std::getenv("HOME");
        // Copied into a string, as the pointer getenv gives may no longer hold once setenv changes
        // HOME.
        savedHome = home != nullptr ? home : "";
        unsetenv("XDG_CONFIG_HOME");
    }
    // The environment, g_game and g_keeping outlive a test, so what a test changed there is put
    // back before the next one starts.
    void TearDown() override
    {
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", savedHome.c_str(), 1);
        g_game.settings = Settings{};
        g_keeping.path.clear();
        g_keeping.unwritable = false;
        // Write permission comes back first, since rm cannot empty a folder that lacks it.
        const std::string command = "chmod -R u+rwx '" + folder + "' && rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    // A folder that is missing lists as empty, as ls then prints nothing on its output. Hidden
    // names are listed too, so a temporary file starting with a dot would be seen.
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
    // The game started with this config home, then the player changing the
    // field of view by one step; what it printed.
    std::string startAndChangeFieldOfView(const std::string& configHome)
    {
        // The variable must be set before loadSettings, which works out the path from the
        // environment. It stays set until TearDown.
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        return captureOutput([] {
                   loadSettings(g_keeping, g_game.settings);
                   keepSettings(g_keeping, g_game.settings,
                                changedSetting(g_game.settings, SettingRow::FieldOfView, 1));
               })
            .out;
    }
    std::string folder;
    std::string savedHome;
};

} // namespace

TEST_F(SettingsRewrite, AConfigHomeTooLongForTheSystemIsToldOfWithoutACrashOrFoldersLeft)
{
    // Each component adds two bytes, so the paths run to about 40,000 and 120,000 bytes, both far
    // beyond the 4096 Linux takes in one path.
    for (const int components : {20000, 60000}) {
        std::string configHome = folder;
        for (int i = 0; i < components; ++i) {
            configHome += "/a";
        }
        const std::string out = startAndChangeFieldOfView(configHome);
        EXPECT_NE(out.find("Impossible d'enregistrer les réglages dans "), std::string::npos) << components;
        EXPECT_NE(out.find("ils restent en mémoire pour cette partie"), std::string::npos) << components;
        // 55 on both passes: the load puts the defaults back, so the second pass steps from 50
        // again and not from 55.
        EXPECT_EQ(g_game.settings.fieldOfView, 55);
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{}) << components;
    }
}

TEST_F(SettingsRewrite, HomeIsNeverMadeAndTheFoldersMadeUnderItAreThePlayersAlone)
{
    // A home that does not exist stays so.
    setenv("HOME", (folder + "/gone/home").c_str(), 1);
    const std::string out = captureOutput([] {
                                loadSettings(g_keeping, g_game.settings);
                                keepSettings(g_keeping, g_game.settings,
                                             changedSetting(g_game.settings, SettingRow::Brightness, 1));
                            }).out;
    EXPECT_EQ(out, "Impossible d'enregistrer les réglages dans " + folder +
                       "/gone/home/.config/mirevault/settings : No such file or directory ; ils restent en "
                       "mémoire pour cette partie\n");
    // The outermost folder is the one to look for: making any part of the path would have made it
    // first.
    EXPECT_FALSE(exists(folder + "/gone"));

    // A home that exists gets ~/.config and its mirevault folder, 0700.
    g_keeping.unwritable = false;
    ASSERT_EQ(mkdir((folder + "/home").c_str(), 0755), 0);
    setenv("HOME", (folder + "/home").c_str(), 1);
    // Loaded again because g_keeping.path still names the file under the earlier HOME.
    loadSettings(g_keeping, g_game.settings);
    keepSettings(g_keeping, g_game.settings, changedSetting(g_game.settings, SettingRow::Brightness, 1));
    EXPECT_EQ(loadSettingsFile(folder + "/home/.config/mirevault/settings").settings.brightness, 1.25f);
    EXPECT_EQ(statOf(folder + "/home/.config").st_mode & 07777, 0700u);
    EXPECT_EQ(statOf(folder + "/home/.config/mirevault").st_mode & 07777, 0700u);
    EXPECT_EQ(statOf(folder + "/home").st_mode & 07777, 0755u);
}

TEST_F(SettingsRewrite, OnlyTheChangedSettingsLinesAreRewrittenAndEverythingElseStays)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after; // once the field of view went up a step
    };
    // One step is 5 degrees, from the value the reader ends up with: 60 goes to 65, and with 45,
    // 70 and wide the value is 70, so only the second line becomes 75. Without any usable line the
    // step starts from the default 50; the comment lacking an end of line gets one first, or the
    // new setting would become part of the comment.
    const Case cases[] = {
        {"comments, a newer game's name and a line that cannot be used",
         "# my own settings\nfuture_option = 7\n\nfield_of_view = 60\n  # wide\nbrightness = lots\n",
         "# my own settings\nfuture_option = 7\n\nfield_of_view = 65\n  # wide\nbrightness = lots\n"},
        {"the line the reader takes is the last usable one",
         "field_of_view = 45\nfield_of_view = 70\nfield_of_view = wide\n",
         "field_of_view = 45\nfield_of_view = 75\nfield_of_view = wide\n"},
        {"no line for it yet: one at the end", "# only a comment", "# only a comment\nfield_of_view = 55\n"},
        {"a byte-order mark and Windows ends of line",
         "\xEF\xBB\xBF"
         "field_of_view = 40\r\nsensitivity = 2\r\n",
         "\xEF\xBB\xBF"
         "field_of_view = 45\r\nsensitivity = 2\r\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(mkdir((folder + "/mirevault").c_str(), 0700) == 0 || errno == EEXIST, true);
        const std::string path = folder + "/mirevault/settings";
        spit(path, c.before);
        g_keeping.unwritable = false;
        EXPECT_EQ(startAndChangeFieldOfView(folder).find("Impossible"), std::string::npos) << c.name;
        EXPECT_EQ(slurp(path), c.after) << c.name;
        EXPECT_EQ(filesIn(folder + "/mirevault"), std::vector<std::string>{"settings"}) << c.name;
    }
}

TEST_F(SettingsRewrite, AByteOrderMarkIsNoPartOfTheFirstLine)
{
    // The escape may run straight into the name here, as s is no hex digit. Before field_of_view
    // the literal has to be split, or the f would be read as part of the escape.
    const SettingsReading r = readSettingsText("\xEF\xBB\xBFsensitivity = 2\nfield_of_view = 60\n");
    EXPECT_TRUE(r.problems.empty()) << r.problems[0].message;
    EXPECT_EQ(r.settings.sensitivity, 2.0f);
    EXPECT_EQ(r.settings.fieldOfView, 60);
}

TEST_F(SettingsRewrite, ALinkedFileIsRewrittenWhereTheLinkPointsAndStaysALink)
{
    // The player keeps the real file with the rest of their dotfiles.
    ASSERT_EQ(mkdir((folder + "/mirevault").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((folder + "/dotfiles").c_str(), 0755), 0);
    spit(folder + "/dotfiles/mirevault.conf", "# kept in git\nbrightness = 2\n");
    // Set by chmod, whatever the umask, to a mode unlike the 0600 a private temporary file would
    // have, so that a rewrite losing the old mode shows.
    ASSERT_EQ(chmod((folder + "/dotfiles/mirevault.conf").c_str(), 0644), 0);
    const std::string link = folder + "/mirevault/settings";
    ASSERT_EQ(symlink("../dotfiles/mirevault.conf", link.c_str()), 0);

    EXPECT_EQ(startAndChangeFieldOfView(folder), "");
    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    EXPECT_EQ(slurp(folder + "/dotfiles/mirevault.conf"),
              "# kept in git\nbrightness = 2\nfield_of_view = 55\n");
    EXPECT_EQ(statOf(folder + "/dotfiles/mirevault.conf").st_mode & 07777, 0644u);
    EXPECT_EQ(filesIn(folder + "/dotfiles"), std::vector<std::string>{"mirevault.conf"});
    EXPECT_EQ(filesIn(folder + "/mirevault"), std::vector<std::string>{"settings"});
}

TEST_F(SettingsRewrite, TwoGamesChangingSettingsAtOnceKeepEachOthersChange)
{
    const std::string path = folder + "/mirevault/settings";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    loadSettings(g_keeping, g_game.settings);
    // Another game, started at the same time, turns the lamp up.
    Settings other;
    other.brightness = 2.0f;
    // saveSettingsChanges writes what differs between its first two arguments, here the brightness
    // alone.
    ASSERT_EQ(saveSettingsChanges(Settings{}, other, path), "");
    // This one, which read the file before, widens the view.
    keepSettings(g_keeping, g_game.settings, changedSetting(g_game.settings, SettingRow::FieldOfView, 1));
    // g_game.settings still holds brightness 1 from before the other game's save. Writing all of
    // it would put the lamp back from 2 to 1, so the file shows whether only the field of view was
    // written.
    const Settings onDisk = loadSettingsFile(path).settings;
    EXPECT_EQ(onDisk.brightness, 2.0f);
    EXPECT_EQ(onDisk.fieldOfView, 55);
}

TEST_F(SettingsRewrite, AFileTheGameCannotReadIsNeverReplaced)
{
    ASSERT_EQ(mkdir((folder + "/mirevault").c_str(), 0700), 0);
    const std::string path = folder + "/mirevault/settings";

    // A named pipe in the file's place.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // An ordinary open for reading would wait for a writer that does not come, so this call
    // returning at all is part of the check.
    std::string out = startAndChangeFieldOfView(folder);
    EXPECT_TRUE(S_ISFIFO(statOf(path).st_mode));
    EXPECT_NE(
        out.find("Impossible d'enregistrer les réglages dans " + path +
                 " : le fichier en place est illisible (ce n'est pas un fichier ordinaire) et reste tel "
                 "quel ; ils restent en mémoire pour cette partie\n"),
        std::string::npos)
        << out;
    EXPECT_EQ(g_game.settings.fieldOfView, 55);
    ASSERT_EQ(unlink(path.c_str()), 0);

    // A file of mode 000, read by a player who is not root: a child that
    // drops to nobody when the test runs as root.
    spit(path, "# mine\nbrightness = 2\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0) {
        ASSERT_NE(nobody, nullptr);
        // mkdtemp makes the folder 0700, so nobody must own it to get in at all. With both folders
        // and the file handed over, the file's own mode is the one thing in the way.
        ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(chown((folder + "/mirevault").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped first, because after setuid the process no longer has the right to
        // change it. Exit code 2 tells this failure from a wrong message, which is 1.
        if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) {
            _exit(2);
        }
        g_keeping.unwritable = false;
        const std::string message = saveSettingsChanges(Settings{}, Settings{1.0f, false, 60, 1.0f}, path);
        _exit(message.find("le fichier en place est illisible (Permission denied) et reste tel quel") !=
                      std::string::npos
                  ? 0
                  : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(slurp(path), "# mine\nbrightness = 2\n");
    EXPECT_EQ(filesIn(folder + "/mirevault"), std::vector<std::string>{"settings"});
}

TEST_F(SettingsRewrite, StartUpClearsTheTemporariesOfWritersThatDiedAndOnlyThose)
{
    ASSERT_EQ(mkdir((folder + "/mirevault").c_str(), 0700), 0);
    const std::string in = folder + "/mirevault/";
    spit(in + "settings", "field_of_view = 60\n");
    // What marks a leftover is the name settings. followed by exactly six letters or digits,
    // together with an age of a minute and no lock.
    const std::vector<std::string> stale{"settings.a8ZQ01", "settings.XXXXXX", "settings.000000"};
    // Each of these fails one condition: fresh1 is too young, locked is held, toolong has seven
    // characters, ab-cd1 has a hyphen, and notes is another file's name.
    const std::vector<std::string> kept{"settings.fresh1", "settings.locked", "settings.toolong",
                                        "settings.ab-cd1", "notes.a8ZQ01"};
    for (const std::string& name : stale) {
        spit(in + name, "sensitivity = 2\n");
    }
    for (const std::string& name : kept) {
        spit(in + name, "sensitivity = 2\n");
    }
    // Written a minute ago, except the one a writer is writing right now.
    const timeval aMinuteAgo[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    for (const std::string& name : stale) {
        ASSERT_EQ(utimes((in + name).c_str(), aMinuteAgo), 0);
    }
    for (const std::string& name : kept) {
        // Only fresh1 keeps its present time. The others are aged too, so that youth cannot be
        // what saves them.
        if (name != "settings.fresh1") {
            ASSERT_EQ(utimes((in + name).c_str(), aMinuteAgo), 0);
        }
    }
    // The one a live writer holds, locked.
    const int held = open((in + "settings.locked").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file, not to the process, so the game's own attempt on a
    // second descriptor is refused even within this one process.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    loadSettings(g_keeping, g_game.settings);
    // Closing gives up the lock, so it has to wait until the start-up cleaning is over.
    close(held);
    EXPECT_EQ(g_game.settings.fieldOfView, 60);
    std::vector<std::string> expected = kept;
    expected.push_back("settings");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> left = filesIn(in);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
}

TEST(SettingsNumbers, TheShortestTextThatReadsBackAsTheSameValue)
{
    struct Case {
        float sensitivity;
        const char* written;
    };
    const Case cases[] = {
        {1.1f, "sensitivity = 1.1\n"}, {0.25f, "sensitivity = 0.25\n"},           {1.0f, "sensitivity = 1\n"},
        {3.3f, "sensitivity = 3.3\n"}, {1.2599211f, "sensitivity = 1.2599211\n"}, // one step up: the cube
                                                                                  // root of 2, to the last
                                                                                  // digit it needs
    };
    for (const Case& c : cases) {
        Settings s;
        s.sensitivity = c.sensitivity;
        const std::string text = settingsText(s);
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
        EXPECT_EQ(readSettingsText(text).settings.sensitivity, c.sensitivity) << c.written;
    }
    // Every step of the panel, from the lowest, reads back exactly.
    Settings s;
    s.sensitivity = SENSITIVITY_MIN;
    s.brightness = BRIGHTNESS_MIN;
    // Sensitivity runs from 0.25 to 4, four doublings of three steps each, so 12 steps and 13
    // values. Brightness needs 6 steps of 0.25 from 0.5 to 2 and then stays at its top.
    for (int step = 0; step < 13; ++step) {
        const SettingsReading r = readSettingsText(settingsText(s));
        EXPECT_EQ(r.settings, s) << settingsText(s);
        s = changedSetting(changedSetting(s, SettingRow::Sensitivity, 1), SettingRow::Brightness, 1);
    }
}
