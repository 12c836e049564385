// Every asset file is opened once, without blocking and closed on exec, and
// never looked up by name before: a file swapped in between a check and an
// opening (a named pipe, say) could otherwise hold the game. Watched through
// strace while the game starts, deals a round and quits.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/e2e_session.h"

namespace {

// The system calls that name a file: openings and look-ups.
const char* const TRACED =
    "trace=open,openat,stat,lstat,newfstatat,statx,access,faccessat,faccessat2,readlink";

} // namespace

TEST(AssetFiles, EachIsOpenedOnceWithoutBlockingAndNeverLookedUpByName)
{
    GameSession session;
    ASSERT_TRUE(openSession(session));
    const std::string log = session.workDir + "/calls.txt";
    ASSERT_TRUE(
        launchGame(session, "/usr/bin/strace", {"-f", "-qq", "-o", log, "-e", TRACED, MIREVAULT_BINARY}))
        << gameStderr(session);
    pressKey(session, "space"); // a round: the maze's, the player's and the monster's files
    pause(1000);
    pressKey(session, "p");
    ASSERT_TRUE(waitForExit(session, 10000));
    EXPECT_EQ(session.exitStatus, 0);

    std::ifstream calls(log);
    ASSERT_TRUE(calls.good()) << "strace wrote nothing: is it installed?";
    // "openat(AT_FDCWD, "data/sol.png", O_RDONLY|O_NONBLOCK|O_CLOEXEC) = 5"
    const std::regex named(R"re(([a-z_0-9]+)\((?:AT_FDCWD, |-?[0-9]+, )?"(data/[^"]+)"(?:, ([A-Z_|]+))?)re");
    std::map<std::string, int> opened;
    std::string line;
    while (std::getline(calls, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, named)) {
            continue;
        }
        const std::string call = m[1], path = m[2], flags = m[3];
        if (call == "open" || call == "openat") {
            ++opened[path];
            EXPECT_NE(flags.find("O_NONBLOCK"), std::string::npos) << line;
            EXPECT_NE(flags.find("O_CLOEXEC"), std::string::npos) << line;
        } else {
            ADD_FAILURE() << "looked up by name: " << line;
        }
    }
    // The title's pictures, a maze's, the hearts, the shaders and the model.
    for (const char* file : {"data/menuJeu.png", "data/coeur.png", "data/phong_vs.txt", "data/monster.obj"}) {
        EXPECT_GE(opened[file], 1) << file << " was never read";
    }
    EXPECT_GE(opened.size(), 15u);
    // One start and one round load each picture once.
    for (const auto& [path, times] : opened) {
        EXPECT_EQ(times, 1) << path;
    }
    closeSession(session);
}
