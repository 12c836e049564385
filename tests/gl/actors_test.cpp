#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glut.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/pointer_look.h"
#include "game/step_game.h"
#include "maze/maze_grid.h"
#include "render/camera.h"
#include "render/monster_model.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/texture_registry.h"
#include "shell/window.h"
#include "support/capture.h"
#include "support/gl_fixture.h"

// Xlib last: its macros (None, Bool, ...) would clash with the headers above.
#include <GL/glx.h>
#include <dlfcn.h>

namespace {

class Actors : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ensureGlContext();
        initTextures();
        drainGlErrors();
    }
    void TearDown() override
    {
        g_game.player.reset();
        g_game.monster.reset();
        g_game.menu.reset();
        g_game.maze.reset();
    }
};

// Where the pointer is, in pixels from the test window's top left corner. The
// test programs do not link Xlib themselves; freeglut has loaded it.
bool pointerInWindow(int& x, int& y)
{
    using QueryPointer = int (*)(Display*, Window, Window*, Window*, int*, int*, int*, int*, unsigned*);
    const auto query = reinterpret_cast<QueryPointer>(dlsym(RTLD_DEFAULT, "XQueryPointer"));
    Display* display = glXGetCurrentDisplay();
    if (query == nullptr || display == nullptr) {
        return false;
    }
    Window root, child;
    int rootX, rootY;
    unsigned mask;
    return query(display, glXGetCurrentDrawable(), &root, &child, &rootX, &rootY, &x, &y, &mask) != 0;
}

void expectPointerAt(int x, int y)
{
    int px = -1, py = -1;
    ASSERT_TRUE(pointerInWindow(px, py));
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
}

// The game step after a motion: the one that turns the player by it.
void turnByTheNextStep()
{
    Commands commands;
    commands.look = takeLookTurns();
    stepGame(g_game, commands, 0);
}

void startPlay()
{
    g_game.menu = std::make_unique<MenuState>();
    g_game.menu->shown = false;
    g_game.player = std::make_unique<Player>();
}

// M v for the column-major matrix m and the point (x, y, z, 1).
void transform(const GLfloat m[16], float x, float y, float z, float out[3])
{
    for (int row = 0; row < 3; ++row) {
        out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
    }
}

} // namespace

TEST_F(Actors, ConstructingThePlayerStandsItInItsMazeAndLoadsNothing)
{
    g_game.maze = std::make_unique<MazeGrid>(7, 7);
    const std::int32_t before = g_render.textures->lastId;
    const Player player(1.0f, 1.0f, g_game.maze.get());
    EXPECT_EQ(player.maze, g_game.maze.get());
    EXPECT_EQ(player.position.x, 1.0f);
    EXPECT_EQ(player.position.y, 1.0f);
    EXPECT_EQ(player.position.z, 0.0f);
    EXPECT_EQ(player.direction.x, 1.0f);
    EXPECT_EQ(player.direction.y, 0.0f);
    EXPECT_EQ(player.direction.z, 0.0f);
    EXPECT_EQ(player.lives, 5);
    EXPECT_FALSE(player.hit);
    // The heart and the blood are the game's, loaded once
    // (game_resources_test).
    EXPECT_EQ(g_render.textures->lastId, before);
    EXPECT_TRUE(drainGlErrors().empty());
}

TEST_F(Actors, ApplyCameraLooksFromTheEyeAlongTheDirection)
{
    startPlay();
    g_game.player->position = Vector3f(1, 1, 0);
    g_game.player->direction = Vector3f(1, 0, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    applyCamera(g_game);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_TRUE(drainGlErrors().empty());

    // The eye goes to the origin, the centre one unit down -z, up to +y.
    float eye[3], centre[3], above[3];
    transform(m, 1.5f, 1.5f, 0.6f, eye);
    transform(m, 2.5f, 1.5f, 0.6f, centre);
    transform(m, 1.5f, 1.5f, 1.6f, above);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(eye[i], 0.0f, 1e-6f) << i;
        EXPECT_NEAR(centre[i], i == 2 ? -1.0f : 0.0f, 1e-6f) << i;
        EXPECT_NEAR(above[i], i == 1 ? 1.0f : 0.0f, 1e-6f) << i;
    }
    glLoadIdentity();
}

// The real GLUT warp. Only this test moves the pointer, always to the same
// place, so the two test programs sharing one X server cannot disturb it.
TEST_F(Actors, PointerMotionInPlayTurnsTheViewAndRecentresFromTheSecondEventOn)
{
    reshape(800, 600);
    startPlay();
    // Where the pointer rests as play begins is no turn: only the reference.
    passiveMotion(395, 310);
    turnByTheNextStep();
    EXPECT_EQ(g_game.player->direction.x, 1.0f);
    EXPECT_EQ(g_game.player->direction.y, 0.0f);
    expectPointerAt(400, 300);
    passiveMotion(410, 300);
    turnByTheNextStep();
    EXPECT_NEAR(g_game.player->direction.x, 0.99985f, 1e-5f);
    EXPECT_NEAR(g_game.player->direction.y, -0.017452f, 1e-6f);
    expectPointerAt(400, 300);
}

TEST_F(Actors, ConstructingTheMonsterTakesItsBoundsFromTheModelAndLoadsNothing)
{
    const std::int32_t before = g_render.textures->lastId;
    std::unique_ptr<Monster> monster;
    // A model one unit wide and deep, two high, standing on z = 0.
    const ObjBox box{-0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 2.0f};
    const CapturedOutput output =
        captureOutput([&] { monster = std::make_unique<Monster>(Vector3f(2, 3, 0), box); });
    EXPECT_EQ(monster->position.x, 2.0f);
    EXPECT_EQ(monster->position.y, 3.0f);
    EXPECT_EQ(monster->heading.x, -1.0f);
    EXPECT_EQ(monster->heading.y, 0.0f);
    EXPECT_EQ(monster->target.x, 10.0f);
    EXPECT_EQ(monster->target.y, 2.0f);
    EXPECT_EQ(monster->target.z, 0.0f);
    // Shrunk by 0.8 as drawn: a sphere half way up holding every corner.
    EXPECT_FLOAT_EQ(monster->boundsHeight, 0.8f);
    EXPECT_FLOAT_EQ(monster->boundsRadius, 0.8f * std::sqrt(0.5f * 0.5f + 0.5f * 0.5f + 1.0f));
    EXPECT_FLOAT_EQ(monster->drawnBox.minX, -0.4f);
    EXPECT_FLOAT_EQ(monster->drawnBox.maxZ, 1.6f);
    // The model and the skin are the game's, loaded once (game_resources_test).
    EXPECT_EQ(g_render.textures->lastId, before);
    EXPECT_EQ(output.out, "");
    EXPECT_TRUE(drainGlErrors().empty());
}

namespace {

// The monster's list replaced by a flat pentagon on the floor, a square with
// a tip at the middle of its front edge (the model's front is -y), so that
// feedback shows where and which way drawMonster turns it. One primitive
// only: this Mesa loses (or crashes on) mixed primitives of one list in
// feedback mode.
constexpr float MARKER[5][2] = {{-0.5f, 0.5f}, {-0.5f, -0.4f}, {0.0f, -0.5f}, {0.5f, -0.4f}, {0.5f, 0.5f}};

GLuint markerModel()
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_POLYGON);
    for (const auto& v : MARKER) {
        glVertex3f(v[0], v[1], 0.0f);
    }
    glEnd();
    glEndList();
    return list;
}

// The game's model replaced by another for one test, then deleted and the
// game's put back.
struct ModelInPlace {
    explicit ModelInPlace(GLuint list) : saved(g_render.resources.monsterList)
    {
        g_render.resources.monsterList = list;
    }
    ~ModelInPlace()
    {
        glDeleteLists(g_render.resources.monsterList, 1);
        g_render.resources.monsterList = saved;
    }
    ModelInPlace(const ModelInPlace&) = delete;
    ModelInPlace& operator=(const ModelInPlace&) = delete;
    GLuint saved;
};

// A small GLSL program with the sampler the game's phong program has.
GLuint samplerProgram()
{
    const char* vertex = "#version 120\nvoid main() { gl_Position = ftransform(); }\n";
    const char* fragment = "#version 120\nuniform sampler2D shadTexture;\n"
                           "void main() { gl_FragColor = texture2D(shadTexture, vec2(0.5)); }\n";
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::make_pair(GL_VERTEX_SHADER, vertex), std::make_pair(GL_FRAGMENT_SHADER, fragment)}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE ? program : 0;
}

// Window pixels of the top-down projection below back to maze units.
constexpr float PIXELS_PER_UNIT = 100.0f;

} // namespace

TEST_F(Actors, DrawMonsterStandsTheModelOnItsCellFacingItsHeading)
{
    reshape(800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 8, 0, 6, -10, 10); // the maze seen from above, 100 pixels a unit
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);

    g_game.monster = std::make_unique<Monster>();
    g_game.monster->position = Vector3f(2, 3, 0);
    const ModelInPlace model(markerModel());
    const float centreX = 2.5f, centreY = 3.5f;

    for (const Vector3f& heading : {Vector3f(-1, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0),
                                    Vector3f(0, -1, 0), Vector3f(-0.70711f, -0.70711f, 0)}) {
        g_game.monster->heading = heading;
        const std::vector<FeedbackPrimitive> drawn = captureFeedback([] { drawMonster(g_game, g_render); });
        // Where each corner must land: the model's -y turned onto the
        // heading, its +x onto the heading's left-to-right, scaled by 0.8.
        float expected[5][2];
        for (int k = 0; k < 5; ++k) {
            const float mx = MARKER[k][0], my = MARKER[k][1];
            expected[k][0] = centreX + 0.8f * (-mx * heading.y - my * heading.x);
            expected[k][1] = centreY + 0.8f * (mx * heading.x - my * heading.y);
        }
        bool seen[5] = {false, false, false, false, false};
        ASSERT_FALSE(drawn.empty());
        for (const FeedbackPrimitive& p : drawn) {
            ASSERT_EQ(p.token, static_cast<GLenum>(GL_POLYGON_TOKEN));
            for (const FeedbackVertex& v : p.vertices) {
                const float x = v.x / PIXELS_PER_UNIT, y = v.y / PIXELS_PER_UNIT;
                int match = -1;
                for (int k = 0; k < 5; ++k) {
                    if (std::fabs(x - expected[k][0]) < 1e-3f && std::fabs(y - expected[k][1]) < 1e-3f) {
                        match = k;
                    }
                }
                ASSERT_GE(match, 0) << "stray corner " << x << " " << y << " for " << heading.x << " "
                                    << heading.y;
                seen[match] = true;
                EXPECT_NEAR(v.z, 0.5f, 1e-4f); // z = 0 is mid-depth of this projection
            }
        }
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(seen[k]) << k << " for " << heading.x << " " << heading.y;
        }
        EXPECT_TRUE(drainGlErrors().empty());
    }
    reshape(800, 600);
}

TEST_F(Actors, DrawMonsterLeavesBlendOffNoProgramAndTheMatrixAsItWas)
{
    const GLuint program = samplerProgram();
    ASSERT_NE(program, 0u);
    g_render.phongProgram = program;
    glUseProgram(program); // as the maze drawing leaves it
    g_game.monster = std::make_unique<Monster>();
    std::optional<ModelInPlace> model(markerModel());
    const std::int32_t skin = g_render.resources.monsterTexture;
    g_render.resources.monsterTexture = loadTexture("data/cuir.jpg");

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    GLfloat before[16], after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    glEnable(GL_BLEND);
    drawMonster(g_game, g_render);
    EXPECT_TRUE(drainGlErrors().empty());

    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
    GLint unit = -1, bound = -1;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(unit, GL_TEXTURE0);
    EXPECT_EQ(static_cast<unsigned>(bound),
              g_render.textures->textures.at(g_render.resources.monsterTexture));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(after[i], before[i]) << i;
    }

    model.reset();
    const unsigned int gameModel = std::exchange(g_render.resources.monsterList, 0u);
    drawMonster(g_game, g_render); // with no model it draws nothing, still cleanly
    g_render.resources.monsterList = gameModel;
    EXPECT_TRUE(drainGlErrors().empty());
    releaseTexture(g_render.resources.monsterTexture);
    g_render.resources.monsterTexture = skin;
    glDeleteProgram(program);
    g_render.phongProgram = 0;
    glLoadIdentity();
}
