/*
 * Feeds small OBJ texts through the parser and checks the lists, bounds and corners that come out.
 * parseObj fills the vertex, normal, triangle and quad lists, normalizeObj then shifts and scales
 * the vertices together with the bounds, and drawnCorners turns a face list into positions and
 * normals. Faces with unusable indices yield no corners, so the tests judge them by counting
 * corners. parseText stops before the normalising and keeps the coordinates of the text, while
 * loadText goes through both steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/obj_parser.h"

namespace {

ObjModel parseText(const std::string& text)
{
    std::istringstream in(text);
    return parseObj(in);
}

ObjModel loadText(const std::string& text)
{
    ObjModel model = parseText(text);
    normalizeObj(model);
    return model;
}

// A box from (x0, y0, z0) to (x1, y1, z1): 8 corners, 6 normals and six
// four-corner faces written v//n.
std::string boxObj(float x0, float y0, float z0, float x1, float y1, float z1)
{
    std::ostringstream obj;
    // The bits of i pick the low or high end of x, y and z, so i = 5 is (x1, y0, z1) and becomes
    // vertex 6, as the file counts from 1. The faces below depend on this order.
    for (int i = 0; i < 8; ++i) {
        obj << "v " << (i & 1 ? x1 : x0) << ' ' << (i & 2 ? y1 : y0) << ' ' << (i & 4 ? z1 : z0) << '\n';
    }
    obj << "vn 0 0 -1\nvn 0 0 1\nvn 0 -1 0\nvn 0 1 0\nvn -1 0 0\nvn 1 0 0\n";
    // Each face lists its corners counter-clockwise seen from outside, in step with its normal: 1,
    // 3, 4 goes along +y and then +x, whose cross product points to -z.
    obj << "f 1//1 3//1 4//1 2//1\n"
           "f 5//2 6//2 8//2 7//2\n"
           "f 1//3 2//3 6//3 5//3\n"
           "f 3//4 7//4 8//4 4//4\n"
           "f 1//5 5//5 7//5 3//5\n"
           "f 2//6 4//6 8//6 6//6\n";
    return obj.str();
}

bool allFinite(const ObjModel& model)
{
    for (const std::vector<Vector3f>* list : {&model.vertices, &model.normals}) {
        for (const Vector3f& v : *list) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(Tokenizer, SplitsAtRunsOfDelimitersWithoutEmptyTokens)
{
    struct Case {
        std::string text, delimiters;
        std::vector<std::string> tokens;
    };
    // Each character of the delimiter string counts by itself and a run of them acts as one, so
    // 7//3 gives two tokens and leaves no trace of the empty slot between the slashes. An empty
    // delimiter string never splits.
    const Case cases[] = {
        {"f 7//3 8//4", " /", {"f", "7", "3", "8", "4"}},
        {"  v  1.5   -2  ", " /", {"v", "1.5", "-2"}},
        {"/ /a/", " /", {"a"}},
        {"", " /", {}},
        {" // ", " /", {}},
        {"one", " /", {"one"}},
        {"a b", "", {"a b"}},
        {"x,y;;z", ",;", {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        Tokenizer tokens(c.text, c.delimiters);
        std::vector<std::string> read;
        while (tokens.hasMoreTokens()) {
            read.push_back(tokens.nextToken());
        }
        EXPECT_EQ(read, c.tokens) << '"' << c.text << '"';
        // Trailing delimiters are used up as well. Past the end nextToken returns an empty string,
        // so hasMoreTokens is what tells the end.
        EXPECT_EQ(tokens.pos, c.text.size());
        EXPECT_EQ(tokens.nextToken(), "") << "past the end";
    }
}

TEST(Tokenizer, ConstructionSkipsLeadingDelimitersAndSkipsMoveOverOneKind)
{
    Tokenizer tokens("  ab  cd", " ");
    EXPECT_EQ(tokens.text, "  ab  cd");
    EXPECT_EQ(tokens.delimiters, " ");
    // The text has ab at 2 and 3 and cd at 6 and 7, so the position goes 2, 4, 6.
    EXPECT_EQ(tokens.pos, 2u);
    tokens.skipToken();
    EXPECT_EQ(tokens.pos, 4u);
    tokens.skipToken(); // already on a delimiter
    EXPECT_EQ(tokens.pos, 4u);
    tokens.skipDelimiters();
    EXPECT_EQ(tokens.pos, 6u);
    tokens.skipDelimiters(); // already on a token
    EXPECT_EQ(tokens.pos, 6u);
    EXPECT_EQ(tokens.nextToken(), "cd");
    EXPECT_FALSE(tokens.hasMoreTokens());
}

TEST(ObjModel, BoxesAreCentredStoodOnTheFloorAndScaled)
{
    struct Case {
        float x0, y0, z0, x1, y1, z1;
        std::string bounds;
    };
    // The larger horizontal extent is scaled to 1, x and y are centred on 0 and the lowest z moves
    // to 0. In the second box y spans 4, so the scale is 1/4: x spans 0.25, and z from 5 to 6
    // becomes 0 to 0.25. Height takes no part in the scale, as the first box with its 1.5 shows.
    const Case cases[] = {
        {0, 0, 0, 2, 1, 3, "-0.5 0.5 -0.25 0.25 0 1.5"},
        {10, 10, 5, 11, 14, 6, "-0.125 0.125 -0.5 0.5 0 0.25"},
        {-3, -1, -2, -1, 3, -1, "-0.25 0.25 -0.5 0.5 0 0.25"},
    };
    for (const Case& c : cases) {
        const ObjModel model = loadText(boxObj(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1));
        EXPECT_EQ(boundsLine(model), c.bounds);
        EXPECT_EQ(model.vertices.size(), 8u);
        EXPECT_EQ(model.normals.size(), 6u);
        EXPECT_EQ(model.quads.size(), 6u);
        EXPECT_TRUE(model.triangles.empty());
        EXPECT_EQ(drawnCorners(model, model.quads, 4).size(), 24u);
    }
}

TEST(ObjModel, NormalsAreReadButNeitherBoundNorScaled)
{
    const ObjModel model = loadText("v 0 0 0\nv 4 2 0\nvn 0 0 9\nvn 100 -100 100\n");
    ASSERT_EQ(model.normals.size(), 2u);
    EXPECT_EQ(model.normals[1].x, 100.0f);
    EXPECT_EQ(model.normals[1].y, -100.0f);
    EXPECT_EQ(boundsLine(model), "-0.5 0.5 -0.25 0.25 0 0");
}

TEST(ObjModel, TriangleFaceReadsZeroBasedPairs)
{
    const ObjModel model = parseText("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n");
    ASSERT_EQ(model.triangles.size(), 1u);
    EXPECT_TRUE(model.quads.empty());
    EXPECT_EQ(model.triangles[0].vertexIndices, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(model.triangles[0].normalIndices, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST(ObjModel, FiveCornerFaceIsAQuadDrawnByItsFirstFour)
{
    const ObjModel model = parseText("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv -1 0 0\nvn 0 0 1\nvn 0 0 -1\n"
                                     "f 1//1 2//2 3//1 4//2 5//1\n");
    ASSERT_EQ(model.quads.size(), 1u);
    EXPECT_EQ(model.quads[0].vertexIndices.size(), 5u);
    const std::vector<ObjCorner> corners = drawnCorners(model, model.quads, 4);
    ASSERT_EQ(corners.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].position.x, model.vertices[i].x);
        EXPECT_EQ(corners[i].position.y, model.vertices[i].y);
        EXPECT_EQ(corners[i].normal.z, i % 2 == 0 ? 1.0f : -1.0f);
    }
}

TEST(ObjModel, OtherStatementsChangeNothing)
{
    const std::string box = boxObj(0, 0, 0, 2, 1, 3);
    // vx and fv begin like real keywords, so the first word has to match as a whole; taken as a
    // vertex, vx would raise the count above 8.
    const std::string noise = "# a comment\n"
                              "vt 0.5 0.5\n"
                              "o monster\n"
                              "g body\n"
                              "mtllib monster.mtl\n"
                              "usemtl skin\n"
                              "\n"
                              "s off\n"
                              "   \n"
                              "vx 1 2 3\n"
                              "fv 1 2 3\n";
    const ObjModel plain = loadText(box);
    const ObjModel noisy =
        loadText(noise + box.substr(0, box.size() / 2) + noise + box.substr(box.size() / 2));
    EXPECT_EQ(boundsLine(noisy), boundsLine(plain));
    EXPECT_EQ(noisy.vertices.size(), plain.vertices.size());
    EXPECT_EQ(noisy.normals.size(), plain.normals.size());
    EXPECT_EQ(noisy.quads.size(), plain.quads.size());
    EXPECT_TRUE(noisy.triangles.empty());
}

TEST(ObjModel, MissingNumbersReadAsZero)
{
    // A bare v still adds a vertex at the origin, which keeps the numbering of the later ones, and
    // a word that is no number reads as 0 without shifting the 3 out of z.
    const ObjModel model = parseText("v 1 2\nv\nv a b 3\n");
    ASSERT_EQ(model.vertices.size(), 3u);
    EXPECT_EQ(model.vertices[0].x, 1.0f);
    EXPECT_EQ(model.vertices[0].y, 2.0f);
    EXPECT_EQ(model.vertices[0].z, 0.0f);
    EXPECT_EQ(model.vertices[1].x, 0.0f);
    EXPECT_EQ(model.vertices[2].x, 0.0f);
    EXPECT_EQ(model.vertices[2].z, 3.0f);
}

TEST(ObjModel, FacesThatPointOutsideTheListsOrLackCornersAreLeftOut)
{
    const std::string lists = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvn 0 0 1\n";
    struct Case {
        std::string faces;
        // Corners, not faces: one bad index among those drawn costs the whole face, so the counts
        // go up in threes and fours and never show a partial face.
        size_t triangleCorners, quadCorners;
    };
    const Case cases[] = {
        {"f 1//1 2//1 3//1\nf 1//1 2//1 3//1 4//1\n", 3, 4},
        {"f 1//1 2//1 5//1\n", 0, 0},                   // vertex 5 of 4
        {"f 1//1 2//2 3//1\n", 0, 0},                   // normal 2 of 1
        {"f 0//1 2//1 3//1\n", 0, 0},                   // 0 becomes -1
        {"f -1//1 2//1 3//1 4//1\n", 0, 0},             // relative index
        {"f 1//1 2//1 3//1 4//-3\n", 0, 0},             // negative normal
        {"f 1//1 2//1\nf 1//1\nf\n", 0, 0},             // too few corners
        {"f 1 2 3\n", 0, 0},                            // no normals: pairs (1, 2), (3, 0)
        {"f 99999999999//1 2//1 3//1\n", 0, 0},         // past 32 bits
        {"f -99999999999//1 2//1 3//1\n", 0, 0},        // before them
        {"f 1//1 2//1 3//1 4//1 9//9\n", 0, 4},         // the fifth corner is never drawn
        {"f 1//1 2//1 9//1\nf 2//1 3//1 4//1\n", 3, 0}, // only the bad face goes
    };
    for (const Case& c : cases) {
        const ObjModel model = loadText(lists + c.faces);
        EXPECT_EQ(drawnCorners(model, model.triangles, 3).size(), c.triangleCorners) << c.faces;
        EXPECT_EQ(drawnCorners(model, model.quads, 4).size(), c.quadCorners) << c.faces;
    }
}

TEST(ObjModel, EmptyMissingAndFlatModelsStayFinite)
{
    struct Case {
        std::string text;
        std::string bounds;
    };
    const Case cases[] = {
        {"", "0 0 0 0 0 0"},
        {"\n\n\n", "0 0 0 0 0 0"},
        {"vn 0 0 1\nf 1//1 2//1 3//1\n", "0 0 0 0 0 0"},
        // No horizontal extent: scale 1, so only the shift applies.
        {"v 3 4 1\nv 3 4 5\n", "0 0 0 0 0 4"},
        {"v 2 2 2\n", "0 0 0 0 0 0"},
        // No extent along x alone: y gives the scale.
        {"v 1 0 0\nv 1 4 2\n", "0 0 -0.5 0.5 0 0.5"},
    };
    for (const Case& c : cases) {
        const ObjModel model = loadText(c.text);
        EXPECT_EQ(boundsLine(model), c.bounds) << c.text;
        EXPECT_TRUE(allFinite(model)) << c.text;
    }
    // A file that cannot be opened gives an empty model, whose bounds are zero even without
    // normalizeObj.
    const ObjModel missing = parseObjFile("data/there-is-no-such-model.obj");
    EXPECT_TRUE(missing.vertices.empty());
    EXPECT_EQ(boundsLine(missing), "0 0 0 0 0 0");
}

TEST(ObjModel, CrLfLineEndsReadAsTheirLfTwin)
{
    // The added lines are where a stray carriage return would matter: after the last space it
    // would form a token of its own and give the triangle an extra number, and the bare v and vn
    // would no longer end at the keyword.
    std::string lf = boxObj(0, 0, 0, 2, 1, 3) + "v\nvn\nf 1//1 2//1 3//1 \n";
    std::string crlf;
    for (const char ch : lf) {
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    const ObjModel a = loadText(lf), b = loadText(crlf);
    EXPECT_EQ(boundsLine(b), boundsLine(a));
    EXPECT_EQ(b.vertices.size(), 9u);
    EXPECT_EQ(b.normals.size(), 7u);
    EXPECT_EQ(b.triangles.size(), a.triangles.size());
    EXPECT_EQ(b.quads.size(), a.quads.size());
    EXPECT_EQ(drawnCorners(b, b.triangles, 3).size(), 3u);
}

TEST(ObjModel, GarbageAndHugeNumbersLoadFinite)
{
    std::string garbage;
    for (int i = 0; i < 4096; ++i) {
        // 131 is odd, so each run of 256 steps yields each byte value once, line feeds and zero
        // bytes included.
        garbage += static_cast<char>((i * 131 + 7) % 256);
    }
    // Several texts strain a limit: 1e39 does not fit a float, 3e38 to -3e38 spans more than a
    // float can hold, and the reciprocal of a width of 1e-44 overflows. The last text needs an
    // explicit length, because a plain literal would end at its zero byte.
    const std::string cases[] = {
        garbage,
        "v " + garbage + "\nf " + garbage + "\n",
        "v 1e39 2 3\nv -1e300 1 0\nv 0 0 0\n",
        "v inf nan -inf\nv 1 1 1\nvn nan inf 0\n",
        "v 3e38 3e38 3e38\nv -3e38 -3e38 -3e38\n",
        "v 1e29 0 0\nv -1e29 1e-30 1e29\n",
        "v 1e-44 1e-44 0\nv 0 0 1e29\n",
        std::string("v 1 2 3\0\nv 4 5 6\n", 18),
    };
    for (const std::string& text : cases) {
        const ObjModel model = loadText(text);
        EXPECT_TRUE(allFinite(model));
        for (const float bound : {model.minX, model.maxX, model.minY, model.maxY, model.minZ, model.maxZ}) {
            EXPECT_TRUE(std::isfinite(bound));
        }
        // The result is not used: the calls must merely get through whatever indices the garbage
        // produced.
        drawnCorners(model, model.quads, 4);
        drawnCorners(model, model.triangles, 3);
    }
}
