// What a game holds in GL and in the texture registry: the game's pictures
// and model are loaded once, in their order, and every new game draws with
// the same ones; a picture that failed to load shows as a plain surface,
// never as another picture.
#include "game_fixture.h"

#include <GL/glew.h>
#include <GL/glut.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "maze/maze_grid.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/texture_registry.h"
#include "shell/display.h"
#include "support/capture.h"
#include "window_pixels.h"

namespace {

namespace fs = std::filesystem;

// GL texture names are small and reused by the driver: counting the live
// ones up to well past the highest name in use sees any that leak.
int liveTextures()
{
    GLuint highest = 0;
    for (const auto& entry : g_render.textures->textures) {
        highest = std::max(highest, entry.second);
    }
    int live = 0;
    for (GLuint name = 1; name <= highest + 4096; ++name) {
        live += glIsTexture(name) ? 1 : 0;
    }
    return live;
}

std::vector<std::int32_t> gameTextures(const RenderResources& r = g_render.resources)
{
    return {r.wallTexture,  r.floorTexture, r.parchmentTexture, r.brickTexture,
            r.heartTexture, r.bloodTexture, r.monsterTexture};
}

std::vector<unsigned char> shownFrame()
{
    std::vector<unsigned char> pixels(800 * 600 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

double difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum / a.size();
}

class GameResources : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        char pattern[] = "/tmp/mirevault-resources-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // A plain white picture: what a surface without its own should look like.
        const fs::path white = dir / "white.ppm";
        std::ofstream out(white, std::ios::binary);
        out << "P6\n4 4\n255\n" << std::string(4 * 4 * 3, '\xff');
        out.close();
        whiteTexture = loadTexture(white.string());
        ASSERT_GT(whiteTexture, 0);
        g_render.textures->reported.clear();
    }
    void TearDown() override
    {
        releaseTexture(whiteTexture);
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    fs::path dir;
    std::int32_t whiteTexture = -1;
};

// strace attached to this process, every thread of it, writing each file
// the process opens to a log: what the system itself sees, whatever library
// opens the file and however.
class OpenTrace {
  public:
    // True once strace traces every thread of the process.
    bool start(const fs::path& log)
    {
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        const std::string self = std::to_string(getpid());
        tracer = fork();
        if (tracer == 0) {
            execlp("strace", "strace", "-f", "-qq", "-e", "trace=open,openat,openat2,creat", "-o",
                   log.c_str(), "-p", self.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int wait = 0; tracer > 0 && wait < 1000; ++wait) {
            if (waitpid(tracer, nullptr, WNOHANG) == tracer) {
                tracer = -1; // strace is missing or may not trace
                break;
            }
            if (everyThreadTraced()) {
                return true;
            }
            usleep(10000);
        }
        return false;
    }
    // Detaches strace, which then has written the whole log.
    void stop()
    {
        if (tracer > 0) {
            kill(tracer, SIGINT);
            waitpid(tracer, nullptr, 0);
            tracer = -1;
        }
    }
    ~OpenTrace() { stop(); }

  private:
    static bool everyThreadTraced()
    {
        for (const auto& task : fs::directory_iterator("/proc/self/task")) {
            std::ifstream status(task.path() / "status");
            std::string line;
            while (std::getline(status, line) && line.rfind("TracerPid:", 0) != 0) {
            }
            if (std::atoi(line.c_str() + std::strlen("TracerPid:")) == 0) {
                return false;
            }
        }
        return true;
    }
    pid_t tracer = -1;
};

// The lines of the log that open something.
std::vector<std::string> opensIn(const fs::path& log)
{
    std::vector<std::string> opens;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find("open") != std::string::npos || line.find("creat") != std::string::npos) {
            opens.push_back(line);
        }
    }
    return opens;
}

} // namespace

// A game after the first, from the key on "Jouer" to its first play frame,
// opens no file: its pictures and model were loaded once. The test opens a
// file of its own just before, to show that the trace sees opens.
TEST_F(GameResources, ANewGameOpensNoFile)
{
    tap(' ');
    display(); // the first game, and the first play frame's shaders
    g_game.menu->shown = true;
    g_game.menu->screen = SCREEN_PLAY;
    display();
    glFinish();

    const fs::path log = dir / "opens.log";
    const fs::path probe = dir / "probe";
    OpenTrace trace;
    ASSERT_TRUE(trace.start(log)) << "strace could not trace the test";
    std::ofstream(probe) << "seen";
    tap(' ');
    ASSERT_FALSE(g_game.menu->shown);
    display();
    glFinish();
    trace.stop();

    // What comes before the probe is the test's own waiting for the trace.
    const std::vector<std::string> opens = opensIn(log);
    const auto seen = std::find_if(opens.begin(), opens.end(), [&](const std::string& line) {
        return line.find(probe.string()) != std::string::npos;
    });
    ASSERT_NE(seen, opens.end()) << "the trace missed the test's own open";
    for (auto open = seen + 1; open != opens.end(); ++open) {
        ADD_FAILURE() << "a new game opened: " << *open;
    }
    EXPECT_TRUE(drainGlErrors().empty());
}

// Every road to a new game: the play entry, and the help page, win and
// game-over screens, which each set one up behind the menu.
TEST_F(GameResources, TwoHundredGamesHoldNoMoreTexturesThanOne)
{
    const int roads[] = {SCREEN_PLAY, SCREEN_HELP_PAGE, SCREEN_WIN, SCREEN_GAME_OVER};
    int live = 0;
    size_t entries = 0;
    std::int32_t lastAfterFirst = 0;
    std::vector<std::int32_t> first;
    for (int game = 1; game <= 200; ++game) {
        g_game.menu->shown = true;
        g_game.menu->screen = roads[game % 4];
        tap(' ');
        ASSERT_NE(g_game.maze, nullptr);
        const std::vector<std::int32_t> current = gameTextures();
        for (const std::int32_t id : current) {
            ASSERT_EQ(g_render.textures->textures.count(id), 1u) << "game " << game;
        }
        if (game == 1) {
            live = liveTextures();
            entries = g_render.textures->textures.size();
            lastAfterFirst = g_render.textures->lastId;
            first = current;
        }
        // Every game draws with the pictures loaded once, and loads none.
        ASSERT_EQ(current, first) << "game " << game;
        ASSERT_EQ(g_render.textures->lastId, lastAfterFirst) << "game " << game << " loaded a picture";
    }
    EXPECT_EQ(liveTextures(), live);
    EXPECT_EQ(g_render.textures->textures.size(), entries);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(GameResources, AnUnreadableMenuPictureShowsPlainAndIsReportedOnce)
{
    g_game.menu->screen = SCREEN_GAME_OVER;
    display();
    const std::int32_t play = g_render.resources.menu.playTexture;
    g_game.menu->screen = SCREEN_PLAY;
    g_render.resources.menu.playTexture = whiteTexture;
    display();
    const std::vector<unsigned char> plain = shownFrame();

    g_game.menu->screen = SCREEN_GAME_OVER;
    display(); // the game-over picture is the one bound last
    g_game.menu->screen = SCREEN_PLAY;
    g_render.resources.menu.playTexture = -1; // as a failed load leaves it
    const CapturedOutput output = captureOutput([] {
        for (int frame = 0; frame < 5; ++frame) {
            display();
        }
    });
    EXPECT_LT(difference(shownFrame(), plain), 0.5);
    EXPECT_EQ(output.out, "Identifiant inexistant : -1\n");
    g_render.resources.menu.playTexture = play;
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(GameResources, UnreadableMazePicturesShowPlainSurfacesNotTheHeart)
{
    tap(' ');
    g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f);
    g_game.monster->target = g_game.monster->position;
    RenderResources& maze = g_render.resources;
    const std::int32_t saved[] = {maze.wallTexture, maze.floorTexture, maze.brickTexture};

    maze.wallTexture = maze.floorTexture = maze.brickTexture = whiteTexture;
    display();
    display();
    const std::vector<unsigned char> plain = shownFrame();

    maze.wallTexture = maze.floorTexture = maze.brickTexture = -1;
    const CapturedOutput output = captureOutput([] {
        display(); // the HUD leaves the heart bound on unit 0 for the next frame
        display();
    });
    EXPECT_LT(difference(shownFrame(), plain), 0.5);
    EXPECT_EQ(output.out, "");
    maze.wallTexture = saved[0];
    maze.floorTexture = saved[1];
    maze.brickTexture = saved[2];
    EXPECT_TRUE(drainGlErrors().empty());
}

// The pictures and the model of every game, loaded once in the order the
// games always loaded them: each picture takes the next identifier, the
// model's bounds line comes before any word about the skin; a second load
// reads nothing.
TEST_F(GameResources, TheGamesPicturesAndModelLoadOnceInTheirOrder)
{
    RenderResources resources;
    const std::int32_t before = g_render.textures->lastId;
    const CapturedOutput output = captureOutput([&] { loadGameResources(resources); });
    const char* const files[] = {"data/wall.png",  "data/sol.png",  "data/parchemin.png", "data/brick.png",
                                 "data/coeur.png", "data/sang.png", "data/cuir.jpg"};
    const std::vector<std::int32_t> ids = gameTextures(resources);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], before + 1 + static_cast<std::int32_t>(i)) << files[i];
        EXPECT_TRUE(textureLoaded(ids[i])) << files[i];
    }
    EXPECT_TRUE(glIsList(resources.monsterList));
    EXPECT_GT(resources.monsterBox.maxZ, resources.monsterBox.minZ);
    // The bounds line alone: the pictures load silently.
    EXPECT_EQ(std::count(output.out.begin(), output.out.end(), '\n'), 1) << output.out;
    EXPECT_EQ(output.out.find("texture"), std::string::npos) << output.out;

    const CapturedOutput again = captureOutput([&] { loadGameResources(resources); });
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(g_render.textures->lastId, before + static_cast<std::int32_t>(ids.size()));
    EXPECT_EQ(gameTextures(resources), ids);
    for (const std::int32_t id : ids) {
        releaseTexture(id);
    }
    glDeleteLists(resources.monsterList, 1);
    EXPECT_TRUE(glIsList(resources.markerList));
    glDeleteLists(resources.markerList, 1);
    EXPECT_TRUE(drainGlErrors().empty());
}

namespace {

// The marker's sphere, lit, near and large in the window: from its list
// when there is one, else from GLUT's own arrays.
Frame drawMarkerSphere(unsigned int list)
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.12, 0.12, -0.09, 0.09, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glUseProgram(0);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat light[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    if (list != 0) {
        glCallList(list);
    } else {
        glutSolidSphere(MARKER_RADIUS, MARKER_SLICES, MARKER_SLICES);
    }
    glFinish();
    const Frame frame = readFrame(800, 600);
    glDisable(GL_LIGHT0);
    return frame;
}

} // namespace

// The marker is compiled once, as the monster is, and draws the very
// pixels GLUT's sphere draws from its arrays.
TEST_F(GameResources, TheMarkersListDrawsTheSpheresOwnPixels)
{
    RenderResources resources;
    captureOutput([&] { loadGameResources(resources); });
    ASSERT_TRUE(glIsList(resources.markerList));
    const Frame fromArrays = drawMarkerSphere(0);
    const Frame fromList = drawMarkerSphere(resources.markerList);
    int lit = 0;
    for (size_t i = 0; i < fromArrays.rgb.size(); ++i) {
        lit += fromArrays.rgb[i] > 20;
    }
    EXPECT_GT(lit, 800 * 600 / 4) << "the sphere fills much of the window";
    EXPECT_TRUE(fromList.rgb == fromArrays.rgb) << "the list's sphere differs from GLUT's";
    for (const std::int32_t id : gameTextures(resources)) {
        releaseTexture(id);
    }
    glDeleteLists(resources.monsterList, 1);
    glDeleteLists(resources.markerList, 1);
    EXPECT_TRUE(drainGlErrors().empty());
}
