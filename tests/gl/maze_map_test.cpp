// The map view in a real context: the parchment and the outline where the
// overlay puts them, one list per opening, and the matrix the list pushes.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/game.h"
#include "game/globals.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/collision.h"
#include "maze/maze_grid.h"
#include "render/map_view.h"
#include "render/maze_lists.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/scene_target.h"
#include "render/texture_registry.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

namespace {

// Fits state that holds one integer, such as the model-view stack depth asked for below; a name
// with several values would write past value. The initial 0 is what comes back when the query
// fails.
GLint integer(GLenum what)
{
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

// The bound is inclusive, and a NaN on either side gives false, so a broken coordinate fails the
// check instead of slipping through.
bool near(float a, float b, float tolerance = 0.01f)
{
    return std::fabs(a - b) <= tolerance;
}

class MazeMap : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        initTextures();
        seedRandom(g_game.random, 6);
        g_game.maze = std::make_unique<MazeGrid>(7, 7);
        initBorder(*g_game.maze);
        carveMaze(*g_game.maze, g_game.random);
        buildCollisionGrid(*g_game.maze);
        captureOutput([] { g_render.resources.parchmentTexture = loadTexture("data/parchemin.png"); });
        // The game's overlay: one unit per pixel, mirrored, model-view identity.
        glViewport(0, 0, 800, 600);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(800, 0, 600, 0, 0, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        drainGlErrors();
    }
    void TearDown() override
    {
        if (g_game.maze && g_render.mazeLists.mapList != 0) {
            glDeleteLists(g_render.mazeLists.mapList, 1);
        }
        g_game.maze.reset();
        seedRandom(g_game.random, 0);
    }
};

// Overlay point of a window position under the mirrored projection.
float overlayX(const FeedbackVertex& v)
{
    // Undoes the mirroring: overlay x 656 is drawn at window x 144, and 800 - 144 gives 656 back.
    return 800.0f - v.x;
}
float overlayY(const FeedbackVertex& v)
{
    return 600.0f - v.y;
}

} // namespace

TEST_F(MazeMap, ParchmentAndOutlineLandWhereTheOverlayExpects)
{
    const GLuint list = rebuildMapList(g_game, g_render.mazeLists);
    EXPECT_EQ(list, g_render.mazeLists.mapList);
    ASSERT_TRUE(glIsList(list));
    EXPECT_TRUE(drainGlErrors().empty());

    const auto prims = captureFeedback(
        [] { drawMap(g_game, g_render, Vector3f(2, 3, 0), Vector3f(1, 0, 0), Vector3f(4, 1, 0)); });
    EXPECT_TRUE(drainGlErrors().empty());
    // The parchment first: one quad (two triangles from Mesa), 144..656 by 44..556.
    // Parchment, outline, the monster's two diagonals and the player's arrow
    // over them (its rim's four lines, then its two triangles).
    ASSERT_EQ(prims.size(), 2u + 20u + 2u + 4u + 2u);
    const float corners[4][2] = {{656, 44}, {656, 556}, {144, 556}, {144, 44}};
    int cornersSeen[4] = {0, 0, 0, 0};
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(prims[t].token, static_cast<GLenum>(GL_POLYGON_TOKEN));
        for (const FeedbackVertex& v : prims[t].vertices) {
            int which = -1;
            for (int k = 0; k < 4; ++k) {
                if (near(overlayX(v), corners[k][0]) && near(overlayY(v), corners[k][1])) {
                    which = k;
                }
            }
            ASSERT_GE(which, 0) << overlayX(v) << "," << overlayY(v);
            ++cornersSeen[which];
            EXPECT_NEAR(v.z, 1.0f / 50.0f, 1e-4f); // z = -1 between planes 0 and 50
        }
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(cornersSeen[k], 1) << k;
    }
    // Then only the outline (nothing discovered inside yet): the square from
    // 1 to 6 in maze units, in a maze drawn from 240 to 560 and 140 to 460.
    const float k = 320.0f / 7.0f;
    const float low = 1 * k, high = 6 * k;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (size_t i = 2; i < 22; ++i) {
        ASSERT_NE(prims[i].token, static_cast<GLenum>(GL_POLYGON_TOKEN));
        for (const FeedbackVertex& v : prims[i].vertices) {
            const float x = overlayX(v) - 240, y = overlayY(v) - 140;
            EXPECT_TRUE(near(x, low) || near(x, high) || near(y, low) || near(y, high)) << x << "," << y;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    EXPECT_NEAR(minX, low, 0.01f);
    EXPECT_NEAR(maxX, high, 0.01f);
    EXPECT_NEAR(minY, low, 0.01f);
    EXPECT_NEAR(maxY, high, 0.01f);
    // Ring cell (0, 3) gives the segment (1, 3) to (1, 4), the tenth line.
    const FeedbackPrimitive& ring = prims[2 + 9];
    EXPECT_NEAR(overlayX(ring.vertices[0]), 240 + k, 0.01f);
    EXPECT_NEAR(overlayY(ring.vertices[0]), 140 + 3 * k, 0.01f);
    EXPECT_NEAR(overlayX(ring.vertices[1]), 240 + k, 0.01f);
    EXPECT_NEAR(overlayY(ring.vertices[1]), 140 + 4 * k, 0.01f);
    // The monster's second diagonal at (4, 1) starts at (x + 0.2, y - 0.2).
    const FeedbackPrimitive& diagonal = prims[23];
    ASSERT_NE(diagonal.token, static_cast<GLenum>(GL_POLYGON_TOKEN));
    EXPECT_NEAR(overlayX(diagonal.vertices[0]), 240 + 4.7f * k, 0.01f);
    EXPECT_NEAR(overlayY(diagonal.vertices[0]), 140 + 1.3f * k, 0.01f);
    // The player's arrow at (2, 3) facing +x, drawn last so that the monster
    // standing on the player hides none of it: its rim starts at the tip,
    // ahead of the cell's centre (2.5, 3.5) along x.
    const FeedbackPrimitive& rim = prims[24];
    EXPECT_NEAR(overlayX(rim.vertices[0]), 240 + (2.5f + 0.32f) * k, 0.01f);
    EXPECT_NEAR(overlayY(rim.vertices[0]), 140 + 3.5f * k, 0.01f);
    EXPECT_EQ(prims[28].token, static_cast<GLenum>(GL_POLYGON_TOKEN));
    EXPECT_EQ(prims[29].token, static_cast<GLenum>(GL_POLYGON_TOKEN));
}

// The monster comes to stand on the player: the middle of the player's cell,
// where the cross's diagonals meet, still shows the arrow's green.
TEST_F(MazeMap, TheMonsterStandingOnThePlayerLeavesTheArrowSeen)
{
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    rebuildMapList(g_game, g_render.mazeLists);
    drawMap(g_game, g_render, Vector3f(2, 3, 0), Vector3f(1, 0, 0), Vector3f(2, 3, 0));
    EXPECT_TRUE(drainGlErrors().empty());
    // The cell's centre (2.5, 3.5) in maze units, seen through the mirrored
    // overlay: from the window's bottom left, x = 800 - 240 - 2.5 k and
    // y = 600 - 140 - 3.5 k.
    const float k = 320.0f / 7.0f;
    const int x = static_cast<int>(std::lround(800 - 240 - 2.5f * k)) - 1;
    const int y = static_cast<int>(std::lround(600 - 140 - 3.5f * k)) - 1;
    unsigned char block[3 * 3 * 3];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 3, 3, GL_RGB, GL_UNSIGNED_BYTE, block);
    for (int i = 0; i < 9; ++i) {
        const int r = block[3 * i], g = block[3 * i + 1];
        EXPECT_GT(g, r + 80) << "pixel " << i << ": " << r << ", " << g << " is not the arrow's green";
    }
}

TEST_F(MazeMap, TheListLeavesTheMazeTransformPushedAndDrawMapPopsIt)
{
    rebuildMapList(g_game, g_render.mazeLists);
    const GLint depth = integer(GL_MODELVIEW_STACK_DEPTH);
    glCallList(g_render.mazeLists.mapList);
    EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), depth + 1);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_NEAR(m[0], 320.0f / 7.0f, 1e-4f);
    EXPECT_NEAR(m[5], 320.0f / 7.0f, 1e-4f);
    EXPECT_NEAR(m[10], 320.0f / 7.0f, 1e-4f);
    EXPECT_NEAR(m[12], 240.0f, 1e-3f);
    EXPECT_NEAR(m[13], 140.0f, 1e-3f);
    EXPECT_EQ(m[14], 0.0f);
    glPopMatrix();

    glEnable(GL_BLEND);
    drawMap(g_game, g_render, Vector3f(1, 1, 0), Vector3f(1, 0, 0), Vector3f(3, 3, 0));
    EXPECT_TRUE(drainGlErrors().empty());
    EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), depth);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[0], 1.0f);
    EXPECT_EQ(m[12], 0.0f);
    // What the map leaves behind: no texturing, no blending, thin lines, the
    // arrow's green.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 0.12f);
    EXPECT_EQ(colour[1], 0.85f);
    EXPECT_EQ(colour[2], 0.2f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(MazeMap, OpeningTwiceLeavesOneListShowingTheCellsFoundMeanwhile)
{
    const GLuint first = rebuildMapList(g_game, g_render.mazeLists);
    EXPECT_TRUE(isWalkable(*g_game.maze, 3.5f, 3.5f)); // the player stands in (3, 3)
    const GLuint second = rebuildMapList(g_game, g_render.mazeLists);
    EXPECT_TRUE(drainGlErrors().empty());
    EXPECT_EQ(g_render.mazeLists.mapList, second);
    EXPECT_TRUE(glIsList(second));
    if (first != second) {
        EXPECT_FALSE(glIsList(first));
    }
    // The discovered cell adds its walls: more than the outline's 20 lines.
    const auto prims = captureFeedback(
        [] { drawMap(g_game, g_render, Vector3f(3, 3, 0), Vector3f(0, 1, 0), Vector3f(1, 1, 0)); });
    const int walls = 4 - [] {
        const std::uint8_t v = g_game.maze->cells[3 * 7 + 3];
        int open = 0;
        for (std::uint8_t bit : {WALL_POS_Y, WALL_NEG_Y, WALL_POS_X, WALL_NEG_X}) {
            open += !(v & bit);
        }
        return open;
    }();
    EXPECT_EQ(prims.size(), 2u + 20u + walls + 8u);
}

TEST_F(MazeMap, WithoutAListDrawMapDrawsNothingAndPopsNothing)
{
    const GLint depth = integer(GL_MODELVIEW_STACK_DEPTH);
    const auto drawNothing = [&](const char* why) {
        std::size_t count = 99;
        const CapturedOutput out = captureOutput([&] {
            count = captureFeedback([] {
                        drawMap(g_game, g_render, Vector3f(1, 1, 0), Vector3f(1, 0, 0), Vector3f(2, 2, 0));
                    }).size();
        });
        EXPECT_EQ(count, 0u) << why;
        EXPECT_EQ(out.out, "") << why;
        EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), depth) << why;
        EXPECT_TRUE(drainGlErrors().empty()) << why;
    };
    drawNothing("never opened"); // mapList 0
    g_render.mazeLists.mapList = rebuildMapList(g_game, g_render.mazeLists);
    glDeleteLists(g_render.mazeLists.mapList, 1);
    drawNothing("name no longer a list");
    g_render.mazeLists.mapList = 0;
    g_game.maze.reset();
    drawNothing("no maze");
    EXPECT_EQ(rebuildMapList(g_game, g_render.mazeLists), 0u);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(MazeMap, TheMaskHidesWhatLiesBehindTheParchmentAndNothingElse)
{
    // The game's depth state, as the window sets it up, in the scene's
    // target at the window's size, where a play frame draws the mask.
    ASSERT_TRUE(bindSceneTarget(g_render.sceneTarget, 800, 600));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    maskUnderParchment();
    EXPECT_TRUE(drainGlErrors().empty());

    // Colour untouched; depth written exactly over the parchment's 512 x 512.
    std::vector<unsigned char> colour(800 * 600 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, colour.data());
    int painted = 0;
    for (size_t i = 0; i < colour.size(); i += 3) {
        painted += colour[i] != 64 || colour[i + 1] != 128 || colour[i + 2] != 191;
    }
    EXPECT_EQ(painted, 0);
    std::vector<float> depth(800 * 600);
    glReadPixels(0, 0, 800, 600, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    int masked = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const float d = depth[static_cast<size_t>(y) * 800 + x];
            const bool inside = x >= 144 && x < 656 && y >= 44 && y < 556;
            EXPECT_TRUE(near(d, inside ? 0.2f : 1.0f, 1e-3f)) << x << ", " << y << ": " << d;
            masked += d < 0.5f;
            if (testing::Test::HasFailure()) {
                return;
            }
        }
    }
    EXPECT_EQ(masked, 512 * 512);

    // A wall of scene behind the mask: only the pixels around the parchment
    // get through to be shaded.
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    glBegin(GL_QUADS);
    glVertex3f(0, 0, -30);
    glVertex3f(0, 600, -30);
    glVertex3f(800, 600, -30);
    glVertex3f(800, 0, -30);
    glEnd();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    glDeleteQueries(1, &query);
    EXPECT_EQ(samples, 800u * 600u - 512u * 512u);
    presentSceneTarget(g_render.sceneTarget, 800, 600);
    EXPECT_TRUE(drainGlErrors().empty());
}
