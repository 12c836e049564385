// Every asset the game reads from data/ is there and loads: the images
// through the texture registry, the shader pairs into linked programs.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>

#include "render/shader_loader.h"
#include "render/texture_registry.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

namespace {

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override { ensureGlContext(); }
    void TearDown() override
    {
        glUseProgram(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        drainGlErrors();
    }
};

TEST_F(AssetsTest, EveryImageLoads)
{
    initTextures();
    // The menu's six screens and the pause panel, the maze, the player's HUD,
    // the monster's skin.
    const char* const images[] = {
        "data/menuJeu.png",  "data/menuAide.png",     "data/menuQuitter.png", "data/menuAideAff.png",
        "data/menuWin.png",  "data/menuGameOver.png", "data/menuPause.png",   "data/wall.png",
        "data/wallBump.png", "data/sol.png",          "data/parchemin.png",   "data/brick.png",
        "data/coeur.png",    "data/sang.png",         "data/cuir.jpg",
    };
    for (const char* path : images) {
        SCOPED_TRACE(path);
        std::int32_t id = 0;
        const CapturedOutput output = captureOutput([&] { id = loadTexture(path); });
        EXPECT_GT(id, 0);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "");
        if (id > 0) {
            bindTexture(id);
            GLint width = 0;
            GLint height = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            EXPECT_GT(width, 0);
            EXPECT_GT(height, 0);
        }
    }
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(AssetsTest, BothProgramsLink)
{
    const struct {
        const char* fragment;
        const char* vertex;
        bool samplesShadTexture;
    } programs[] = {
        {"data/phong_ps.txt", "data/phong_vs.txt", true},
        {"data/bump_ps.txt", "data/bump_vs.txt", false},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(p.fragment);
        unsigned int program = 0;
        const CapturedOutput output = captureOutput([&] { program = createProgram(p.fragment, p.vertex); });
        EXPECT_NE(program, 0u);
        EXPECT_EQ(output.err, "");
        EXPECT_EQ(output.out, "");
        if (program != 0 && p.samplesShadTexture) {
            // The maze and the monster point this sampler at unit 0.
            EXPECT_NE(glGetUniformLocation(program, "shadTexture"), -1);
        }
    }
    EXPECT_TRUE(drainGlErrors().empty());
}

} // namespace
