// The maze's geometry lists in a real context: what feedback mode sees of
// them matches the quads computed without GL, and the state they leave.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <vector>

#include "game/game.h"
#include "game/globals.h"
#include "math/random.h"
#include "maze/carving.h"
#include "maze/geometry.h"
#include "maze_view.h"
#include "render/geometry_lists.h"
#include "support/gl_fixture.h"
#include "support/mazes.h"

namespace {

class MazeLists : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        glViewport(0, 0, 800, 600);
        drainGlErrors();
    }
    void TearDown() override { seedRandom(g_game.random, 0); }
};

struct Facing {
    int front = 0, back = 0;
};

// Counts the quads of the list that pass culling of back faces, then of
// front faces (the lists enable culling but never choose the culled side).
Facing countFacing(GLuint list)
{
    Facing f;
    for (GLenum side : {GL_BACK, GL_FRONT}) {
        glCullFace(side);
        const auto prims = captureFeedback([&] { glCallList(list); });
        // Mesa hands each quad back as two triangles.
        int triangles = 0;
        for (const FeedbackPrimitive& p : prims) {
            EXPECT_EQ(p.token, static_cast<GLenum>(GL_POLYGON_TOKEN));
            EXPECT_EQ(p.vertices.size(), 3u);
            triangles += p.token == GL_POLYGON_TOKEN;
        }
        EXPECT_EQ(triangles % 2, 0);
        (side == GL_BACK ? f.front : f.back) = triangles / 2;
    }
    glCullFace(GL_BACK);
    return f;
}

bool near(float a, float b, float tolerance = 0.01f)
{
    return std::fabs(a - b) <= tolerance;
}

} // namespace

TEST_F(MazeLists, FeedbackSeesEveryQuadOfEachList)
{
    const MazeGrid m = carvedMaze(7, 7, 4);
    const GLuint walls = buildWallList(m), floor = buildFloorList(m), pillars = buildPillarList(m);
    EXPECT_TRUE(drainGlErrors().empty());
    for (GLuint list : {walls, floor, pillars}) {
        EXPECT_TRUE(glIsList(list));
    }
    EXPECT_NE(walls, floor);
    EXPECT_NE(floor, pillars);

    obliqueView();
    glEnable(GL_CULL_FACE); // the floor list leaves culling as it finds it
    const Facing w = countFacing(walls), f = countFacing(floor), p = countFacing(pillars);
    EXPECT_EQ(w.front + w.back, static_cast<int>(wallQuads(m).size()));
    EXPECT_EQ(w.front + w.back, 72);
    EXPECT_EQ(f.front + f.back, 128);
    EXPECT_EQ(p.front + p.back, 256);
    // Each pillar shows two of its four sides from any oblique view; from
    // above the floor faces the eye and the ceiling turns away.
    EXPECT_EQ(p.front, 128);
    EXPECT_EQ(f.front, 64);
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(walls, 1);
    glDeleteLists(floor, 1);
    glDeleteLists(pillars, 1);
}

TEST_F(MazeLists, TheBit1FaceOfCell2_3IsWhereItsQuadSays)
{
    MazeGrid m(7, 7);
    initBorder(m); // every interior cell closed
    const GLuint walls = buildWallList(m);
    // Looking along +y: window x = 100 * maze x, window y = 300 * maze z,
    // depth from maze y; only faces whose normal points to -y face the eye.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 8, 0, 2, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(-90, 1, 0, 0);
    glCullFace(GL_BACK);
    const auto prims = captureFeedback([&] { glCallList(walls); });
    const float depth = (0.1f * 3.95f + 1.0f) * 0.5f;
    // The quad comes back as two triangles, both within its four corners.
    // Faces seen edge-on may slip through as slivers; they are not counted.
    int found = 0, visible = 0;
    for (const FeedbackPrimitive& p : prims) {
        ASSERT_EQ(p.vertices.size(), 3u);
        const FeedbackVertex &a = p.vertices[0], &b = p.vertices[1], &c = p.vertices[2];
        const float area = 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        if (area < 1.0f) {
            continue;
        }
        ++visible;
        bool match = true;
        for (const FeedbackVertex& v : p.vertices) {
            match = match && (near(v.x, 205) || near(v.x, 295)) && (near(v.y, 0) || near(v.y, 450)) &&
                    near(v.z, depth, 1e-4f);
        }
        found += match;
    }
    EXPECT_EQ(found, 2);
    // Every visible face is one of the bit-1 faces: one per cell of rows 0 to 5.
    EXPECT_EQ(visible, 2 * (5 + 25));
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(walls, 1);
}

TEST_F(MazeLists, ListsPutTheirStateInForce)
{
    const MazeGrid m = carvedMaze(7, 7, 1);
    const GLuint walls = buildWallList(m), floor = buildFloorList(m), pillars = buildPillarList(m);
    // Compiling executes nothing.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glColor3f(1, 0, 0);

    const auto expectWhite = [] {
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        EXPECT_EQ(c[0], 1.0f);
        EXPECT_EQ(c[1], 1.0f);
        EXPECT_EQ(c[2], 1.0f);
    };
    const auto normal = [] {
        GLfloat n[3];
        glGetFloatv(GL_CURRENT_NORMAL, n);
        return Vector3f(n[0], n[1], n[2]);
    };
    // The floor list: lighting and texturing, never culling; its last normal is the ceiling's.
    glCallList(floor);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    expectWhite();
    EXPECT_EQ(normal().z, -1.0f);

    for (GLuint list : {walls, pillars}) {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_CULL_FACE);
        glColor3f(0, 0, 1);
        glCallList(list);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        expectWhite();
    }
    // The pillar list ends on the last pillar's +x side.
    EXPECT_EQ(normal().x, 1.0f);
    const std::vector<Quad> wq = wallQuads(m);
    glCallList(walls);
    EXPECT_EQ(normal().x, wq.back().normal.x);
    EXPECT_EQ(normal().y, wq.back().normal.y);
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(walls, 1);
    glDeleteLists(floor, 1);
    glDeleteLists(pillars, 1);
}
