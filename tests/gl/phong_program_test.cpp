// The game's phong program against the one it replaced: the same fixed play
// frame drawn with each, read back and compared. The new program only drops
// what the game's lamp never uses (a directional light, a spot cone, the
// quadratic attenuation) and regroups the same sums, so the two frames may
// differ by rounding only; changes a player would see must not pass.
#include "game_fixture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "maze/maze_grid.h"
#include "render/renderer.h"
#include "render/shader_loader.h"
#include "shell/display.h"
#include "support/play_view.h"

namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 800, HEIGHT = 600;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FrameDifference {
    double meanAbsolute = 0; // per channel, in 0..255 steps
    int largest = 0;         // over every channel of every pixel
    double changedShare = 0; // pixels with a channel off by more than 2 steps
};

FrameDifference compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    FrameDifference d;
    long long sum = 0, changed = 0;
    for (size_t p = 0; p < a.size(); p += 3) {
        int worst = 0;
        for (size_t c = p; c < p + 3; ++c) {
            const int delta = std::abs(a[c] - b[c]);
            sum += delta;
            worst = std::max(worst, delta);
        }
        d.largest = std::max(d.largest, worst);
        changed += worst > 2;
    }
    d.meanAbsolute = static_cast<double>(sum) / a.size();
    d.changedShare = static_cast<double>(changed) / (a.size() / 3);
    return d;
}

class PhongProgram : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        char pattern[] = "/tmp/mirevault-phong-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        gameProgram = g_render.phongProgram;
        // A fixed play frame: the fixture's maze, seen down its longest
        // corridor with the monster standing at the far end.
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        const PlayView view = longestCorridorView(*g_game.maze);
        standInView(view, *g_game.player, g_game.monster.get());
    }
    void TearDown() override
    {
        g_render.phongProgram = gameProgram;
        if (std::getenv("MIREVAULT_KEEP_FRAMES")) {
            std::printf("frames kept in %s\n", dir.c_str());
        } else {
            fs::remove_all(dir);
        }
        GameTest::TearDown();
    }

    // The play frame drawn through display with the given program.
    std::vector<unsigned char> frameWith(GLuint program, const std::string& name)
    {
        g_render.phongProgram = program;
        display();
        std::vector<unsigned char> pixels(static_cast<size_t>(WIDTH) * HEIGHT * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        std::ofstream(dir / (name + ".ppm"), std::ios::binary) << "P6\n"
                                                               << WIDTH << " " << HEIGHT << "\n255\n"
                                                               << std::string(pixels.begin(), pixels.end());
        return pixels;
    }

    // A program from the game's vertex source and fragment source text.
    GLuint programFrom(const std::string& fragment, const std::string& name)
    {
        std::ofstream(dir / (name + ".txt")) << fragment;
        return createProgram((dir / (name + ".txt")).c_str(), "data/phong_vs.txt");
    }

    fs::path dir;
    GLuint gameProgram = 0;
};

} // namespace

TEST_F(PhongProgram, TheGamesFrameDiffersFromThePreviousProgramsByRoundingOnly)
{
    const fs::path previous = fs::path(MIREVAULT_SOURCE_DIR) / "tests/gl/data";
    const GLuint before = createProgram((previous / "phong_ps_previous.txt").c_str(),
                                        (previous / "phong_vs_previous.txt").c_str());
    ASSERT_NE(before, 0u);
    ASSERT_NE(gameProgram, 0u);
    const std::vector<unsigned char> old = frameWith(before, "previous");
    const std::vector<unsigned char> now = frameWith(gameProgram, "game");
    EXPECT_TRUE(drainGlErrors().empty());

    // The scene is really lit: a dark frame would compare equal to anything.
    double brightness = 0;
    for (unsigned char v : old) {
        brightness += v;
    }
    EXPECT_GT(brightness / old.size(), 20.0);

    // Rounding: the same sums in another order, inversesqrt for a division,
    // the highlight's power by squarings. On Mesa's llvmpipe the two frames
    // come out byte for byte the same; another driver may round a channel a
    // step or two apart here and there. The subtlest fault below (the
    // highlight gone) moves 0.8 % of the pixels by up to 12 steps, so the
    // bounds sit between: 6 steps at most, on fewer than 0.2 % of the pixels.
    const FrameDifference d = compare(old, now);
    EXPECT_LT(d.meanAbsolute, 0.25);
    EXPECT_LE(d.largest, 6);
    EXPECT_LT(d.changedShare, 0.002);
    glDeleteProgram(before);
}

TEST_F(PhongProgram, ChangesAPlayerWouldSeeFallOutsideTheBounds)
{
    // Each of these breaks one thing the picture must keep; the comparison
    // of the previous test must see every one of them.
    const std::string source = readAll("data/phong_ps.txt");
    const struct {
        const char* name;
        const char* from;
        const char* to;
    } faults[] = {
        {"no attenuation", "float attenuation =", "float attenuation = 1.0; float unused ="},
        {"no highlight", "float highlight = lambert > 0.0 ? h : 0.0;", "float highlight = 0.0;"},
        {"no texture", "vec4 texel = texture2D(shadTexture, texCoord);",
         "vec4 texel = vec4(0.5) + 0.0 * texture2D(shadTexture, texCoord);"},
        {"lit per face", "float lambert = max(dot(n, l), 0.0);", "float lambert = max(n.z, 0.5);"},
    };
    const std::vector<unsigned char> game = frameWith(gameProgram, "game");
    for (const auto& fault : faults) {
        std::string broken = source;
        const size_t at = broken.find(fault.from);
        ASSERT_NE(at, std::string::npos) << fault.name;
        broken.replace(at, std::string(fault.from).size(), fault.to);
        const GLuint program = programFrom(broken, fault.name);
        ASSERT_NE(program, 0u) << fault.name;
        const FrameDifference d = compare(game, frameWith(program, fault.name));
        EXPECT_TRUE(d.meanAbsolute >= 0.25 || d.largest > 6 || d.changedShare >= 0.002)
            << fault.name << ": mean " << d.meanAbsolute << ", largest " << d.largest << ", changed "
            << d.changedShare;
        glDeleteProgram(program);
    }
    EXPECT_TRUE(drainGlErrors().empty());
}
