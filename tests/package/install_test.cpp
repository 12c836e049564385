// The game as a player gets it: the Debian package made from this build
// tree, its files checked by Debian's and the desktops' own validators, the
// game started through its launcher from an empty folder, and on a machine
// where the test may (root), installed with apt and purged again.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_session.h"

namespace {

const std::string DATA = MIREVAULT_SOURCE_DIR "/data/";
const std::string APP_ID = "org.mirevault.Mirevault";

// The pictures differ only in their highlight; a shown picture is far closer
// to itself than to its neighbours.
constexpr double SAME_PICTURE = 0.06;

struct CommandResult {
    int status = -1;
    std::string output; // standard output and error together
};

CommandResult run(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> chunk;
    size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        result.output.append(chunk.data(), n);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string shellWord(const std::string& word)
{
    std::string out = "'";
    for (char c : word) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) {
        s.pop_back();
    }
    return s;
}

bool exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool isDirectory(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string readLink(const std::string& path)
{
    std::vector<char> target(4096);
    const ssize_t n = readlink(path.c_str(), target.data(), target.size() - 1);
    return n < 0 ? std::string() : std::string(target.data(), n);
}

std::string canonical(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    const std::string out = resolved ? resolved : "";
    std::free(resolved);
    return out;
}

// The arguments a running process was started with, its program name left out.
std::vector<std::string> argumentsOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> words;
    std::string word;
    while (std::getline(in, word, '\0')) {
        words.push_back(word);
    }
    if (!words.empty()) {
        words.erase(words.begin());
    }
    return words;
}

// A scratch folder of the test's own, removed with everything in it.
struct Scratch {
    Scratch()
    {
        char name[] = "/tmp/mirevault-package-XXXXXX";
        if (mkdtemp(name)) {
            path = name;
            // apt reads the package as its own unprivileged user.
            chmod(name, 0755);
        }
    }
    ~Scratch()
    {
        if (!path.empty()) {
            std::system(("rm -rf " + shellWord(path)).c_str());
        }
    }
    std::string path;
};

// Makes the package from this build tree into folder; returns its path, or ""
// with the reason in log.
std::string buildPackage(const std::string& folder, std::string& log)
{
    const CommandResult made =
        run("cpack --config " + shellWord(MIREVAULT_CPACK_CONFIG) + " -B " + shellWord(folder));
    log = made.output;
    if (made.status != 0) {
        return "";
    }
    const CommandResult found = run("ls " + shellWord(folder) + "/mirevault_*.deb");
    const std::string path = trimmed(found.output);
    return found.status == 0 && path.find('\n') == std::string::npos ? path : "";
}

std::string field(const std::string& package, const std::string& name)
{
    return trimmed(run("dpkg-deb -f " + shellWord(package) + " " + name).output);
}

void removeData(const std::string& data)
{
    std::system(("rm -rf '" + data + "'").c_str());
}

// How far the game window is from a menu picture: small when it is that
// picture, 1 when the window cannot be compared.
double distanceTo(GameSession& session, const std::string& picture)
{
    const std::string shot = session.workDir + "/shown-" + picture;
    const double d = screenshot(session, shot) ? imageDifference(shot, DATA + picture) : -1.0;
    EXPECT_GE(d, 0.0) << "the window could not be compared with " << picture;
    return d < 0.0 ? 1.0 : d;
}

struct Start {
    const char* how;
    std::vector<std::string> arguments;     // given to the launcher
    std::vector<std::string> gameArguments; // what the game must receive
    const char* program;                    // which build must run
};

// The launcher's rules as a player meets them: no argument starts the main
// build; --no-geometry, wherever it stands, starts the other one and is not
// passed on; every other argument reaches the game as one word, unglobbed.
const std::vector<Start> STARTS = {
    {"plain", {}, {}, "mirevault"},
    {"second build, awkward words",
     {"two words", "--no-geometry", "*"},
     {"two words", "*"},
     "mirevault-nogeometry"},
};

// Starts launcher from an empty folder under a private X server, checks that
// the right program runs in the game's data folder with every asset found
// and the title menu shown, then walks down to Quitter and confirms.
void playFromAnEmptyFolder(const std::string& launcher, const Start& start, const std::string& programDir,
                           const std::string& gameDir)
{
    SCOPED_TRACE(std::string(start.how) + " start of " + launcher);
    // The X server and scratch folder go away however the checks end.
    struct Closing {
        ~Closing() { closeSession(session); }
        GameSession session;
    } closing;
    GameSession& session = closing.session;
    ASSERT_TRUE(openSession(session, removeData));
    ASSERT_TRUE(launchGame(session, launcher, start.arguments)) << gameStdout(session) << gameStderr(session);

    const std::string proc = "/proc/" + std::to_string(session.gamePid);
    EXPECT_EQ(readLink(proc + "/exe"), canonical(programDir + "/" + start.program));
    EXPECT_EQ(readLink(proc + "/cwd"), canonical(gameDir));
    EXPECT_EQ(argumentsOf(session.gamePid), start.gameArguments);

    EXPECT_LT(distanceTo(session, "menuJeu.png"), SAME_PICTURE);

    pressKey(session, "s");
    pressKey(session, "s");
    EXPECT_LT(distanceTo(session, "menuQuitter.png"), SAME_PICTURE);
    pressKey(session, "space");
    EXPECT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
    EXPECT_EQ(gameStdout(session).find("problème"), std::string::npos) << gameStdout(session);
    EXPECT_EQ(gameStderr(session).find("impossible"), std::string::npos) << gameStderr(session);
}

// The launcher answers --version itself and hands --help to the program,
// wherever they stand on the line, and starts nothing: with no display to
// open, a game started would fail with GLUT's complaint and status 1. The
// help speaks the locale's language, from the catalogue installed beside
// the programs.
void answersWithoutAWindow(const std::string& launcher, const std::string& version)
{
    struct Question {
        const char* locale;
        const char* arguments;
        std::vector<std::string> said; // lines the answer holds
    };
    const std::string versionLine = "mirevault " + version + "\n";
    const Question questions[] = {
        {"LANG=C",
         "--help",
         {"Utilisation : mirevault [--no-geometry] [options de GLUT]\n", "--no-geometry", "--version"}},
        {"LANG=fr_FR.UTF-8", "--no-geometry -display :0 --help", {"Utilisation : mirevault"}},
        {"LANG=en_GB.UTF-8",
         "--help",
         {"Usage: mirevault [--no-geometry] [GLUT options]\n", "--no-geometry"}},
        {"LANGUAGE=en:fr LANG=fr_FR.UTF-8", "--help", {"Usage: mirevault"}},
        {"LANG=C", "--version", {versionLine}},
        {"LANG=C", "--no-geometry --version", {versionLine}},
    };
    const std::string clean = "env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ";
    for (const Question& question : questions) {
        SCOPED_TRACE(launcher + " " + question.arguments + " under " + question.locale);
        const CommandResult answer =
            run(clean + question.locale + " " + shellWord(launcher) + " " + question.arguments);
        EXPECT_EQ(answer.status, 0) << answer.output;
        for (const std::string& line : question.said) {
            EXPECT_NE(answer.output.find(line), std::string::npos) << answer.output;
        }
        EXPECT_EQ(answer.output.find("failed to open display"), std::string::npos) << answer.output;
        EXPECT_EQ(answer.output.find("introuvable"), std::string::npos) << answer.output;
    }
    // Only the exact words are questions: anything else still goes to the
    // game, which here finds no display.
    const CommandResult started = run(clean + shellWord(launcher) + " --helpful");
    EXPECT_EQ(started.status, 1) << started.output;
    EXPECT_NE(started.output.find("failed to open display"), std::string::npos) << started.output;
}

} // namespace

TEST(Package, IsNamedAndDescribedForDebianAndItsFilesPassTheirValidators)
{
    Scratch scratch;
    ASSERT_FALSE(scratch.path.empty());
    std::string log;
    const std::string package = buildPackage(scratch.path + "/package", log);
    ASSERT_FALSE(package.empty()) << log;

    EXPECT_EQ(package.substr(package.rfind('/') + 1),
              "mirevault_" + field(package, "Version") + "_" + field(package, "Architecture") + ".deb");
    EXPECT_EQ(field(package, "Package"), "mirevault");
    EXPECT_EQ(field(package, "Section"), "games");
    // Read from the programs by dpkg-shlibdeps, not written by hand.
    const std::string depends = field(package, "Depends");
    for (const char* library : {"libglut", "libglew", "libdevil", "libopenal", "libsndfile", "libc6"}) {
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
    }

    const CommandResult lintian = run("lintian --fail-on error " + shellWord(package));
    EXPECT_EQ(lintian.status, 0) << lintian.output;
    EXPECT_EQ(lintian.output.find("E: "), std::string::npos) << lintian.output;

    const std::string root = scratch.path + "/root";
    ASSERT_EQ(run("dpkg-deb -x " + shellWord(package) + " " + shellWord(root)).status, 0);

    const std::string entry = root + "/usr/share/applications/" + APP_ID + ".desktop";
    const CommandResult desktop = run("desktop-file-validate " + shellWord(entry));
    EXPECT_EQ(desktop.status, 0);
    EXPECT_EQ(desktop.output, "");
    const std::string exec = trimmed(run("sed -n 's/^Exec=//p' " + shellWord(entry)).output);
    EXPECT_EQ(exec, "/usr/games/mirevault");
    EXPECT_TRUE(exists(root + exec)) << exec;

    const std::string metainfoPath = root + "/usr/share/metainfo/" + APP_ID + ".metainfo.xml";
    const CommandResult metainfo = run("appstreamcli validate --no-net " + shellWord(metainfoPath));
    EXPECT_EQ(metainfo.status, 0) << metainfo.output;
    // The game has no home on the web yet: no address stands in for one.
    EXPECT_EQ(run("grep -c example " + shellWord(metainfoPath)).output, "0\n");
    EXPECT_EQ(field(package, "Homepage"), "");

    // The manual in English, and in French in man's French folder.
    for (const char* page : {"/usr/share/man/man6/mirevault.6.gz", "/usr/share/man/fr/man6/mirevault.6.gz"}) {
        const CommandResult manual =
            run("LC_ALL=C.UTF-8 man --warnings -l -Tutf8 " + shellWord(root + page) + " >/dev/null");
        EXPECT_EQ(manual.status, 0) << page;
        EXPECT_EQ(manual.output, "") << page;
    }
    EXPECT_NE(
        run("zcat " + shellWord(root + "/usr/share/man/fr/man6/mirevault.6.gz")).output.find(".SH TOUCHES"),
        std::string::npos);
    // The English catalogue, and the pictures in both languages and sizes.
    EXPECT_TRUE(exists(root + "/usr/share/locale/en/LC_MESSAGES/mirevault.mo"));
    for (const char* picture :
         {"menuJeu.png", "menuJeu@2x.png", "en/menuJeu.png", "en/menuReglages@2x.png"}) {
        EXPECT_TRUE(exists(root + "/usr/share/games/mirevault/data/" + picture)) << picture;
    }

    for (const char* size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
        const std::string icon = root + "/usr/share/icons/hicolor/" + size + "/apps/mirevault.png";
        EXPECT_EQ(trimmed(run("identify -format %wx%h " + shellWord(icon)).output), size) << icon;
    }
}

TEST(Package, UnpackedAnywhereItsLauncherStartsTheGameFromAnEmptyFolder)
{
    Scratch scratch;
    ASSERT_FALSE(scratch.path.empty());
    std::string log;
    const std::string package = buildPackage(scratch.path + "/package", log);
    ASSERT_FALSE(package.empty()) << log;

    // A tree moved away from /usr, under a folder with a space in its name,
    // and a link to the launcher from somewhere else again.
    const std::string root = scratch.path + "/moved tree";
    ASSERT_EQ(run("dpkg-deb -x " + shellWord(package) + " " + shellWord(root)).status, 0);
    const std::string launcher = root + "/usr/games/mirevault";
    const std::string link = scratch.path + "/mirevault";
    ASSERT_EQ(symlink(launcher.c_str(), link.c_str()), 0);

    for (const std::string& path : {launcher, link}) {
        answersWithoutAWindow(path, field(package, "Version"));
        for (const Start& start : STARTS) {
            playFromAnEmptyFolder(path, start, root + "/usr/lib/games/mirevault",
                                  root + "/usr/share/games/mirevault");
        }
    }
}

TEST(Package, InstalledWithAptItStartsFromItsDesktopEntryAndPurgesWithoutATrace)
{
    if (geteuid() != 0) {
        GTEST_SKIP()
            << "installing the package needs root; CI runs this test as root on a throw-away machine";
    }
    if (trimmed(run("dpkg-query -W -f='${db:Status-Status}' mirevault").output) == "installed") {
        GTEST_SKIP() << "mirevault is already installed on this machine; the test would replace and purge it";
    }
    Scratch scratch;
    ASSERT_FALSE(scratch.path.empty());
    std::string log;
    const std::string package = buildPackage(scratch.path + "/package", log);
    ASSERT_FALSE(package.empty()) << log;

    const std::string apt = "DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -q ";
    // Whatever happens below, the machine is left without the package.
    struct PurgeAtExit {
        ~PurgeAtExit()
        {
            if (armed) {
                run(command);
            }
        }
        std::string command;
        bool armed = false;
    } purge{apt + "purge mirevault", true};

    const CommandResult installed = run(apt + "install " + shellWord(package));
    ASSERT_EQ(installed.status, 0) << installed.output;
    const std::string listing = run("dpkg -L mirevault").output;
    ASSERT_NE(listing.find("\n/usr/games/mirevault\n"), std::string::npos) << listing;

    const std::string entry = "/usr/share/applications/" + APP_ID + ".desktop";
    const std::string exec = trimmed(run("sed -n 's/^Exec=//p' " + shellWord(entry)).output);
    ASSERT_FALSE(exec.empty()) << "no Exec line in " << entry;
    answersWithoutAWindow(exec, field(package, "Version"));
    for (const Start& start : STARTS) {
        playFromAnEmptyFolder(exec, start, "/usr/lib/games/mirevault", "/usr/share/games/mirevault");
    }

    purge.armed = false;
    const CommandResult purged = run(purge.command);
    ASSERT_EQ(purged.status, 0) << purged.output;
    // Every file of the package is gone; a folder may stay only when another
    // package owns it too.
    std::istringstream paths(listing);
    std::string path;
    while (std::getline(paths, path)) {
        if (path.empty() || path == "/." || !exists(path)) {
            continue;
        }
        EXPECT_TRUE(isDirectory(path) && run("dpkg -S " + shellWord(path)).status == 0)
            << path << " is left behind";
    }
}
