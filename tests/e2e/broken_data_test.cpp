#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/e2e_session.h"

namespace {

void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Every kind of bad data at once: missing and corrupt pictures, a shader that
// does not compile, a missing shader and a model that is garbage.
void breakData(const std::string& data)
{
    std::remove((data + "/menuAide.png").c_str());
    std::remove((data + "/sol.png").c_str());
    write(data + "/wall.png", "not a picture at all");
    write(data + "/coeur.png", std::string("\x89PNG\r\n\x1a\n", 8) + "truncated");
    write(data + "/phong_ps.txt", "#version 120\nvoid main() { gl_FragColor = oops; }\n");
    std::remove((data + "/bump_vs.txt").c_str());
    write(data + "/monster.obj", "v 1 2\nf 9//9 -3//0 1\nvn\n\xff\xfe garbage\r\nf 1//1 1//1 1//1\r\n");
}

class BrokenData : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { closeSession(session); }
    GameSession session;
};

} // namespace

TEST_P(BrokenData, EveryFaultIsReportedAndTheGameGoesOn)
{
    ASSERT_TRUE(openSession(session, breakData));
    ASSERT_TRUE(launchGame(session, GetParam())) << gameStderr(session);
    pressKey(session, "s");   // the help entry, whose picture is missing
    pressKey(session, "z");
    pressKey(session, "space");  // play, in a maze without wall or floor pictures
    holdKey(session, "z");
    pause(800);
    releaseKey(session, "z");
    pressKey(session, "space");  // the map
    pressKey(session, "space");
    ASSERT_FALSE(waitForExit(session, 200)) << "the game died: " << session.exitStatus << "\n"
                                            << gameStderr(session);

    const std::string out = gameStdout(session);
    const std::string err = gameStderr(session);
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/menuAide.png\n"), std::string::npos) << out;
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/wall.png\n"), std::string::npos) << out;
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/sol.png\n"), std::string::npos) << out;
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/coeur.png\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Identifiant inexistant : -1\n"), std::string::npos) << out;
    EXPECT_NE(err.find("impossible de compiler le shader 'data/phong_ps.txt' :\n"), std::string::npos) << err;
    EXPECT_NE(err.find("impossible d'ouvrir le fichier 'data/bump_vs.txt'\n"), std::string::npos) << err;

    pressKey(session, "p");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, BrokenData, ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
                         });
