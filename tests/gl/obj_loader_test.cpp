/*
 * Writes small OBJ texts to temporary files, loads them with loadObj and checks the bounds it
 * prints, the display list it returns and what that list draws. The fixture's projection and three
 * lights turn a vertex's position and normal into a window position and a colour, so a single
 * feedback capture shows both. capturePolygons parses that capture, and expectCorner and
 * expectQuad compare it with the expected model corners. The fixture only prepares the lights: a
 * test that needs them enables GL_LIGHTING just around its drawing. Drawing order is checked on
 * pixels read back instead.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "render/obj_loader.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

namespace {

// A vertex of feedback in GL_3D_COLOR: window position, then RGBA.
struct LitVertex {
    // The fields stand in the order feedback writes the seven floats of a vertex, so
    // capturePolygons can fill them by position.
    float x, y, z, r, g, b, a;
};

// Runs draw in feedback mode with colours and returns its polygons; any other
// primitive fails the test.
std::vector<std::vector<LitVertex>> capturePolygons(const std::function<void()>& draw)
{
    // Room for 262144 floats; a lit triangle takes 23 of them: its token, its vertex count and
    // three vertices of seven values.
    std::vector<GLfloat> buffer(1 << 18);
    // GL needs the buffer before it may enter feedback mode, and it keeps the raw pointer, so the
    // vector must not be resized until the mode is left.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns how many floats were written, or a negative number on
    // overflow. In that case the loop below does not run and the result is empty.
    const GLint count = glRenderMode(GL_RENDER);
    EXPECT_GE(count, 0) << "feedback buffer overflow";
    std::vector<std::vector<LitVertex>> polygons;
    for (GLint i = 0; i < count;) {
        const GLenum token = static_cast<GLenum>(buffer[i++]);
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            // The length of an unexpected record is not known here, so the next token cannot be
            // found; the polygons read so far are returned.
            break;
        }
        const int n = static_cast<int>(buffer[i++]);
        std::vector<LitVertex> polygon;
        // i advances by seven a vertex, so after n vertices it rests on the next token.
        for (int k = 0; k < n; ++k, i += 7) {
            polygon.push_back({buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3], buffer[i + 4],
                               buffer[i + 5], buffer[i + 6]});
        }
        polygons.push_back(polygon);
    }
    return polygons;
}

// Writes text to a file in gtest's temporary directory and returns its path. The stream closes as
// the function returns, so the text is on disk before a caller passes the path to loadObj. A name
// used twice overwrites the earlier file.
std::string writeObj(const std::string& name, const std::string& text)
{
    const std::string path = ::testing::TempDir() + "mirevault_" + name + ".obj";
    // Binary mode keeps the bytes as given: the CRLF and garbage cases depend on no newline
    // translation.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path;
}

// What a test expects of one drawn corner, in the model's units after loading; expectCorner
// converts it to window coordinates and a colour.
struct Corner {
    float x, y, z;    // normalised model position
    float nx, ny, nz; // its normal
};

// Sets a fixed view, material and set of lights before each test, so that window positions and
// colours can be computed by hand from model positions and normals.
class ObjLoader : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        // x and y from -1 to 1 across the viewport, z from -2 to 2 (depth
        // 0.5 - z / 4), so the whole unit model is seen from above.
        glViewport(0, 0, 800, 600);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -2, 2);
        glMatrixMode(GL_MODELVIEW);
        // The modelview matrix must be the identity before the lights are placed below, because
        // glLightfv transforms GL_POSITION by the matrix current at that call.
        glLoadIdentity();
        // Faces of either winding have to reach the feedback buffer, whatever order a test file
        // lists their corners in.
        glDisable(GL_CULL_FACE);
        glDisable(GL_TEXTURE_2D);
        // With colour material on, the current colour would replace the material set below and the
        // vertex colours would no longer show the normals.
        glDisable(GL_COLOR_MATERIAL);
        glShadeModel(GL_SMOOTH);
        // Three directional lights, red along +x, green along +y, blue along
        // +z: a vertex lit with a normal of non-negative components takes
        // that normal as its colour.
        const GLfloat black[4] = {0, 0, 0, 1};
        const GLfloat white[4] = {1, 1, 1, 1};
        // Ambient, specular and emission are all black, so only the diffuse term is left: the dot
        // product of the normal with each light's direction.
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
        for (int i = 0; i < 3; ++i) {
            // The fourth component stays 0, which makes the light directional: its effect does not
            // depend on where the vertex lies.
            GLfloat direction[4] = {0, 0, 0, 0};
            GLfloat colour[4] = {0, 0, 0, 1};
            direction[i] = 1;
            colour[i] = 1;
            glLightfv(GL_LIGHT0 + i, GL_POSITION, direction);
            glLightfv(GL_LIGHT0 + i, GL_DIFFUSE, colour);
            glLightfv(GL_LIGHT0 + i, GL_AMBIENT, black);
            glLightfv(GL_LIGHT0 + i, GL_SPECULAR, black);
            glEnable(GL_LIGHT0 + i);
        }
        // Errors left over from context creation or this setup are dropped here, so the later
        // checks for an empty error list concern the test alone.
        drainGlErrors();
    }

    void TearDown() override
    {
        // Also covers a test that a failed ASSERT ended while lighting was still on.
        glDisable(GL_LIGHTING);
        for (int i = 0; i < 3; ++i) {
            glDisable(GL_LIGHT0 + i);
        }
    }

    // Compares one feedback vertex with its corner. For example x = -0.5, y = -0.5, z = 1 gives
    // window 200, 150 and depth 0.25, and the normal 0, 0.6, 0.8 gives that same colour. Expected
    // normals need components from 0 to 1, since a negative one is lit as 0.
    static void expectCorner(const LitVertex& v, const Corner& c)
    {
        EXPECT_NEAR(v.x, (c.x + 1) * 400, 1e-3);
        EXPECT_NEAR(v.y, (c.y + 1) * 300, 1e-3);
        EXPECT_NEAR(v.z, 0.5f - c.z / 4, 1e-5);
        EXPECT_NEAR(v.r, c.nx, 2e-3);
        EXPECT_NEAR(v.g, c.ny, 2e-3);
        EXPECT_NEAR(v.b, c.nz, 2e-3);
    }

    // A quad comes back whole or as two triangles; either way its window
    // vertices are its four corners, each lit by its own normal.
    static void expectQuad(const std::vector<std::vector<LitVertex>>& polygons, size_t& next,
                           const Corner (&corners)[4])
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next check.
        ASSERT_LT(next, polygons.size());
        // next moves past one polygon, or past two when the quad was split, so consecutive calls
        // walk through the faces in drawing order.
        std::vector<LitVertex> seen = polygons[next++];
        if (seen.size() == 3) {
            ASSERT_LT(next, polygons.size());
            seen.insert(seen.end(), polygons[next].begin(), polygons[next].end());
            ++next;
        }
        // Corners are recognised by x and y alone, so the four of a quad must differ there; depth
        // and colour are then checked by expectCorner. A split quad repeats the two ends of its
        // diagonal, which is accepted.
        for (const LitVertex& v : seen) {
            bool matched = false;
            for (const Corner& c : corners) {
                if (std::fabs(v.x - (c.x + 1) * 400) < 1e-3f && std::fabs(v.y - (c.y + 1) * 300) < 1e-3f) {
                    expectCorner(v, c);
                    matched = true;
                }
            }
            EXPECT_TRUE(matched) << "a vertex at " << v.x << ", " << v.y << " is no corner of the quad";
        }
        // The reverse check: without it, a face that repeated some corners and left another out
        // would pass.
        for (const Corner& c : corners) {
            bool drawn = false;
            for (const LitVertex& v : seen) {
                drawn = drawn || (std::fabs(v.x - (c.x + 1) * 400) < 1e-3f &&
                                  std::fabs(v.y - (c.y + 1) * 300) < 1e-3f);
            }
            EXPECT_TRUE(drawn) << "corner " << c.x << ", " << c.y << " is missing";
        }
    }
};

} // namespace

// Spans x and y from -1 to 1 and z from 0 to 2: normalised by halving.
const char LISTS[] = "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\n"
                     "v -1 -1 2\nv 1 -1 2\nv 1 1 2\nv 0 0 1\n"
                     "vn 1 0 0\nvn 0 1 0\nvn 0 0 1\nvn 0.6 0.8 0\nvn 0 0.6 0.8\n";

// Mesa's feedback reports only the first glBegin block of a display list, so
// triangles and quads are checked by feedback in files of one kind each, and
// their order by what ends up on screen.
TEST_F(ObjLoader, TrianglesKeepTheirCornersAndNormals)
{
    const std::string path = writeObj("triangles", std::string(LISTS) + "# triangles\n"
                                                                        "f 5//5 6//1 8//2\n"
                                                                        "f 1//1 2//1 99//1\n"
                                                                        "f 2//4 4//4 7//5\n");
    unsigned int name = 0;
    // The printed line holds the bounds as x min, x max, y min, y max, z min, z max. LISTS is 2
    // wide and is divided by 2, centred in x and y, and z starts at 0.
    const CapturedOutput output = captureOutput([&] { name = loadObj(path); });
    EXPECT_EQ(output.out, "-0.5 0.5 -0.5 0.5 0 1\n");
    ASSERT_TRUE(glIsList(name));
    EXPECT_TRUE(drainGlErrors().empty());

    const GLfloat colour[4] = {0.25f, 0.5f, 0.75f, 1};
    glColor4fv(colour);
    glEnable(GL_LIGHTING);
    const std::vector<std::vector<LitVertex>> polygons = capturePolygons([&] { glCallList(name); });
    glDisable(GL_LIGHTING);
    ASSERT_EQ(polygons.size(), 2u) << "the face with vertex 99 is left out";
    ASSERT_EQ(polygons[0].size(), 3u);
    // Vertex 5 is -1 -1 2, which halves to -0.5 -0.5 1, and normal 5 is 0 0.6 0.8. Indices in the
    // file count from 1.
    expectCorner(polygons[0][0], {-0.5f, -0.5f, 1, 0, 0.6f, 0.8f});
    expectCorner(polygons[0][1], {0.5f, -0.5f, 1, 1, 0, 0});
    expectCorner(polygons[0][2], {0, 0, 0.5f, 0, 1, 0});
    ASSERT_EQ(polygons[1].size(), 3u);
    expectCorner(polygons[1][0], {0.5f, -0.5f, 0, 0.6f, 0.8f, 0});
    expectCorner(polygons[1][1], {-0.5f, 0.5f, 0, 0.6f, 0.8f, 0});
    expectCorner(polygons[1][2], {0.5f, 0.5f, 1, 0, 0.6f, 0.8f});

    // Positions and normals only: the colour stays the caller's, the normal
    // is the last corner's.
    glCallList(name);
    GLfloat after[4], normal[3];
    glGetFloatv(GL_CURRENT_COLOR, after);
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(after[i], colour[i]);
    }
    EXPECT_NEAR(normal[0], 0, 1e-6);
    EXPECT_NEAR(normal[1], 0.6f, 1e-6);
    EXPECT_NEAR(normal[2], 0.8f, 1e-6);
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(name, 1);
}

TEST_F(ObjLoader, QuadsDrawTheirFirstFourCornersWithTheirNormals)
{
    // The second face has two corners and the last one uses index 0, so neither is drawn. The
    // third has five corners, of which 7//3 is dropped.
    const std::string path = writeObj("quads", std::string(LISTS) + "f 1//1 2//2 3//3 4//4\n"
                                                                    "f 1//1 2//1\n"
                                                                    "f 5//1 6//2 7//4 8//5 7//3\n"
                                                                    "f 0//1 2//2 3//3 4//4\n");
    unsigned int name = 0;
    const CapturedOutput output = captureOutput([&] { name = loadObj(path); });
    EXPECT_EQ(output.out, "-0.5 0.5 -0.5 0.5 0 1\n");
    ASSERT_TRUE(glIsList(name));

    glEnable(GL_LIGHTING);
    const std::vector<std::vector<LitVertex>> polygons = capturePolygons([&] { glCallList(name); });
    glDisable(GL_LIGHTING);
    size_t next = 0;
    expectQuad(polygons, next,
               {{-0.5f, -0.5f, 0, 1, 0, 0},
                {0.5f, -0.5f, 0, 0, 1, 0},
                {0.5f, 0.5f, 0, 0, 0, 1},
                {-0.5f, 0.5f, 0, 0.6f, 0.8f, 0}});
    expectQuad(polygons, next,
               {{-0.5f, -0.5f, 1, 1, 0, 0},
                {0.5f, -0.5f, 1, 0, 1, 0},
                {0.5f, 0.5f, 1, 0.6f, 0.8f, 0},
                {0, 0, 0.5f, 0, 0.6f, 0.8f}});
    EXPECT_EQ(next, polygons.size()) << "only two faces are drawable";
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(name, 1);
}

TEST_F(ObjLoader, TrianglesAreDrawnBeforeQuads)
{
    // A red quad over the lower half, written first, and a green triangle
    // from the bottom edge to the top: with no depth test the quad, drawn
    // last, covers their overlap.
    const std::string path = writeObj("order", "v -1 -1 0\nv 1 -1 0\nv 1 0 0\nv -1 0 0\nv 0 1 0\n"
                                               "vn 1 0 0\nvn 0 1 0\n"
                                               "f 1//1 2//1 3//1 4//1\n"
                                               "f 1//2 2//2 5//2\n");
    unsigned int name = 0;
    captureOutput([&] { name = loadObj(path); });
    // Without the depth test a later fragment simply replaces an earlier one, so the colour in the
    // overlap tells which face was drawn last.
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glCallList(name);
    glDisable(GL_LIGHTING);
    glFinish();
    // Nothing has swapped the buffers, so the picture is still in the back buffer.
    glReadBuffer(GL_BACK);
    struct Probe {
        int x, y;
        GLubyte r, g, b;
    };
    // In the window the quad covers x 200 to 600 and y 150 to 300, and the triangle has its
    // corners at 200, 150, at 600, 150 and at 400, 450. At y = 285 the triangle's left edge is at
    // x = 290, so 220 lies in the quad alone.
    const Probe probes[] = {
        {400, 225, 255, 0, 0}, // both: the quad's red
        {400, 375, 0, 255, 0}, // the triangle alone
        {220, 285, 255, 0, 0}, // the quad alone
        {220, 440, 0, 0, 0},   // neither
    };
    for (const Probe& p : probes) {
        GLubyte pixel[4];
        glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(pixel[0], p.r) << p.x << ", " << p.y;
        EXPECT_EQ(pixel[1], p.g) << p.x << ", " << p.y;
        EXPECT_EQ(pixel[2], p.b) << p.x << ", " << p.y;
    }
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(name, 1);
}

TEST_F(ObjLoader, FilesLoadWithTheirBoundsAndFaceCounts)
{
    // The box measures 2 by 1 by 3; divided by 2, it spans 1 by 0.5 by 1.5.
    const std::string box = "v 0 0 0\nv 2 0 0\nv 0 1 0\nv 2 1 0\nv 0 0 3\nv 2 0 3\nv 0 1 3\nv 2 1 3\n"
                            "vn 0 0 -1\nvn 0 0 1\nvn 0 -1 0\nvn 0 1 0\nvn -1 0 0\nvn 1 0 0\n"
                            "f 1//1 3//1 4//1 2//1\nf 5//2 6//2 8//2 7//2\nf 1//3 2//3 6//3 5//3\n"
                            "f 3//4 7//4 8//4 4//4\nf 1//5 5//5 7//5 3//5\nf 2//6 4//6 8//6 6//6\n";
    std::string boxCrLf;
    for (const char ch : box) {
        boxCrLf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    std::string garbage;
    for (int i = 0; i < 2048; ++i) {
        // 37 is odd, so the sequence passes through all 256 byte values before it repeats, eight
        // times over in 2048 bytes.
        garbage += static_cast<char>((i * 37 + 11) % 256);
    }
    // Empty bounds skip the check of the output and a negative vertex count skips the count, as
    // for garbage, which must still give a valid list, finite vertices and no GL error.
    struct Case {
        std::string name, text, bounds;
        int vertices; // drawn corners; a quad's four, a triangle's three
    };
    // In bad-indices only the last face is valid. In flat, x and y have no extent to divide by and
    // z keeps its length of 2. In huge, x spans 2e29, so the y range of 4 shrinks to 2e-29, and
    // the face using the unrepresentable first vertex is still drawn.
    const Case cases[] = {
        {"box", box, "-0.5 0.5 -0.25 0.25 0 1.5", 6 * 4},
        {"box-crlf", boxCrLf, "-0.5 0.5 -0.25 0.25 0 1.5", 6 * 4},
        {"empty", "", "0 0 0 0 0 0", 0},
        {"bad-indices",
         "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 4//1\nf -1//1 2//1 3//1\nf 1//0 2//1 3//1\n"
         "f 1//1 2//1 3//1\n",
         "-0.5 0.5 -0.5 0.5 0 0", 3},
        {"flat", "v 1 1 0\nv 1 1 2\nv 1 1 1\nvn 1 0 0\nf 1//1 2//1 3//1\n", "0 0 0 0 0 2", 3},
        {"huge", "v 1e300 -1e39 nan\nv 1e29 2 3\nv -1e29 -2 -3\nvn inf 0 0\nvn 0 0 1\nf 1//2 2//2 3//2\n",
         "-0.5 0.5 -1e-29 1e-29 0 3e-29", 3},
        {"garbage", garbage, "", -1},
        // Cut before the first face, or with no face that can be drawn: the
        // monster would hunt unseen, and a line says so.
        {"cut-before-faces", box.substr(0, box.find("f ")), "-0.5 0.5 -0.25 0.25 0 1.5", 0},
        {"no-drawable-face", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 9//1\nf 1//1 2//1\n",
         "-0.5 0.5 -0.5 0.5 0 0", 0},
    };
    for (const Case& c : cases) {
        const std::string path = writeObj(c.name, c.text);
        unsigned int name = 0;
        const CapturedOutput output = captureOutput([&] { name = loadObj(path); });
        // The two escapes are the UTF-8 bytes of è; the l after them is no hex digit, so the
        // second escape ends there.
        const std::string noFace = "aucune face dessinable dans le mod\xc3\xa8le : " + path + "\n";
        if (!c.bounds.empty()) {
            EXPECT_EQ(output.out, c.bounds + "\n" + (c.vertices == 0 ? noFace : "")) << c.name;
        }
        ASSERT_TRUE(glIsList(name)) << c.name;
        const std::vector<FeedbackPrimitive> drawn = captureFeedback([&] { glCallList(name); });
        int vertices = 0;
        for (const FeedbackPrimitive& p : drawn) {
            for (const FeedbackVertex& v : p.vertices) {
                EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.name;
            }
            vertices += static_cast<int>(p.vertices.size());
        }
        // A name starting with box holds six quads, counted as 36 vertices; the other cases
        // contain triangles at most, and their count is compared directly.
        if (c.vertices >= 0) {
            // Feedback splits each quad into two triangles: six vertices.
            EXPECT_EQ(vertices, c.name.rfind("box", 0) == 0 ? 6 * 6 : c.vertices) << c.name;
        }
        EXPECT_TRUE(drainGlErrors().empty()) << c.name;
        glDeleteLists(name, 1);
    }
}

TEST_F(ObjLoader, MissingFileGivesAnEmptyListAndZeroBounds)
{
    unsigned int name = 0;
    // A file that cannot be opened ends like an empty one: zero bounds and the notice on standard
    // output, nothing on standard error, and a list that exists but draws nothing.
    const CapturedOutput output = captureOutput([&] { name = loadObj("data/no-such-model.obj"); });
    EXPECT_EQ(output.out,
              "0 0 0 0 0 0\naucune face dessinable dans le mod\xc3\xa8le : data/no-such-model.obj\n");
    EXPECT_EQ(output.err, "");
    ASSERT_TRUE(glIsList(name));
    EXPECT_TRUE(captureFeedback([&] { glCallList(name); }).empty());
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(name, 1);
}
