#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "support/e2e_session.h"

namespace {

void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Every kind of bad data at once: missing and corrupt pictures, a shader that
// does not compile, a missing shader, a model that is garbage, and missing,
// garbage and cut sounds.
void breakData(const std::string& data)
{
    std::remove((data + "/menuAide.png").c_str());
    std::remove((data + "/sol.png").c_str());
    write(data + "/wall.png", "not a picture at all");
    write(data + "/coeur.png", "");
    write(data + "/phong_ps.txt", "#version 120\nvoid main() { gl_FragColor = oops; }\n");
    // The bump sources are no longer read by the game: gone, they are not missed.
    std::remove((data + "/bump_vs.txt").c_str());
    write(data + "/monster.obj", "v 1 2\nf 9//9 -3//0 1\nvn\n\xff\xfe garbage\r\nf 1//1 1//1 1//1\r\n");
    std::remove((data + "/step.wav").c_str());
    write(data + "/touch.wav", "not a sound at all");
    write(data + "/monster_breath.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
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
    pressKey(session, "s"); // the help entry, whose picture is missing
    pressKey(session, "z");
    pressKey(session, "space"); // play, in a maze without wall or floor pictures
    holdKey(session, "z");
    pause(800);
    releaseKey(session, "z");
    pressKey(session, "space"); // the map
    pressKey(session, "space");
    ASSERT_FALSE(waitForExit(session, 200)) << "the game died: " << session.exitStatus << "\n"
                                            << gameStderr(session);

    const std::string out = gameStdout(session);
    const std::string err = gameStderr(session);
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/menuAide.png\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/wall.png\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/sol.png\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("problème lors du chargement de la texture : data/coeur.png\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Identifiant inexistant : -1\n"), std::string::npos) << out;
    EXPECT_NE(err.find("impossible de compiler le shader 'data/phong_ps.txt' :\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("bump"), std::string::npos) << err;
    // One line for each sound that cannot be read, naming it; those sounds
    // are silent and the others play.
    for (const char* sound : {"data/step.wav", "data/touch.wav", "data/monster_breath.wav"}) {
        const std::string line =
            std::string("Son illisible, le jeu reste muet pour ce son : ") + sound + " (";
        const std::size_t at = out.find(line);
        EXPECT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find(line, at + 1), std::string::npos) << "one line only\n" << out;
    }
    EXPECT_EQ(out.find("data/item.wav"), std::string::npos) << out;

    pressKey(session, "p");
    ASSERT_TRUE(waitForExit(session, 5000));
    EXPECT_EQ(session.exitStatus, 0);
}

namespace {

// A named pipe in place of a picture, a shader source, the model and a sound: opening
// one for reading waits until some program writes to it.
void pipesForData(const std::string& data)
{
    for (const char* name : {"menuAide.png", "phong_vs.txt", "monster.obj", "menu_move.wav"}) {
        const std::string path = data + "/" + name;
        std::remove(path.c_str());
        mkfifo(path.c_str(), 0600);
    }
}

} // namespace

TEST_P(BrokenData, NamedPipesForDataFilesAreUnreadableFilesAndTheGameAnswersPAndTheClose)
{
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "ended by the window's close" : "ended by p");
        GameSession pipes;
        ASSERT_TRUE(openSession(pipes, pipesForData));
        ASSERT_TRUE(launchGame(pipes, GetParam())) << gameStderr(pipes);
        pressKey(pipes, "s"); // the help entry, whose page is a pipe
        pressKey(pipes, "space");
        pressKey(pipes, "space"); // back to the play entry
        pressKey(pipes, "space"); // play, with a monster model that is a pipe
        ASSERT_FALSE(waitForExit(pipes, 200)) << "the game died: " << pipes.exitStatus;

        const std::string out = gameStdout(pipes);
        const std::string err = gameStderr(pipes);
        EXPECT_NE(out.find("problème lors du chargement de la texture : data/menuAide.png\n"),
                  std::string::npos)
            << out;
        EXPECT_NE(err.find("impossible d'ouvrir le fichier 'data/phong_vs.txt'\n"), std::string::npos) << err;
        EXPECT_NE(out.find("aucune face dessinable dans le modèle : data/monster.obj\n"), std::string::npos)
            << out;
        EXPECT_NE(
            out.find("Son illisible, le jeu reste muet pour ce son : data/menu_move.wav (pas un fichier "
                     "ordinaire)\n"),
            std::string::npos)
            << out;

        if (byClose) {
            closeWindow(pipes);
        } else {
            pressKey(pipes, "p");
        }
        EXPECT_TRUE(waitForExit(pipes, 5000));
        EXPECT_EQ(pipes.exitStatus, 0);
        closeSession(pipes);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, BrokenData,
                         ::testing::Values(MIREVAULT_BINARY, MIREVAULT_NOGEOMETRY_BINARY),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == MIREVAULT_BINARY ? "geometry" : "nogeometry";
                         });
