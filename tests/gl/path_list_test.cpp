/*
 * Builds path lists with buildPathList from hand-written routes and checks their geometry, the GL
 * state they leave behind, their thickness on screen and how a new list replaces an older one.
 * Geometry is read through feedback under a projection that fits the 7 x 7 maze to the window,
 * while thickness is counted in pixels under a projection of its own. Routes are lists of cell
 * numbers, row * 7 + column, with the goal first. The name of the current list is kept in
 * MazeDisplayLists, which ties successive calls for one maze together.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <memory>
#include <vector>

#include "maze/maze_grid.h"
#include "render/maze_lists.h"
#include "render/path_list.h"
#include "support/gl_fixture.h"
#include "support/routes.h"

namespace {

// Gives each test the same view of the maze with the depth test off, so a line's visibility does
// not depend on old depth values.
class PathList : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        // The whole 7 x 7 maze on the 800 x 600 viewport, depth -1 to 1.
        glViewport(0, 0, 800, 600);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 7, 0, 7, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        drainGlErrors();
    }
};

} // namespace

TEST_F(PathList, SegmentsRunFromTheGoalBackToTheStartThroughCellCentres)
{
    struct Case {
        std::vector<int> cells; // empty: a null route
    };
    // Covers no route, a single cell, one segment, a route that turns and a longer one; the first
    // two must give a valid list without any line.
    const Case cases[] = {{{}}, {{22}}, {{22, 23}}, {{24, 23, 22, 15, 8}}, {{8, 9, 10, 17, 24, 31, 38}}};
    for (const Case& c : cases) {
        MazeGrid maze(7, 7);
        MazeDisplayLists lists;
        const std::unique_ptr<Path> route = routeOf(c.cells);
        const unsigned int name = buildPathList(lists, maze, route.get());
        EXPECT_TRUE(drainGlErrors().empty());
        ASSERT_NE(name, 0u);
        EXPECT_EQ(lists.pathList, name);
        EXPECT_TRUE(glIsList(name));

        const std::vector<FeedbackPrimitive> lines = captureFeedback([&] { glCallList(name); });
        // n cells make n - 1 segments. The empty route is handled apart, because size() is
        // unsigned and 0 - 1 would wrap round to a huge number.
        const size_t segments = c.cells.empty() ? 0 : c.cells.size() - 1;
        ASSERT_EQ(lines.size(), segments);
        for (size_t i = 0; i < segments; ++i) {
            // GL reports a line with the reset token when the stipple pattern restarts there, so
            // either token stands for an ordinary segment.
            EXPECT_TRUE(lines[i].token == GL_LINE_TOKEN || lines[i].token == GL_LINE_RESET_TOKEN);
            const int ends[2] = {c.cells[i], c.cells[i + 1]};
            for (int k = 0; k < 2; ++k) {
                // Cell 24 is column 3, row 3: its centre 3.5, 3.5 lands at window 400, 300. The
                // order of the ends is checked too, the one nearer the goal first.
                const float x = ends[k] % 7 + 0.5f, y = ends[k] / 7 + 0.5f;
                EXPECT_NEAR(lines[i].vertices[k].x, x / 7 * 800, 1e-3);
                EXPECT_NEAR(lines[i].vertices[k].y, y / 7 * 600, 1e-3);
                EXPECT_NEAR(lines[i].vertices[k].z, 0.25f, 1e-5) << "z = 0.5 maps to depth 0.25";
            }
        }
        EXPECT_TRUE(drainGlErrors().empty());
        glDeleteLists(name, 1);
    }
}

TEST_F(PathList, CallingTheListLeavesUnlitUntexturedYellowAndWidthOne)
{
    for (const bool withRoute : {false, true}) {
        MazeGrid maze(7, 7);
        MazeDisplayLists lists;
        const std::unique_ptr<Path> route = withRoute ? routeOf({24, 23, 22}) : nullptr;
        const unsigned int name = buildPathList(lists, maze, route.get());

        // Every state is first set to the opposite of what the list must leave, down to each
        // colour component, so a list that forgot one would be caught, with or without a route.
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        glColor4f(0, 0, 1, 1);
        glLineWidth(3);
        glCallList(name);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(colour[0], 1.0f);
        EXPECT_EQ(colour[1], 1.0f);
        EXPECT_EQ(colour[2], 0.0f);
        GLfloat width;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_EQ(width, 1.0f);
        EXPECT_TRUE(drainGlErrors().empty());
        // The list leaves colour material on; it is switched off again so that it does not carry
        // over into later drawing.
        glDisable(GL_COLOR_MATERIAL);
        glDeleteLists(name, 1);
    }
}

TEST_F(PathList, LineIsDrawnFivePixelsThickInYellow)
{
    // 100 pixels a unit, rows shifted half a pixel so that the line along
    // y = 3.5 runs through pixel centres.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y = 3.5 falls at (3.5 - 0.005) * 100 = 349.5, the centre of pixel row 349, so a width of 5
    // covers rows 347 to 351 evenly.
    glOrtho(0, 8, 0.005, 6.005, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    MazeGrid maze(7, 7);
    MazeDisplayLists lists;
    const std::unique_ptr<Path> route = routeOf({23, 22}); // (2, 3) back to (1, 3)
    const unsigned int name = buildPathList(lists, maze, route.get());

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(name);
    glFinish();
    std::vector<GLubyte> column(4 * 40);
    glReadBuffer(GL_BACK);
    // The line runs from x = 250 to x = 150, so column 200 crosses it at the middle, away from its
    // ends. Rows 330 to 369 leave black margins on both sides.
    glReadPixels(200, 330, 1, 40, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    int yellow = 0, other = 0;
    for (int row = 0; row < 40; ++row) {
        const GLubyte* p = &column[4 * row];
        if (p[0] == 255 && p[1] == 255 && p[2] == 0) {
            ++yellow;
        } else if (p[0] != 0 || p[1] != 0 || p[2] != 0) {
            // Counts pixels neither black nor pure yellow, such as the blended edge of a smoothed
            // line.
            ++other;
        }
    }
    EXPECT_EQ(yellow, 5);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(name, 1);
}

TEST_F(PathList, ANewLineReplacesTheMazesPreviousOne)
{
    MazeGrid maze(7, 7);
    MazeDisplayLists lists;
    const std::unique_ptr<Path> first = routeOf({24, 23});
    const std::unique_ptr<Path> second = routeOf({8, 9, 10});
    // Both calls share lists, through which the second one can find the list it has to replace.
    const unsigned int a = buildPathList(lists, maze, first.get());
    ASSERT_TRUE(glIsList(a));
    const unsigned int b = buildPathList(lists, maze, second.get());
    EXPECT_EQ(lists.pathList, b);
    EXPECT_TRUE(glIsList(b));
    // Either a was freed and handed out again, or it is gone.
    EXPECT_TRUE(b == a || !glIsList(a));
    // Three cells give two segments, so b holds the second route and not the first one's single
    // line.
    EXPECT_EQ(captureFeedback([&] { glCallList(b); }).size(), 2u);

    // Another maze's line is its own.
    MazeGrid other(7, 7);
    MazeDisplayLists otherLists;
    // Building with a separate MazeDisplayLists must leave b alive, although the route is one
    // already used for the first maze.
    const unsigned int c = buildPathList(otherLists, other, first.get());
    EXPECT_TRUE(glIsList(b));
    EXPECT_TRUE(glIsList(c));
    EXPECT_TRUE(drainGlErrors().empty());
    glDeleteLists(b, 1);
    glDeleteLists(c, 1);
}
