// The 2D screens in real windows of other sizes than 800 x 600: the pictures
// and the map in the largest 4:3 area with black bars, the blood over the
// whole window, the hearts at its top-right corner; tiny windows; F11.
#include "game_fixture.h"

#include <GL/glut.h>
// After GLUT's own header: glutMainLoopEvent and GLUT_FULL_SCREEN.
#include <GL/freeglut_ext.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/pause_layout.h"
#include "game/pointer_look.h"
#include "game/screen_layout.h"
#include "maze/maze_grid.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/scene_target.h"
#include "render/texture_registry.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/window.h"
#include "support/capture.h"
#include "window_pixels.h"

namespace {

struct Size {
    int width, height;
};

std::string named(Size s)
{
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Runs GLUT's events until the test window has the asked size, or gives up.
template <typename Done> bool pumpUntil(Done done)
{
    for (int attempt = 0; attempt < 400; ++attempt) {
        glutMainLoopEvent();
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

bool windowIs(int width, int height)
{
    return glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height;
}

// GLUT insists on a display callback when it runs events; the tests draw
// frames themselves.
void drawNothing() {}

std::vector<std::pair<int, int>> g_warps;
void recordWarp(int x, int y)
{
    g_warps.emplace_back(x, y);
}

int distance(const unsigned char* p, int r, int g, int b)
{
    return std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b);
}

bool black(const unsigned char* p)
{
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

bool white(const unsigned char* p)
{
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

// Bounding box of the pure white pixels of a frame, from the top left.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Box whiteBox(const Frame& frame, int rows)
{
    Box box;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (white(frame.at(x, y))) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

class ScreenFit : public GameTest {
  protected:
    void SetUp() override
    {
        GameTest::SetUp();
        glutDisplayFunc(drawNothing);
        char scratch[] = "/tmp/mirevault-fit-XXXXXX";
        ASSERT_NE(mkdtemp(scratch), nullptr);
        folder = scratch;
        // The pictures these tests put in the menu's place are 800 x 600 ones:
        // no 1600 x 1200 picture stands in for them in the larger windows.
        for (std::int32_t& sharp : g_render.resources.menu.sharp) {
            releaseTexture(sharp);
            sharp = -1;
        }
        g_render.resources.menu.sharpTried.fill(true);
    }
    void TearDown() override
    {
        g_render.resources.menu.sharpTried.fill(false);
        glutReshapeFunc(nullptr);
        setPointerWarp(glutWarpPointer);
        resize(Size{800, 600});
        std::system(("rm -rf '" + folder + "'").c_str());
        GameTest::TearDown();
    }

    // The real window at that size, and the game told of it as GLUT would.
    void resize(Size s)
    {
        glutReshapeWindow(s.width, s.height);
        ASSERT_TRUE(pumpUntil([&] { return windowIs(s.width, s.height); })) << named(s);
        reshape(s.width, s.height);
        // Mesa takes the new size at the first swap; the frames read after
        // that are of the new size.
        display();
    }

    // An 800 x 600 picture made here, loaded as a texture: ImageMagick's
    // canvas description, such as "xc:white".
    std::int32_t picture(const std::string& canvas)
    {
        const std::string path = folder + "/picture" + std::to_string(++pictures) + ".png";
        const std::string command = "convert -size 400x300 " + canvas + " '" + path + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::int32_t id = -1;
        captureOutput([&] { id = loadTexture(path); });
        EXPECT_GT(id, 0);
        return id;
    }

    void play()
    {
        tap(' ');
        ASSERT_FALSE(g_game.menu->shown);
        g_game.monster->position = Vector3f(5.0f, 5.0f, 0.0f); // far off, no touch
        g_game.monster->target = g_game.monster->position;
    }

    std::string folder;
    int pictures = 0;
};

// Nothing the scene puts in view lies as near as the map's mask, whose depth
// is 0.2 (render/map_view).
constexpr float MAP_MASK_DEPTH_BOUND = 0.25f;

const Size SIZES[] = {{800, 600}, {1024, 768}, {1500, 900}, {640, 480}, {700, 900}};

} // namespace

TEST_F(ScreenFit, TheMenuPictureFillsTheFitted4x3AreaBetweenBlackBars)
{
    // Four quadrants, so that a corner tells which way up the picture is.
    g_render.resources.menu.playTexture =
        picture("xc:red xc:lime +append \\( xc:blue xc:white +append \\) -append -scale 800x600!");
    for (const Size s : SIZES) {
        SCOPED_TRACE(named(s));
        resize(s);
        display();
        EXPECT_TRUE(drainGlErrors().empty());
        const Frame frame = readFrame(s.width, s.height);
        const ScreenRect area = fitted4x3(s.width, s.height);
        const int left = area.x, right = area.x + area.width - 1;
        const int top = s.height - (area.y + area.height), bottom = top + area.height - 1;

        int lit = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                if ((x < left || x > right || y < top || y > bottom) && !black(frame.at(x, y))) {
                    ++lit;
                }
            }
        }
        EXPECT_EQ(lit, 0) << "bar pixels that are not black";
        // Each corner pixel of the area shows its quadrant; texture filtering
        // may blend a little of the next one in.
        EXPECT_LT(distance(frame.at(left, top), 255, 0, 0), 200);
        EXPECT_LT(distance(frame.at(right, top), 0, 255, 0), 200);
        EXPECT_LT(distance(frame.at(left, bottom), 0, 0, 255), 200);
        EXPECT_LT(distance(frame.at(right, bottom), 255, 255, 255), 200);
        EXPECT_EQ(distance(frame.at(left + area.width / 4, top + area.height / 4), 255, 0, 0), 0);
        EXPECT_EQ(distance(frame.at(right - area.width / 4, bottom - area.height / 4), 255, 255, 255), 0);
    }
}

TEST_F(ScreenFit, TheBloodOfATouchCoversTheWholeWindow)
{
    play();
    g_render.resources.bloodTexture = picture("xc:white");
    // The hearts are drawn over the blood; without them the blood alone
    // must cover every pixel.
    g_game.player->lives = 0;
    for (const Size s : SIZES) {
        SCOPED_TRACE(named(s));
        resize(s);
        g_game.player->hit = true;
        g_game.player->hitTime = gameMilliseconds(); // fully opaque
        display();
        EXPECT_TRUE(drainGlErrors().empty());
        const Frame frame = readFrame(s.width, s.height);
        EXPECT_TRUE(white(frame.at(0, 0)));
        EXPECT_TRUE(white(frame.at(s.width - 1, 0)));
        EXPECT_TRUE(white(frame.at(0, s.height - 1)));
        EXPECT_TRUE(white(frame.at(s.width - 1, s.height - 1)));
        int uncovered = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                uncovered += white(frame.at(x, y)) ? 0 : 1;
            }
        }
        EXPECT_EQ(uncovered, 0);
    }
}

TEST_F(ScreenFit, TheMapIsScaledWithThe4x3AreaAndCentredInTheWindow)
{
    play();
    tap(' ');
    ASSERT_TRUE(g_game.mapView);
    g_render.resources.parchmentTexture = picture("xc:white");
    for (const Size s : SIZES) {
        SCOPED_TRACE(named(s));
        resize(s);
        display();
        EXPECT_TRUE(drainGlErrors().empty());
        const Box box = whiteBox(readFrame(s.width, s.height), s.height);
        // The parchment is 512 of the 600 units of the area's height.
        const double side = 512.0 * fitted4x3(s.width, s.height).height / 600.0;
        EXPECT_NEAR(box.right - box.left + 1, side, 1.5);
        EXPECT_NEAR(box.bottom - box.top + 1, side, 1.5);
        EXPECT_NEAR((box.left + box.right + 1) / 2.0, s.width / 2.0, 1.0);
        EXPECT_NEAR((box.top + box.bottom + 1) / 2.0, s.height / 2.0, 1.0);
    }
}

// The scene's target keeps the window's rows top first: the depth mask under
// the open map must still lie exactly under the parchment in windows whose
// fitted area leaves an odd number of rows, where counting its rows from the
// wrong side moves it by one.
TEST_F(ScreenFit, TheMaskUnderTheMapLiesExactlyUnderTheParchment)
{
    play();
    tap(' ');
    ASSERT_TRUE(g_game.mapView);
    g_render.resources.parchmentTexture = picture("xc:white");
    const Size sizes[] = {{800, 600}, {800, 601}, {640, 483}, {1280, 1023}};
    for (const Size s : sizes) {
        SCOPED_TRACE(named(s));
        resize(s);
        display();
        EXPECT_TRUE(drainGlErrors().empty());
        const Box parchment = whiteBox(readFrame(s.width, s.height), s.height);
        ASSERT_EQ(g_render.sceneTarget.width, s.width) << "the map's frame is drawn at the window's size";

        std::vector<float> depth(static_cast<size_t>(s.width) * s.height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g_render.sceneTarget.framebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, s.width, s.height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        const bool topFirst = sceneTargetTopFirst(g_render.sceneTarget);
        Box mask;
        for (int row = 0; row < s.height; ++row) {
            const int y = topFirst ? row : s.height - 1 - row; // from the window's top
            for (int x = 0; x < s.width; ++x) {
                if (depth[static_cast<size_t>(row) * s.width + x] < MAP_MASK_DEPTH_BOUND) {
                    mask.left = std::min(mask.left, x), mask.right = std::max(mask.right, x);
                    mask.top = std::min(mask.top, y), mask.bottom = std::max(mask.bottom, y);
                }
            }
        }
        EXPECT_EQ(mask.top, parchment.top);
        EXPECT_EQ(mask.bottom, parchment.bottom);
        EXPECT_EQ(mask.left, parchment.left);
        EXPECT_EQ(mask.right, parchment.right);
    }
}

TEST_F(ScreenFit, ThePausePanelIsScaledWithThe4x3AreaAndCentredInTheWindow)
{
    play();
    g_render.resources.menu.pauseTexture = picture("xc:white");
    tap(27);
    ASSERT_TRUE(g_game.paused);
    for (const Size s : SIZES) {
        SCOPED_TRACE(named(s));
        resize(s);
        display();
        EXPECT_TRUE(drainGlErrors().empty());
        // Only the panel is white: the darkened frame around it is not.
        const Box box = whiteBox(readFrame(s.width, s.height), s.height);
        const ScreenRect panel = pausePanelRect(s.width, s.height);
        EXPECT_EQ(box.left, panel.x);
        EXPECT_EQ(box.right, panel.x + panel.width - 1);
        EXPECT_EQ(box.top, s.height - (panel.y + panel.height));
        EXPECT_EQ(box.bottom, s.height - 1 - panel.y);
        // 400 x 240 of the area's 800 x 600.
        EXPECT_NEAR(panel.width, 400.0 * fitted4x3(s.width, s.height).width / 800.0, 0.5);
        EXPECT_NEAR((box.left + box.right + 1) / 2.0, s.width / 2.0, 1.0);
        EXPECT_NEAR((box.top + box.bottom + 1) / 2.0, s.height / 2.0, 1.0);
    }
}

TEST_F(ScreenFit, TheHeartsStayAtTheTopRightCornerAndGrowWithThe4x3Area)
{
    play();
    g_render.resources.heartTexture = picture("xc:white");
    g_game.player->lives = 3;
    for (const Size s : SIZES) {
        SCOPED_TRACE(named(s));
        resize(s);
        display();
        EXPECT_TRUE(drainGlErrors().empty());
        const float side = heartSize(s.width, s.height);
        const Box box = whiteBox(readFrame(s.width, s.height), static_cast<int>(side) + 8);
        EXPECT_EQ(box.right, s.width - 1);
        EXPECT_EQ(box.top, 0);
        EXPECT_NEAR(box.right - box.left + 1, 3 * side, 1.0);
        EXPECT_NEAR(box.bottom - box.top + 1, side, 1.0);
    }
}

TEST_F(ScreenFit, TinyAndOddWindowsDrawEveryScreenWithoutAGlErrorOrAnInfiniteMatrix)
{
    const Size tiny[] = {{1, 1}, {100, 700}, {3000, 400}, {800, 0}, {0, 0}};
    struct Screen {
        const char* name;
        std::function<void()> show;
    };
    const Screen screens[] = {
        {"menu", [&] { g_game.menu->screen = SCREEN_PLAY; }},
        {"help", [&] { g_game.menu->screen = SCREEN_HELP_PAGE; }},
        {"win", [&] { g_game.menu->screen = SCREEN_WIN; }},
        {"game over", [&] { g_game.menu->screen = SCREEN_GAME_OVER; }},
        {"play", [&] { play(); }},
        {"blood",
         [&] {
             play();
             g_game.player->hit = true;
             g_game.player->hitTime = gameMilliseconds();
         }},
        {"map",
         [&] {
             play();
             tap(' ');
         }},
        {"paused",
         [&] {
             play();
             tap(27);
         }},
    };
    for (const Screen& screen : screens) {
        TearDown();
        SetUp();
        screen.show();
        for (const Size s : tiny) {
            SCOPED_TRACE(std::string(screen.name) + " at " + named(s));
            reshape(s.width, s.height);
            display();
            EXPECT_TRUE(drainGlErrors().empty());
            for (const GLenum matrix : {GL_PROJECTION_MATRIX, GL_MODELVIEW_MATRIX}) {
                GLfloat m[16];
                glGetFloatv(matrix, m);
                for (const GLfloat v : m) {
                    ASSERT_TRUE(std::isfinite(v));
                }
            }
            GLint viewport[4];
            glGetIntegerv(GL_VIEWPORT, viewport);
            EXPECT_GE(viewport[2], 0);
            EXPECT_GE(viewport[3], 0);
        }
    }
}

TEST_F(ScreenFit, F11FillsTheScreenThenGivesBackTheWindowAndLeavesThePointerAlone)
{
    glutReshapeFunc(reshape);
    g_warps.clear();
    setPointerWarp(recordWarp);
    const int x = glutGet(GLUT_WINDOW_X), y = glutGet(GLUT_WINDOW_Y);
    resize(Size{1024, 768}); // a player's own size, to be given back
    // A window the player drags about keeps the pointer where it is; mouse
    // look only takes its next event as the reference.
    g_warps.clear();
    g_mouseLook.resync = false;
    windowMoved(x + 5, y + 5);
    EXPECT_TRUE(g_warps.empty());
    EXPECT_TRUE(g_mouseLook.resync);
    const int screenWidth = glutGet(GLUT_SCREEN_WIDTH), screenHeight = glutGet(GLUT_SCREEN_HEIGHT);

    // In the menu the pointer is the player's: the switches never move it.
    g_mouseLook.resync = false;
    specialKeyDown(GLUT_KEY_F11, 0, 0);
    EXPECT_TRUE(g_mouseLook.resync);
    ASSERT_TRUE(
        pumpUntil([&] { return windowIs(screenWidth, screenHeight) && g_windowWidth == screenWidth; }));
    EXPECT_EQ(g_windowHeight, screenHeight);
    display();
    EXPECT_TRUE(drainGlErrors().empty());

    g_mouseLook.resync = false;
    specialKeyDown(GLUT_KEY_F11, 0, 0);
    EXPECT_TRUE(g_mouseLook.resync);
    ASSERT_TRUE(pumpUntil([&] { return windowIs(1024, 768) && g_windowWidth == 1024; }));
    EXPECT_TRUE(pumpUntil([&] { return glutGet(GLUT_WINDOW_X) == x && glutGet(GLUT_WINDOW_Y) == y; }))
        << glutGet(GLUT_WINDOW_X) << "," << glutGet(GLUT_WINDOW_Y);
    EXPECT_TRUE(g_warps.empty());

    // A special key, not a character: the key tables never see it (F11's
    // code is also the character 11).
    for (size_t k = 0; k < g_keyboard->current.size(); ++k) {
        EXPECT_EQ(g_keyboard->current[k], 0) << k;
        EXPECT_EQ(g_keyboard->previous[k], 0) << k;
    }
}
