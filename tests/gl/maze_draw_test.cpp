// Generating a maze in a real context and drawing it through the phong
// program: textures, lists, the program calls and the state left behind.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/game.h"
#include "game/globals.h"
#include "math/random.h"
#include "maze/generation.h"
#include "maze/geometry.h"
#include "maze/maze_grid.h"
#include "maze_view.h"
#include "render/maze_draw.h"
#include "render/maze_lists.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/shader_loader.h"
#include "render/texture_registry.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

namespace {

namespace fs = std::filesystem;

// The game's phong program, or a minimal pair that samples the same uniform
// while the data files are not there.
GLuint phongProgram()
{
    // The paths are relative, so the working directory decides which pair is built. One missing
    // file is enough to fall back on the small program, since a program needs both stages.
    if (fs::exists("data/phong_ps.txt") && fs::exists("data/phong_vs.txt")) {
        return createProgram("data/phong_ps.txt", "data/phong_vs.txt");
    }
    // The process id in the name keeps test programs running side by side from writing over, or
    // removing, each other's files.
    const fs::path dir = fs::temp_directory_path() / ("mirevault-maze-draw-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before createProgram opens it.
    std::ofstream(dir / "ps.txt")
        << "#version 120\n"
           "uniform sampler2D shadTexture;\n"
           "void main() { gl_FragColor = texture2D(shadTexture, gl_TexCoord[0].st); }\n";
    std::ofstream(dir / "vs.txt") << "#version 120\n"
                                     "void main() {\n"
                                     "    gl_TexCoord[0] = gl_MultiTexCoord0;\n"
                                     "    gl_Position = ftransform();\n"
                                     "}\n";
    // The fragment source goes first and the vertex source second, as with the data files above.
    // Only the program name is needed afterwards, so the directory can go.
    const GLuint program = createProgram((dir / "ps.txt").c_str(), (dir / "vs.txt").c_str());
    fs::remove_all(dir);
    return program;
}

GLint integer(GLenum what)
{
    // Room for one value only: a query that returns several, such as GL_VIEWPORT with its four,
    // would write past it.
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

// glUseProgram and glUniform1i calls recorded while drawMaze runs, with the
// texture bound on unit 0 at each glUseProgram.
struct UseCall {
    GLuint program;
    // Holds -1 when a unit other than 0 was active at the call.
    GLint texture;
};
std::vector<UseCall> g_useCalls;
std::vector<std::pair<GLint, GLint>> g_uniformCalls;
// The entry points the recorders forward to. They are null until recordingCalls first fills them,
// so a recorder must not be installed by any other way.
PFNGLUSEPROGRAMPROC g_realUseProgram = nullptr;
PFNGLUNIFORM1IPROC g_realUniform1i = nullptr;

void GLAPIENTRY countingUseProgram(GLuint program)
{
    GLint active = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // This query answers for the active unit, so its result counts as unit 0's only when that unit
    // is active. Both queries come before the forwarded call, to record the state the caller had
    // set up.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    g_useCalls.push_back({program, active == GL_TEXTURE0 ? bound : -1});
    g_realUseProgram(program);
}

void GLAPIENTRY countingUniform1i(GLint location, GLint value)
{
    g_uniformCalls.push_back({location, value});
    // The call is passed on so that the program's uniform really changes; a test reads it back
    // from GL.
    g_realUniform1i(location, value);
}

// Runs draw with the two entry points replaced by recorders.
void recordingCalls(const std::function<void()>& draw)
{
    g_useCalls.clear();
    g_uniformCalls.clear();
    g_realUseProgram = __glewUseProgram;
    g_realUniform1i = __glewUniform1i;
    // GLEW's glUseProgram and glUniform1i are macros for these pointers, so replacing them
    // redirects callers that go through GLEW, drawMaze among them, without changing their code.
    __glewUseProgram = countingUseProgram;
    __glewUniform1i = countingUniform1i;
    draw();
    __glewUseProgram = g_realUseProgram;
    __glewUniform1i = g_realUniform1i;
}

int g_draws = 0;
int countingSource(int, int)
{
    // The value depends only on how many draws came before it, not on the arguments: the first is
    // 4099 and the second 8198, each reduced modulo RANDOM_MAX_VALUE + 1. Resetting g_draws
    // therefore repeats the same maze.
    return (++g_draws * 4099) % (RANDOM_MAX_VALUE + 1);
}

class MazeDraw : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        initTextures();
        drainGlErrors();
        // The grid must exist before the block below, which carves it and then compiles lists from
        // the carved walls.
        g_game.maze = std::make_unique<MazeGrid>(7, 7);
        // The game's pictures, once for the process; the maze's lists.
        captureOutput([] {
            loadGameResources(g_render.resources);
            generateMaze(*g_game.maze, g_game.random);
            buildMazeLists(g_render.mazeLists, *g_game.maze);
        });
        g_render.phongProgram = phongProgram();
        drainGlErrors();
    }
    void TearDown() override
    {
        releaseMazeLists(g_render.mazeLists);
        g_game.maze.reset();
        if (g_render.phongProgram != 0) {
            glDeleteProgram(g_render.phongProgram);
        }
        g_render.phongProgram = 0;
        // g_game outlives the test, so a source installed by one test would otherwise steer the
        // mazes of the next.
        setRandomSource(g_game.random, nullptr);
        seedRandom(g_game.random, 0);
    }
};

} // namespace

TEST_F(MazeDraw, GenerationFillsTheGridAndTheRendererCompilesThreeLists)
{
    const std::int32_t before = g_render.textures->lastId;
    // SetUp has already generated one maze. The count starts again here, so that the number and
    // the values of the draws belong to the second maze alone.
    g_draws = 0;
    setRandomSource(g_game.random, countingSource);
    g_game.maze = std::make_unique<MazeGrid>(7, 7);
    const CapturedOutput out = captureOutput([] {
        generateMaze(*g_game.maze, g_game.random);
        buildMazeLists(g_render.mazeLists, *g_game.maze);
    });
    EXPECT_TRUE(drainGlErrors().empty());
    const MazeGrid& m = *g_game.maze;
    // Pins how many random numbers generation takes for a 7 by 7 grid with this source. A change
    // to the carving that draws more or fewer shows here, even if the maze still looks right.
    EXPECT_EQ(g_draws, 26);
    EXPECT_EQ(m.cells.size(), 49u);
    EXPECT_EQ(m.discovered.size(), 49u);
    // A hundred entries for each of the 49 cells.
    EXPECT_EQ(m.walkable.size(), 4900u);
    EXPECT_EQ(m.cells[0], 0);
    // Cells are indexed as row * width + column, so this is row 3, column 0, on the border. Its
    // one wall is on the side of column 1, facing the interior.
    EXPECT_EQ(m.cells[3 * 7], WALL_POS_X);

    // The pictures are the game's, loaded once (game_resources_test): a new
    // maze reads none.
    EXPECT_EQ(g_render.textures->lastId, before);
    EXPECT_EQ(out.out, "");

    const MazeDisplayLists& lists = g_render.mazeLists;
    for (GLuint list : {lists.wallList, lists.floorList, lists.pillarList}) {
        EXPECT_TRUE(glIsList(list));
    }
    EXPECT_LT(lists.wallList, lists.pillarList);
    // The map and path lists are not made with the maze's surfaces; 0, which is never a valid list
    // name, marks them as absent.
    EXPECT_EQ(lists.mapList, 0u);
    EXPECT_EQ(lists.pathList, 0u);
}

TEST_F(MazeDraw, ReleasingDeletesEveryListOfTheMaze)
{
    MazeDisplayLists& m = g_render.mazeLists;
    // Building the maze leaves these two names at 0, so empty lists are made by hand to give the
    // release all five to delete.
    m.mapList = glGenLists(1);
    glNewList(m.mapList, GL_COMPILE);
    glEndList();
    m.pathList = glGenLists(1);
    glNewList(m.pathList, GL_COMPILE);
    glEndList();
    // The names are copied first because the release sets the fields to 0, and glIsList could then
    // no longer be asked about the old lists.
    const std::vector<GLuint> names = {m.wallList, m.floorList, m.pillarList, m.mapList, m.pathList};
    releaseMazeLists(m);
    for (GLuint name : names) {
        EXPECT_FALSE(glIsList(name)) << name;
    }
    for (unsigned int name : {m.wallList, m.floorList, m.pillarList, m.mapList, m.pathList}) {
        EXPECT_EQ(name, 0u);
    }
    releaseMazeLists(m); // nothing left: no call on name 0
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(MazeDraw, DrawingLeavesWhatThePillarsLeaveTheirTextureCoordinateAndNoProgram)
{
    ASSERT_NE(g_render.phongProgram, 0u);
    ASSERT_TRUE(g_render.textures->textures.count(g_render.resources.brickTexture));
    // Each state is set to the opposite of what is expected afterwards, for instance green where
    // white must be left and unit 1 where unit 0 must be active. A check can then pass only if
    // drawMaze set the state itself.
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glColor3f(0, 1, 0);
    glTexCoord2f(0.25f, 0.75f);
    glNormal3f(0, 0, 1);
    glActiveTexture(GL_TEXTURE1);
    drawMaze(g_game, g_render);
    EXPECT_TRUE(drainGlErrors().empty());
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    // The brick, though the floor is drawn after the pillars.
    EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)),
              g_render.textures->textures.at(g_render.resources.brickTexture));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[1], 1.0f);
    EXPECT_EQ(colour[2], 1.0f);
    // The texture coordinate and the normal of the pillars' very last corner,
    // (0, 1.5) on a face looking along +x, not the ceiling's.
    const Quad last = pillarQuads(*g_game.maze).back();
    GLfloat coordinate[4], normal[3];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinate);
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    // Compared both with the quads computed from the grid and with plain numbers, so a change made
    // to the geometry and its list together is still noticed.
    EXPECT_EQ(coordinate[0], last.v[3].s);
    EXPECT_EQ(coordinate[1], last.v[3].t);
    EXPECT_EQ(coordinate[0], 0.0f);
    EXPECT_EQ(coordinate[1], 1.5f);
    // A texture coordinate given with two components sets the third to 0 and the fourth to 1.
    EXPECT_EQ(coordinate[2], 0.0f);
    EXPECT_EQ(coordinate[3], 1.0f);
    EXPECT_EQ(normal[0], last.normal.x);
    EXPECT_EQ(normal[1], last.normal.y);
    EXPECT_EQ(normal[2], last.normal.z);
}

TEST_F(MazeDraw, EachListIsDrawnWithTheProgramCurrentAndItsOwnTexture)
{
    ASSERT_NE(g_render.phongProgram, 0u);
    const GLint location = glGetUniformLocation(g_render.phongProgram, "shadTexture");
    ASSERT_GE(location, 0);
    glUseProgram(g_render.phongProgram);
    // A sampler starts at 0, the value expected at the end, so a different one is stored first to
    // show that drawMaze writes it. glUniform1i acts on the current program, hence the
    // glUseProgram before it.
    glUniform1i(location, 3);
    glUseProgram(0);

    recordingCalls([] { drawMaze(g_game, g_render); });
    EXPECT_TRUE(drainGlErrors().empty());
    // Per surface: the sampler binding makes the program current and releases
    // it, then drawMaze makes it current for the list and releases it again.
    const auto& textures = g_render.textures->textures;
    // Walls, pillars, then floor and ceiling: each surface hides the later ones.
    const std::int32_t order[] = {g_render.resources.wallTexture, g_render.resources.brickTexture,
                                  g_render.resources.floorTexture};
    // Three surfaces of four calls each; the loop indexes by that, so surface 1, the pillars, is
    // calls 4 to 7.
    ASSERT_EQ(g_useCalls.size(), 12u);
    int madeCurrent = 0;
    for (int s = 0; s < 3; ++s) {
        const UseCall* c = &g_useCalls[4 * s];
        EXPECT_EQ(c[0].program, g_render.phongProgram);
        EXPECT_EQ(c[1].program, 0u);
        EXPECT_EQ(c[2].program, g_render.phongProgram);
        EXPECT_EQ(c[3].program, 0u);
        // The third call comes just before the list is drawn, so the surface's texture must
        // already be on unit 0 by then.
        EXPECT_EQ(static_cast<GLuint>(c[2].texture), textures.at(order[s])) << "surface " << s;
        madeCurrent += c[2].program == g_render.phongProgram;
    }
    EXPECT_EQ(madeCurrent, 3);
    ASSERT_EQ(g_uniformCalls.size(), 3u);
    for (const auto& [loc, value] : g_uniformCalls) {
        EXPECT_EQ(loc, location);
        EXPECT_EQ(value, 0);
    }
    GLint sampler = -1;
    glGetUniformiv(g_render.phongProgram, location, &sampler);
    EXPECT_EQ(sampler, 0);
}

TEST_F(MazeDraw, AllThreeListsReachTheScreenWhateverTheProgram)
{
    // An oblique view of the whole maze: feedback counts what drawMaze sends,
    // which must be what its three lists send one by one.
    glViewport(0, 0, 800, 600);
    obliqueView();
    // Feedback returns nothing for culled faces. drawMaze turns culling on, so the lists drawn one
    // by one need it too, or they would count back faces that drawMaze does not send.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    size_t separate = 0;
    for (GLuint list :
         {g_render.mazeLists.wallList, g_render.mazeLists.floorList, g_render.mazeLists.pillarList}) {
        separate += captureFeedback([&] { glCallList(list); }).size();
    }
    // The two values are copied into the list before the first pass, so overwriting phongProgram
    // inside the loop is harmless to it. The pass with 0 draws without any program.
    for (GLuint program : {g_render.phongProgram, 0u}) {
        g_render.phongProgram = program;
        const size_t together = captureFeedback([] { drawMaze(g_game, g_render); }).size();
        EXPECT_EQ(together, separate) << "program " << program;
        EXPECT_TRUE(drainGlErrors().empty());
        EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
    }
}

TEST_F(MazeDraw, WithoutGl20TheListsAreCalledAndNoProgramIsTouched)
{
    glDisable(GL_CULL_FACE);
    const GLboolean saved = __GLEW_VERSION_2_0;
    // GLEW_VERSION_2_0 reads this variable, so clearing it makes the renderer believe the context
    // is older while the context itself is unchanged. It is put back before the checks, for the
    // tests that follow.
    __GLEW_VERSION_2_0 = GL_FALSE;
    recordingCalls([] { drawMaze(g_game, g_render); });
    __GLEW_VERSION_2_0 = saved;
    EXPECT_TRUE(g_useCalls.empty());
    EXPECT_TRUE(g_uniformCalls.empty());
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)); // the lists did run
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(MazeDraw, NoMazeDrawsNothing)
{
    // The lists built by SetUp still exist, so it is the absence of the grid that has to stop the
    // drawing.
    g_game.maze.reset();
    recordingCalls([] { drawMaze(g_game, g_render); });
    EXPECT_TRUE(g_useCalls.empty());
    EXPECT_TRUE(drainGlErrors().empty());
}

// Drawing only what an eye sees sends a part of the lists' quads and leaves
// the state the whole maze's drawing leaves; an eye outside the grid sends
// them all.
TEST_F(MazeDraw, SeenFromAnEyeSendsWhatItSeesAndLeavesTheWholeMazesState)
{
    ASSERT_NE(g_render.phongProgram, 0u);
    glViewport(0, 0, 800, 600);
    obliqueView();
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    // The GL view stays the same for this count and for each eye below; the eye is only an
    // argument. A smaller count thus comes from quads left out, not from a different clipping.
    const size_t whole = captureFeedback([] { drawMaze(g_game, g_render); }).size();
    const struct {
        float x, y;
        bool all;
    } eyes[] = {{1.5f, 1.5f, false}, {3.2f, 4.7f, false}, {-2.0f, 3.0f, true}};
    for (const auto& eye : eyes) {
        // Set again for each eye, because the previous pass has already left blending off and unit
        // 0 active, which would make the checks below pass by themselves.
        glEnable(GL_BLEND);
        glActiveTexture(GL_TEXTURE1);
        const size_t seen = captureFeedback([&] { drawMazeSeenFrom(g_game, g_render, eye.x, eye.y); }).size();
        if (eye.all) {
            EXPECT_EQ(seen, whole);
        } else {
            EXPECT_GT(seen, 0u);
            EXPECT_LT(seen, whole / 2) << "most of a carved maze is out of sight";
        }
        EXPECT_TRUE(drainGlErrors().empty());
        EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
        EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)),
                  g_render.textures->textures.at(g_render.resources.brickTexture));
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        // The last corner of all the pillars is expected for every eye, whether or not that pillar
        // is in its sight.
        const Quad last = pillarQuads(*g_game.maze).back();
        GLfloat coordinate[4];
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinate);
        EXPECT_EQ(coordinate[0], last.v[3].s);
        EXPECT_EQ(coordinate[1], last.v[3].t);
    }
}
