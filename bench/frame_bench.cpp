// Frame rates of the game's own frames, drawn through display in a real
// window: a bare clear and swap, the menu, play from a fixed view with the
// monster in sight, and the map. The scenes take turns round after round so
// that a busy machine slows them alike; the ratios are what to compare.
#include <GL/glew.h>

#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/keyboard.h"
#include "core/light_material.h"
#include "core/menu.h"
#include "core/random.h"
#include "core/rules.h"
#include "core/window.h"
#include "maze/map_view.h"
#include "maze/maze_grid.h"
#include "resources/shader_loader.h"
#include "resources/texture_registry.h"
#include "support/play_view.h"

namespace {

struct Scene {
    const char* name;
    std::function<void()> frame;
    std::vector<double> fps;     // one figure per round
    std::vector<double> cpuMsec; // CPU time of all the process's threads per frame, one per round
};

// All threads of the process, rasteriser threads included: the work a frame
// costs, which a busy machine disturbs less than the wall clock.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Start-up's steps and how long each took, in msec.
std::vector<std::pair<const char*, double>> g_startUpSteps;

void timed(const char* step, const std::function<void()>& body)
{
    const auto start = Clock::now();
    body();
    g_startUpSteps.push_back({step, millisecondsSince(start)});
}

// The game-wide objects, made as start-up makes them and in its order.
void startUp(int* argc, char** argv)
{
    timed("window", [&] {
        openGameWindow(argc, argv);
        glutDisplayFunc(display);
        reshape(WINDOW_WIDTH, WINDOW_HEIGHT);
        setLightModel();
        initGlew();
    });
    timed("programs", [] {
        checkShaderSupport();
        g_phongProgram = createProgram("data/phong_ps.txt", "data/phong_vs.txt");
        g_bumpProgram = createProgram("data/bump_ps.txt", "data/bump_vs.txt");
    });
    timed("keyboard, registry, light", [] {
        initKeyboard();
        initTextures();
        seedRandom(0);
        createLightAndMaterials();
    });
    timed("menu pictures", [] { g_menu = std::make_unique<MenuState>(makeMenu()); });
}

// Start-up to the first menu frame on screen, then a new game to its first
// play frame, the way the game goes from one to the other; prints both with
// their steps.
void measureStartUp(Clock::time_point processStart, int* argc, char** argv)
{
    startUp(argc, argv);
    timed("first menu frame", [] {
        display();
        glFinish();
    });
    const double toMenu = millisecondsSince(processStart);
    const auto space = Clock::now();
    timed("startNewGame", [] {
        g_menu->shown = false;
        startNewGame();
    });
    timed("first play frame", [] {
        display();
        glFinish();
    });
    const double toPlay = millisecondsSince(space);
    std::printf("start-up to first menu frame: %.1f ms\nnew game to first play frame: %.1f ms\n", toMenu,
                toPlay);
    for (const auto& [step, ms] : g_startUpSteps) {
        std::printf("  %-26s %7.1f ms\n", step, ms);
    }
}

// The first game of a run, seen down its longest corridor with the monster
// at the far end; every cell discovered so that the map is whole.
void setUpPlay()
{
    startNewGame();
    const PlayView view = longestCorridorView(*g_maze);
    standInView(view, *g_player, g_monster.get());
    std::fill(g_maze->discovered.begin(), g_maze->discovered.end(), 1);
    rebuildMapList();
    std::printf("play view: player at cell (%d, %d) looking (%g, %g), monster at (%d, %d)\n",
                view.playerColumn, view.playerRow, view.directionX, view.directionY, view.monsterColumn,
                view.monsterRow);
}

// Counts the samples that pass while the phong program is current: a query
// is begun each time the game makes it current and ended when it lets go.
PFNGLUSEPROGRAMPROC g_realUseProgram = nullptr;
GLuint g_query = 0;
bool g_counting = false;
unsigned long long g_phongSamples = 0;
std::vector<unsigned> g_phongSpans; // samples of each draw made with the program, in order

void GLAPIENTRY countingUseProgram(GLuint program)
{
    if (g_counting) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint samples = 0;
        glGetQueryObjectuiv(g_query, GL_QUERY_RESULT, &samples);
        g_phongSamples += samples;
        if (samples > 0) {
            g_phongSpans.push_back(samples);
        }
        g_counting = false;
    }
    g_realUseProgram(program);
    if (program != 0 && program == g_phongProgram) {
        glBeginQuery(GL_SAMPLES_PASSED, g_query);
        g_counting = true;
    }
}

unsigned long long phongFragmentsOfOneFrame()
{
    glGenQueries(1, &g_query);
    g_realUseProgram = __glewUseProgram;
    __glewUseProgram = countingUseProgram;
    g_phongSamples = 0;
    display();
    __glewUseProgram(0);
    __glewUseProgram = g_realUseProgram;
    glDeleteQueries(1, &g_query);
    return g_phongSamples;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

int argument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return fallback;
}

} // namespace

int main(int argc, char** argv)
{
    const auto processStart = Clock::now();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--startup") == 0) {
            measureStartUp(processStart, &argc, argv);
            return g_phongProgram == 0 || glGetError() != GL_NO_ERROR;
        }
    }
    const int rounds = argument(argc, argv, "--rounds", 9);
    const int frames = argument(argc, argv, "--frames", 60);
    startUp(&argc, argv);
    // Let the window be mapped before anything is timed.
    for (int i = 0; i < 10; ++i) {
        glutMainLoopEvent();
    }

    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("renderer: %s\nversion: %s\nLP_NUM_THREADS: %s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), threads ? threads : "(default)");

    setUpPlay();
    g_menu->shown = false;
    g_mapView = false;
    const unsigned long long fragments = phongFragmentsOfOneFrame();
    std::printf("phong fragments per play frame: %llu (%.2f per window pixel); by draw:", fragments,
                static_cast<double>(fragments) / (WINDOW_WIDTH * WINDOW_HEIGHT));
    for (unsigned span : g_phongSpans) {
        std::printf(" %u", span);
    }
    std::printf("\n");

    std::vector<Scene> scenes = {
        {"bare",
         [] {
             glClearColor(0, 0, 0, 0);
             glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
             glutSwapBuffers();
         },
         {},
         {}},
        {"menu",
         [] {
             g_menu->shown = true;
             display();
         },
         {},
         {}},
        {"play",
         [] {
             g_menu->shown = false;
             g_mapView = false;
             display();
         },
         {},
         {}},
        {"map",
         [] {
             g_menu->shown = false;
             g_mapView = true;
             display();
         },
         {},
         {}},
    };

    for (int round = 0; round < rounds; ++round) {
        for (Scene& scene : scenes) {
            for (int i = 0; i < 3; ++i) { // settle the state of the scene
                scene.frame();
            }
            glFinish();
            const auto start = Clock::now();
            const double cpuStart = processCpuSeconds();
            for (int i = 0; i < frames; ++i) {
                scene.frame();
            }
            glFinish();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            scene.fps.push_back(frames / seconds);
            scene.cpuMsec.push_back((processCpuSeconds() - cpuStart) * 1000.0 / frames);
            glutMainLoopEvent();
        }
    }

    std::printf("%d rounds of %d frames, 800 x 600\n", rounds, frames);
    std::printf("%-6s %9s %9s %9s %14s\n", "frame", "fps min", "median", "max", "cpu ms/frame");
    for (const Scene& scene : scenes) {
        std::printf("%-6s %9.1f %9.1f %9.1f %14.2f\n", scene.name,
                    *std::min_element(scene.fps.begin(), scene.fps.end()), median(scene.fps),
                    *std::max_element(scene.fps.begin(), scene.fps.end()), median(scene.cpuMsec));
    }
    const double bare = median(scenes[0].fps), menu = median(scenes[1].fps);
    for (int s : {2, 3}) {
        const double m = median(scenes[s].fps);
        std::printf("%s / menu %.2f   %s / bare %.2f\n", scenes[s].name, m / menu, scenes[s].name, m / bare);
    }
    // A figure of frames that failed is no figure.
    const GLenum error = glGetError();
    if (g_phongProgram == 0 || error != GL_NO_ERROR) {
        std::fprintf(stderr, "frame benchmark: phong program %u, GL error 0x%x\n", g_phongProgram, error);
        return 1;
    }
    return 0;
}
