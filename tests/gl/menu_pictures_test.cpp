// The menu's pictures in GL: the 800 x 600 ones pixel for pixel at that
// size, the 1600 x 1200 ones, smoothly filtered, in larger windows, and a
// change of language loading the other set in their place.
#include "game_fixture.h"

#include <GL/glew.h>

#include <string>

#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "render/menu_pictures.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/texture_registry.h"
#include "shell/display.h"
#include "shell/window.h"
#include "support/capture.h"

namespace {

struct Bound {
    int width = 0, height = 0, minFilter = 0, magFilter = 0;
};

Bound boundPicture(std::int32_t id)
{
    Bound b;
    glBindTexture(GL_TEXTURE_2D, textureName(id));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &b.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &b.height);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &b.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &b.magFilter);
    glBindTexture(GL_TEXTURE_2D, 0);
    return b;
}

class MenuPictures : public GameTest {
  protected:
    void TearDown() override
    {
        captureOutput([] { loadMenuPictures(g_render.resources.menu, Language::French); });
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(MenuPictures, EachWindowSizeShowsThePictureOfItsSize)
{
    const struct {
        int width, height;
        int pictureWidth;
    } cases[] = {{800, 600, 800}, {640, 480, 800}, {1024, 768, 1600}, {1920, 1080, 1600}, {1600, 1200, 1600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        for (int picture = 0; picture < MENU_PICTURES; ++picture) {
            const std::int32_t id = menuPicture(g_render.resources.menu, picture, c.width, c.height);
            ASSERT_TRUE(textureLoaded(id)) << picture;
            const Bound b = boundPicture(id);
            const int scale = c.pictureWidth / 800;
            EXPECT_EQ(b.width, (picture >= PICTURE_PAUSE ? 400 : 800) * scale) << picture;
            EXPECT_EQ(b.height, (picture == PICTURE_PAUSE      ? 240
                                 : picture == PICTURE_SETTINGS ? 176
                                                               : 600) *
                                    scale)
                << picture;
            // Shrunk and stretched smoothly between the sizes.
            EXPECT_EQ(b.minFilter, GL_LINEAR) << picture;
            EXPECT_EQ(b.magFilter, GL_LINEAR) << picture;
        }
    }
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(MenuPictures, AnotherLanguageReplacesBothSizesWithoutKeepingTheOldOnes)
{
    const std::int32_t frenchSmall = g_render.resources.menu.playTexture;
    const std::int32_t frenchSharp = menuPicture(g_render.resources.menu, SCREEN_PLAY, 1600, 1200);
    ASSERT_TRUE(textureLoaded(frenchSharp));
    const CapturedOutput output =
        captureOutput([] { loadMenuPictures(g_render.resources.menu, Language::English); });
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(g_render.resources.menu.language, Language::English);
    EXPECT_FALSE(textureLoaded(frenchSmall)) << "the French pictures are released";
    EXPECT_FALSE(textureLoaded(frenchSharp));
    EXPECT_TRUE(textureLoaded(g_render.resources.menu.playTexture));
    EXPECT_TRUE(textureLoaded(menuPicture(g_render.resources.menu, SCREEN_PLAY, 1600, 1200)));
    EXPECT_EQ(boundPicture(menuPicture(g_render.resources.menu, PICTURE_SETTINGS, 1600, 1200)).width, 800);
}

namespace {

// The vertices submitted while one title frame is drawn at that window size
// (the pipeline statistics of GL_ARB_pipeline_statistics_query).
GLuint64 titleVertices(int width, int height)
{
    reshape(width, height);
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_VERTICES_SUBMITTED_ARB, query);
    display();
    glEndQuery(GL_VERTICES_SUBMITTED_ARB);
    GLuint64 vertices = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &vertices);
    glDeleteQueries(1, &query);
    return vertices;
}

} // namespace

// A title picture of the window's own size is copied in, pixel for pixel
// (the reference frames hold it to the picture file): the frame draws no
// quad, so the first title frame needs no shader of the fixed pipeline
// built. A larger window draws its picture as a textured quad.
TEST_F(MenuPictures, AtItsOwnSizeTheTitleIsCopiedNotDrawn)
{
    if (!GLEW_ARB_pipeline_statistics_query) {
        GTEST_SKIP() << "no pipeline statistics on this driver";
    }
    ASSERT_TRUE(g_game.menu->shown);
    g_game.menu->screen = SCREEN_PLAY;
    EXPECT_EQ(titleVertices(800, 600), 0u);
    EXPECT_EQ(titleVertices(1024, 768), 4u);
    reshape(800, 600);
    EXPECT_TRUE(drainGlErrors().empty());
}
