// What a game holds in GL and in the texture registry: a new game gives
// back the pictures of the one it replaces, and a picture that failed to
// load shows as a plain surface, never as another picture.
#include "game_fixture.h"

#include <GL/glew.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "maze/maze_grid.h"
#include "render/texture_registry.h"
#include "shell/display.h"
#include "support/capture.h"

namespace {

namespace fs = std::filesystem;

// GL texture names are small and reused by the driver: counting the live
// ones up to well past the highest name in use sees any that leak.
int liveTextures()
{
    GLuint highest = 0;
    for (const auto& entry : g_textureRegistry->textures) {
        highest = std::max(highest, entry.second);
    }
    int live = 0;
    for (GLuint name = 1; name <= highest + 4096; ++name) {
        live += glIsTexture(name) ? 1 : 0;
    }
    return live;
}

std::vector<std::int32_t> gameTextures()
{
    return {g_game.maze->wallTexture,      g_game.maze->wallBumpTexture, g_game.maze->floorTexture,
            g_game.maze->parchmentTexture, g_game.maze->brickTexture,    g_game.player->heartTexture,
            g_game.player->bloodTexture,   g_game.monster->texture};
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
        g_textureRegistry->reported.clear();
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

} // namespace

// Every road to a new game: the play entry, and the help page, win and
// game-over screens, which each set one up behind the menu.
TEST_F(GameResources, TwoHundredGamesHoldNoMoreTexturesThanOne)
{
    const int roads[] = {SCREEN_PLAY, SCREEN_HELP_PAGE, SCREEN_WIN, SCREEN_GAME_OVER};
    int live = 0;
    size_t entries = 0;
    std::vector<std::int32_t> previous;
    for (int game = 1; game <= 200; ++game) {
        g_game.menu->shown = true;
        g_game.menu->screen = roads[game % 4];
        const std::int32_t lastBefore = g_textureRegistry->lastId;
        tap(' ');
        ASSERT_NE(g_game.maze, nullptr);
        const std::vector<std::int32_t> current = gameTextures();
        for (const std::int32_t id : current) {
            ASSERT_GT(id, lastBefore) << "game " << game << ": identifiers are issued afresh, never reused";
            ASSERT_EQ(g_textureRegistry->textures.count(id), 1u);
        }
        for (const std::int32_t id : previous) {
            ASSERT_EQ(g_textureRegistry->textures.count(id), 0u)
                << "game " << game << " kept identifier " << id;
        }
        previous = current;
        if (game == 1) {
            live = liveTextures();
            entries = g_textureRegistry->textures.size();
        }
    }
    EXPECT_EQ(liveTextures(), live);
    EXPECT_EQ(g_textureRegistry->textures.size(), entries);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(GameResources, AnUnreadableMenuPictureShowsPlainAndIsReportedOnce)
{
    g_game.menu->screen = SCREEN_GAME_OVER;
    display();
    const std::int32_t play = g_game.menu->playTexture;
    g_game.menu->screen = SCREEN_PLAY;
    g_game.menu->playTexture = whiteTexture;
    display();
    const std::vector<unsigned char> plain = shownFrame();

    g_game.menu->screen = SCREEN_GAME_OVER;
    display(); // the game-over picture is the one bound last
    g_game.menu->screen = SCREEN_PLAY;
    g_game.menu->playTexture = -1; // as a failed load leaves it
    const CapturedOutput output = captureOutput([] {
        for (int frame = 0; frame < 5; ++frame) {
            display();
        }
    });
    EXPECT_LT(difference(shownFrame(), plain), 0.5);
    EXPECT_EQ(output.out, "Identifiant inexistant : -1\n");
    g_game.menu->playTexture = play;
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(GameResources, UnreadableMazePicturesShowPlainSurfacesNotTheHeart)
{
    tap(' ');
    g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f);
    g_game.monster->target = g_game.monster->position;
    MazeGrid& maze = *g_game.maze;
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
