/*
 * Checks how a route of cell numbers becomes line vertices: two for each pair of neighbouring
 * nodes, kept in route order from goal to start, each in the middle of its cell at height 0.5. The
 * maze width is what turns a cell number into a column and a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "path/path_line.h"
#include "support/routes.h"

namespace {

void expectAt(const Vector3f& v, float x, float y, float z)
{
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

} // namespace

TEST(PathLineVertices, NullAndOneNodeRoutesGiveNoSegment)
{
    EXPECT_TRUE(pathLineVertices(nullptr, 7).empty());
    EXPECT_TRUE(pathLineVertices(routeOf({22}).get(), 7).empty());
    // Width 0 cannot split a cell number into column and row, so even a two-node route gives an
    // empty list.
    EXPECT_TRUE(pathLineVertices(routeOf({22, 23}).get(), 0).empty());
}

TEST(PathLineVertices, EachPairOfNodesIsOneSegmentThroughTheCellCentres)
{
    const std::vector<int> cells = {24, 23, 22, 15, 8};
    const std::vector<Vector3f> vertices = pathLineVertices(routeOf(cells).get(), 7);
    ASSERT_EQ(vertices.size(), 2 * (cells.size() - 1));
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        const int from = cells[i], to = cells[i + 1];
        expectAt(vertices[2 * i], from % 7 + 0.5f, from / 7 + 0.5f, 0.5f);
        expectAt(vertices[2 * i + 1], to % 7 + 0.5f, to / 7 + 0.5f, 0.5f);
    }
    expectAt(vertices.front(), 3.5f, 3.5f, 0.5f); // the goal, cell 24
    expectAt(vertices.back(), 1.5f, 1.5f, 0.5f);  // the start, cell 8
}

TEST(PathLineVertices, CellTwentyTwoOfWidthSevenIsColumnOneRowThree)
{
    // 22 % 7 = 1 and 22 / 7 = 3, each plus half a cell; with width 9 they become 4 and 2.
    const std::vector<Vector3f> vertices = pathLineVertices(routeOf({23, 22}).get(), 7);
    ASSERT_EQ(vertices.size(), 2u);
    expectAt(vertices[1], 1.5f, 3.5f, 0.5f);
    // The same cell in a wider maze lies elsewhere.
    expectAt(pathLineVertices(routeOf({23, 22}).get(), 9)[1], 4.5f, 2.5f, 0.5f);
}
