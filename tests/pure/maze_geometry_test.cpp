/*
 * Checks the quads and map segments built from a maze grid against counts and coordinates worked
 * out by hand. A grid is either carved from a seed or only given its border, then handed to the
 * function under test, and the returned vector is compared. Many checks pick an element by index,
 * so they hold only while cells are visited row by row and a cell's bits in the order 1, 2, 4, 8.
 * The sizes are asserted first in most of the tests that index, so that a short result stops the
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "math/random.h"
#include "maze/carving.h"
#include "maze/geometry.h"
#include "maze/map_segments.h"
#include "support/mazes.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {

// Looks at the low four bits only, one for each side of a cell, so the result is the number of
// wall quads the cell should give: 5 (bits 1 and 4) gives 2.
int bitCount(std::uint8_t v)
{
    return (v & 1) + ((v >> 1) & 1) + ((v >> 2) & 1) + ((v >> 3) & 1);
}

// The quad's corners, wound as listed, seen from the side its normal points
// to, turn counter-clockwise: the cross product of two edges points along
// the normal.
float windingAlongNormal(const Quad& q)
{
    // Three corners are enough for the sign; the fourth takes no part.
    const Vector3f a(q.v[0].x, q.v[0].y, q.v[0].z), b(q.v[1].x, q.v[1].y, q.v[1].z),
        c(q.v[2].x, q.v[2].y, q.v[2].z);
    const Vector3f e1 = b - a, e2 = c - b;
    // For a floor quad (0, 0), (1, 0), (1, 1) the edges are +x and +y, so n is (0, 0, 1) and the
    // dot product with an upward normal is 1. A quad with no area gives 0, which the callers'
    // strict comparison also rejects.
    const Vector3f n(e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x);
    return dot(n, q.normal);
}

} // namespace

// The ring's 20 are five cells on each of four sides, the corners having none. The 52 fit a maze
// without loops: 25 closed cells have 100 sides, and 24 openings joining them take one side from
// each of two cells, 100 - 48.
TEST(MazeGeometry, Any7x7MazeHas72WallQuads20OfThemFromTheRing)
{
    for (unsigned seed = 0; seed < 20; ++seed) {
        const MazeGrid m = carvedMaze(7, 7, seed);
        const std::vector<Quad> quads = wallQuads(m);
        EXPECT_EQ(quads.size(), 72u) << seed;
        int ring = 0, interior = 0;
        for (std::uint32_t r = 0; r < 7; ++r) {
            for (std::uint32_t c = 0; c < 7; ++c) {
                // Cells are stored row by row, and the outermost row or column on each side is the
                // ring.
                const bool inner = c >= 1 && c <= 5 && r >= 1 && r <= 5;
                (inner ? interior : ring) += bitCount(m.cells[r * 7 + c]);
            }
        }
        EXPECT_EQ(ring, 20);
        EXPECT_EQ(interior, 52);
        for (const Quad& q : quads) {
            EXPECT_GT(windingAlongNormal(q), 0.0f);
        }
    }
    seedRandom(g_random, 0);
}

TEST(MazeGeometry, WallFacesFollowTheirBitTable)
{
    // A 3 x 3 grid whose middle cell (1, 1) is closed gives its four faces in
    // the order 1, 2, 4, 8 after the ring cells before it.
    MazeGrid m(3, 3);
    initBorder(m);
    // Ring (1, 0) holds bit 1, (0, 1) bit 4; they come first, then (1, 1).
    const std::vector<Quad> quads = wallQuads(m);
    // Four ring cells with one face each, plus the four of the middle cell; the pointer below
    // reaches up to quads[5].
    ASSERT_EQ(quads.size(), 8u);
    const Quad* middle = &quads[2];
    // One entry for each bit: 1 is the high y side, 2 the low y, 4 the high x, 8 the low x. Faces
    // stand 0.05 inside the cell, so cell (1, 1) spans 1.05 to 1.95, and normals point to its
    // middle. s runs 0 to 1 along the face, while t equals the height z.
    const struct {
        float nx, ny;
        float v[4][5]; // s, t, x, y, z
    } expected[] = {
        {0,
         -1,
         {{0, 0, 1.05f, 1.95f, 0},
          {1, 0, 1.95f, 1.95f, 0},
          {1, 1.5f, 1.95f, 1.95f, 1.5f},
          {0, 1.5f, 1.05f, 1.95f, 1.5f}}},
        {0,
         1,
         {{0, 0, 1.95f, 1.05f, 0},
          {1, 0, 1.05f, 1.05f, 0},
          {1, 1.5f, 1.05f, 1.05f, 1.5f},
          {0, 1.5f, 1.95f, 1.05f, 1.5f}}},
        {-1,
         0,
         {{0, 0, 1.95f, 1.95f, 0},
          {1, 0, 1.95f, 1.05f, 0},
          {1, 1.5f, 1.95f, 1.05f, 1.5f},
          {0, 1.5f, 1.95f, 1.95f, 1.5f}}},
        {1,
         0,
         {{0, 0, 1.05f, 1.05f, 0},
          {1, 0, 1.05f, 1.95f, 0},
          {1, 1.5f, 1.05f, 1.95f, 1.5f},
          {0, 1.5f, 1.05f, 1.05f, 1.5f}}},
    };
    for (int f = 0; f < 4; ++f) {
        const Quad& q = middle[f];
        EXPECT_EQ(q.normal.x, expected[f].nx) << f;
        EXPECT_EQ(q.normal.y, expected[f].ny) << f;
        EXPECT_EQ(q.normal.z, 0.0f);
        for (int k = 0; k < 4; ++k) {
            const float got[5] = {q.v[k].s, q.v[k].t, q.v[k].x, q.v[k].y, q.v[k].z};
            for (int i = 0; i < 5; ++i) {
                EXPECT_NEAR(got[i], expected[f].v[k][i], 1e-6f) << "face " << f << " corner " << k;
            }
        }
    }
    // The ring faces look into the maze: (1, 0) towards row 1, (0, 1) towards column 1.
    EXPECT_EQ(quads[0].normal.y, -1.0f);
    // The same inset in a ring cell: row 0 ends at y = 1, less 0.05.
    EXPECT_NEAR(quads[0].v[0].y, 0.95f, 1e-6f);
    EXPECT_EQ(quads[1].normal.x, -1.0f);
    EXPECT_NEAR(quads[1].v[0].x, 0.95f, 1e-6f);
}

TEST(MazeGeometry, Bit1FaceOfCell2_3AndEmptyCorners)
{
    MazeGrid m(7, 7);
    initBorder(m); // (2, 3) closed; every corner cell 0
    const std::vector<Quad> quads = wallQuads(m);
    // Faces before (2, 3): rows 0..2 and cells (0, 3), (1, 3) of row 3.
    int before = 0;
    // Counting the bits of the 23 cells ahead gives the index of this cell's first face. With all
    // interior cells closed that is 5 for row 0, 22 each for rows 1 and 2, and 1 + 4 from row 3,
    // so 54.
    for (int i = 0; i < 3 * 7 + 2; ++i) {
        before += bitCount(m.cells[i]);
    }
    const Quad& q = quads[before];
    EXPECT_EQ(q.normal.x, 0.0f);
    EXPECT_EQ(q.normal.y, -1.0f);
    EXPECT_EQ(q.normal.z, 0.0f);
    // Starting values lie outside a 7 x 7 grid, so the first corner replaces them.
    float minX = 99, maxX = -99, minZ = 99, maxZ = -99;
    for (const QuadVertex& v : q.v) {
        // Row 3 ends at y = 4, and the face stands 0.05 before it; all four corners share that
        // plane.
        EXPECT_NEAR(v.y, 3.95f, 1e-6f);
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
    }
    EXPECT_NEAR(minX, 2.05f, 1e-6f);
    EXPECT_NEAR(maxX, 2.95f, 1e-6f);
    EXPECT_EQ(minZ, 0.0f);
    EXPECT_EQ(maxZ, 1.5f);

    // A corner cell alone gives nothing.
    MazeGrid corner(7, 7);
    initBorder(corner);
    // Clearing the whole grid, ring included, shows that a cell of value 0 adds no quad wherever
    // it lies.
    std::fill(corner.cells.begin(), corner.cells.end(), 0);
    EXPECT_TRUE(wallQuads(corner).empty());
}

// 64 is 8 x 8, one more than the grid's 7 along each axis, which is why the extents checked below
// run from 0 to 8.
TEST(MazeGeometry, FloorAndCeilingCoverOneCellMoreThanTheGrid)
{
    const MazeGrid m = carvedMaze(7, 7, 5);
    const std::vector<Quad> floor = floorQuads(m), ceiling = ceilingQuads(m);
    ASSERT_EQ(floor.size(), 64u);
    ASSERT_EQ(ceiling.size(), 64u);
    float minX = 99, maxX = -99, minY = 99, maxY = -99;
    for (const Quad& q : floor) {
        EXPECT_EQ(q.normal.z, 1.0f);
        EXPECT_GT(windingAlongNormal(q), 0.0f);
        for (const QuadVertex& v : q.v) {
            EXPECT_EQ(v.z, 0.0f);
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(maxX, 8.0f);
    EXPECT_EQ(minY, 0.0f);
    EXPECT_EQ(maxY, 8.0f);
    for (const Quad& q : ceiling) {
        EXPECT_EQ(q.normal.z, -1.0f);
        EXPECT_GT(windingAlongNormal(q), 0.0f);
        for (const QuadVertex& v : q.v) {
            EXPECT_EQ(v.z, 1.5f);
        }
    }
    // Whole texture on each: the last floor quad is (7, 7) to (8, 8).
    const Quad& last = floor.back();
    // Columns are s, t, x, y. The corners go along x first and then y, which is counter-clockwise
    // seen from above.
    const float table[4][4] = {{0, 0, 7, 7}, {1, 0, 8, 7}, {1, 1, 8, 8}, {0, 1, 7, 8}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(last.v[k].s, table[k][0]);
        EXPECT_EQ(last.v[k].t, table[k][1]);
        EXPECT_EQ(last.v[k].x, table[k][2]);
        EXPECT_EQ(last.v[k].y, table[k][3]);
    }
    // Here y comes before x: edges +y then +x have the cross product (0, 0, -1), so the quad faces
    // down into the maze.
    const float ceilingTable[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {1, 0, 1, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ceiling[0].v[k].s, ceilingTable[k][0]);
        EXPECT_EQ(ceiling[0].v[k].t, ceilingTable[k][1]);
        EXPECT_EQ(ceiling[0].v[k].x, ceilingTable[k][2]);
        EXPECT_EQ(ceiling[0].v[k].y, ceilingTable[k][3]);
    }
}

// A 7 x 7 grid has 8 x 8 cell corners, and four faces at each make 256.
TEST(MazeGeometry, PillarsStandAtEveryCornerFacingOut)
{
    const MazeGrid m = carvedMaze(7, 7, 9);
    const std::vector<Quad> quads = pillarQuads(m);
    ASSERT_EQ(quads.size(), 256u);
    for (const Quad& q : quads) {
        EXPECT_GT(windingAlongNormal(q), 0.0f);
        EXPECT_EQ(q.v[2].t, 1.5f);
        EXPECT_EQ(q.v[2].z, 1.5f);
    }
    // The first pillar, at corner (0, 0): -0.08 to 0.08 in x and y, faces in
    // the order -y, +y, -x, +x.
    const float normals[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(quads[f].normal.x, normals[f][0]);
        EXPECT_EQ(quads[f].normal.y, normals[f][1]);
        for (const QuadVertex& v : quads[f].v) {
            // Each face lies on the outline of a square of half width 0.08, so both coordinates of
            // its corners have that size. This is 0.03 more than the walls' inset, so pillars
            // overlap the wall ends.
            EXPECT_NEAR(std::abs(v.x), 0.08f, 1e-6f);
            EXPECT_NEAR(std::abs(v.y), 0.08f, 1e-6f);
        }
    }
    EXPECT_NEAR(quads[0].v[0].x, -0.08f, 1e-6f);
    EXPECT_NEAR(quads[0].v[0].y, -0.08f, 1e-6f);
    // The last pillar stands at corner (7, 7).
    EXPECT_NEAR(quads.back().v[0].x, 7.08f, 1e-6f);
    EXPECT_NEAR(quads.back().v[0].y, 6.92f, 1e-6f);
}

TEST(MazeGeometry, TheLastPillarFaceAloneIsTheOneThePillarsEndWith)
{
    // The 3 x 9 grid would show width and height being swapped, which a square one cannot; 1 x 1
    // is the smallest tried.
    for (const auto& [width, height] : {std::pair{7u, 7u}, std::pair{3u, 9u}, std::pair{1u, 1u}}) {
        const MazeGrid m(width, height);
        const Quad expected = pillarQuads(m).back();
        const Quad last = lastPillarQuad(m);
        EXPECT_EQ(last.normal.x, expected.normal.x);
        EXPECT_EQ(last.normal.y, expected.normal.y);
        EXPECT_EQ(last.normal.z, expected.normal.z);
        for (int k = 0; k < 4; ++k) {
            // Compared exactly, without a tolerance: both functions must arrive at the same
            // floats.
            EXPECT_EQ(last.v[k].s, expected.v[k].s) << width << " x " << height << ", corner " << k;
            EXPECT_EQ(last.v[k].t, expected.v[k].t);
            EXPECT_EQ(last.v[k].x, expected.v[k].x);
            EXPECT_EQ(last.v[k].y, expected.v[k].y);
            EXPECT_EQ(last.v[k].z, expected.v[k].z);
        }
    }
}

// No cell has been marked discovered here, so the 20 segments come from the ring alone, five on
// each side.
TEST(MazeMapSegments, BeforeMovingOnlyTheOutlineShows)
{
    const MazeGrid m = carvedMaze(7, 7, 2);
    const std::vector<MapSegment> segments = mapSegments(m);
    ASSERT_EQ(segments.size(), 20u);
    for (const MapSegment& s : segments) {
        // Every segment lies on the square from 1 to 6 and is one unit long.
        const bool vertical = s.x0 == s.x1;
        const float fixed = vertical ? s.x0 : s.y0;
        EXPECT_TRUE(fixed == 1.0f || fixed == 6.0f);
        const float a = vertical ? s.y0 : s.x0, b = vertical ? s.y1 : s.x1;
        // The sign matters as well as the length: a segment runs from its lower coordinate to its
        // higher one.
        EXPECT_EQ(b - a, 1.0f);
        EXPECT_GE(a, 1.0f);
        EXPECT_LE(b, 6.0f);
    }
    // Ring cell (0, 3): rows 0..2 give 5 + 2 + 2 segments before it.
    const MapSegment& s = segments[9];
    EXPECT_EQ(s.x0, 1.0f);
    EXPECT_EQ(s.y0, 3.0f);
    EXPECT_EQ(s.x1, 1.0f);
    EXPECT_EQ(s.y1, 4.0f);
}

TEST(MazeMapSegments, DiscoveredCellsAddTheirWallsOnceEach)
{
    MazeGrid m(7, 7);
    initBorder(m);
    // A discovered closed cell adds its four sides; a discovered corner nothing.
    m.discovered[3 * 7 + 2] = 1;
    std::vector<MapSegment> segments = mapSegments(m);
    ASSERT_EQ(segments.size(), 24u);
    // Same bit order as the wall faces: high y, low y, high x, low x. Unlike those, the segments
    // lie on the grid lines themselves, with no inset.
    const float sides[4][4] = {{2, 4, 3, 4}, {2, 3, 3, 3}, {3, 3, 3, 4}, {2, 3, 2, 4}};
    const MapSegment* cell = &segments[10]; // after row 0..2 (9) and ring cell (0, 3)
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cell[k].x0, sides[k][0]);
        EXPECT_EQ(cell[k].y0, sides[k][1]);
        EXPECT_EQ(cell[k].x1, sides[k][2]);
        EXPECT_EQ(cell[k].y1, sides[k][3]);
    }
    // The cell stays marked as discovered, but with no wall bits left it adds nothing to the
    // outline.
    m.cells[3 * 7 + 2] = 0;
    EXPECT_EQ(mapSegments(m).size(), 20u);
}
