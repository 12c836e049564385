// Frame rates of the game's own frames, drawn through display in a real
// window: a bare clear and swap, one textured quad over the whole window,
// the menu, play from a fixed view with the monster in sight (the scene at
// the window's size, then at the scale that follows the frames' cost), and
// the map. The scenes take turns round after round so that a busy machine
// slows them alike; the ratios are what to compare. With --paced, play as
// the game runs it instead: GLUT's loop, the game's own pace, the figures of
// CPU per second and of the intervals between frames; --sound adds the
// game's sound, on whatever output OpenAL Soft is configured to use.
#include <GL/glew.h>

#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/frame_pacing.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/menu.h"
#include "game/render_scale.h"
#include "game/step_game.h"
#include "maze/maze_grid.h"
#include "render/map_view.h"
#include "render/render_resources.h"
#include "render/renderer.h"
#include "render/texture_registry.h"
#include "shell/clock.h"
#include "shell/display.h"
#include "shell/game_sound.h"
#include "shell/game_step.h"
#include "shell/key_callbacks.h"
#include "shell/new_game.h"
#include "shell/pause.h"
#include "shell/scheduler.h"
#include "shell/sound_device.h"
#include "shell/startup.h"
#include "shell/swap_interval.h"
#include "shell/warm_up.h"
#include "shell/window.h"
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

// The process's threads by id, from /proc.
std::vector<std::string> threadIds()
{
    std::vector<std::string> ids;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] != '.') {
                ids.push_back(entry->d_name);
            }
        }
        closedir(tasks);
    }
    return ids;
}

// CPU seconds of one thread (user and system), 0 when it is gone.
double threadCpuSeconds(const std::string& id)
{
    std::FILE* stat = std::fopen(("/proc/self/task/" + id + "/stat").c_str(), "r");
    if (stat == nullptr) {
        return 0.0;
    }
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // Fields after the command's closing bracket: state is the 3rd field,
    // utime and stime the 14th and 15th.
    const char* after = read ? std::strrchr(line, ')') : nullptr;
    unsigned long user = 0, system = 0;
    if (after == nullptr ||
        std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2) {
        return 0.0;
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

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

// Start-up's groups of steps end one after the other: each takes the time
// since the previous one ended.
Clock::time_point g_stepStart;
void startUpStepDone(const char* step)
{
    g_startUpSteps.push_back({step, millisecondsSince(g_stepStart)});
    g_stepStart = Clock::now();
}

// The game-wide objects, made by the game's own start-up.
void startUp(int* argc, char** argv)
{
    timed("window", [&] {
        openGameWindow(argc, argv);
        glutDisplayFunc(display);
        reshape(WINDOW_WIDTH, WINDOW_HEIGHT);
    });
    g_stepStart = Clock::now();
    startUpGame(startUpStepDone);
}

// The game's own way from start to play: the title's start-up and its first
// frame, the warm-up while the title is idle, then the key on "Jouer" to the
// first play frame; prints the three with their steps.
// The key on "Jouer" as the game's step takes it: the title's confirm, the
// game dealt (or the one dealt ahead taken) and what the shell does for it.
void pressJouer()
{
    g_game.menu->screen = SCREEN_PLAY;
    Commands confirm;
    confirm.menu.confirm = true;
    readyForADeal();
    actOnEvents(stepGame(g_game, confirm, 0));
}

void measureStartUp(Clock::time_point processStart, int* argc, char** argv)
{
    timed("window", [&] {
        openGameWindow(argc, argv);
        glutDisplayFunc(display);
        reshape(WINDOW_WIDTH, WINDOW_HEIGHT);
    });
    g_stepStart = Clock::now();
    startUpForTitle(startUpStepDone);
    armWarmUp();
    timed("first menu frame", [] {
        display();
        glFinish();
    });
    const double toMenu = millisecondsSince(processStart);
    const auto warmUpStart = Clock::now();
    timed("warm-up: other pictures", [] { warmUpStep(); });
    timed("warm-up: programs", [] { warmUpStep(); });
    timed("warm-up: first game dealt", [] { warmUpStep(); });
    timed("warm-up: unseen play frame", [] { warmUpStep(); });
    const double warmUp = millisecondsSince(warmUpStart);
    const auto space = Clock::now();
    timed("key to the game", [] { pressJouer(); });
    timed("first play frame", [] {
        display();
        glFinish();
    });
    const double toPlay = millisecondsSince(space);
    // A game after the first: back on the title, the key on "Jouer" deals a
    // new game there and then (none is dealt ahead any more).
    g_game.menu->shown = true;
    g_game.menu->screen = SCREEN_PLAY;
    display();
    glFinish();
    const auto again = Clock::now();
    timed("second game: key to the game", [] { pressJouer(); });
    timed("second game: first frame", [] {
        display();
        glFinish();
    });
    const double toSecondPlay = millisecondsSince(again);
    std::printf("start-up to first menu frame: %.1f ms\nwarm-up while the title is shown: %.1f ms\n"
                "new game to first play frame: %.1f ms\nsecond game to first play frame: %.1f ms\n",
                toMenu, warmUp, toPlay, toSecondPlay);
    for (const auto& [step, ms] : g_startUpSteps) {
        std::printf("  %-28s %7.1f ms\n", step, ms);
    }
}

// Counts the samples that pass while the phong program is current: a query
// is begun each time the game makes it current and ended when it lets go.
PFNGLUSEPROGRAMPROC g_realUseProgram = nullptr;
GLuint g_query = 0;
// Fragment shader invocations while the program is current
// (GL_ARB_pipeline_statistics_query): every fragment shaded, hidden or not.
GLuint g_invocationQuery = 0;
unsigned long long g_phongInvocations = 0;
std::vector<unsigned long long> g_phongInvocationSpans; // of each draw made with the program, in order
bool g_counting = false;
unsigned long long g_phongSamples = 0;
std::vector<unsigned> g_phongSpans; // samples of each draw made with the program, in order

void GLAPIENTRY countingUseProgram(GLuint program)
{
    if (g_counting) {
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint samples = 0;
        glGetQueryObjectuiv(g_query, GL_QUERY_RESULT, &samples);
        if (g_invocationQuery != 0) {
            glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
            GLuint64 invocations = 0;
            glGetQueryObjectui64v(g_invocationQuery, GL_QUERY_RESULT, &invocations);
            g_phongInvocations += invocations;
            if (invocations > 0) {
                g_phongInvocationSpans.push_back(invocations);
            }
        }
        g_phongSamples += samples;
        if (samples > 0) {
            g_phongSpans.push_back(samples);
        }
        g_counting = false;
    }
    g_realUseProgram(program);
    if (program != 0 && program == g_render.phongProgram) {
        glBeginQuery(GL_SAMPLES_PASSED, g_query);
        if (g_invocationQuery != 0) {
            glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, g_invocationQuery);
        }
        g_counting = true;
    }
}

unsigned long long phongFragmentsOfOneFrame()
{
    glGenQueries(1, &g_query);
    if (GLEW_ARB_pipeline_statistics_query) {
        glGenQueries(1, &g_invocationQuery);
    }
    g_realUseProgram = __glewUseProgram;
    __glewUseProgram = countingUseProgram;
    g_phongSamples = 0;
    g_phongInvocations = 0;
    g_phongSpans.clear();
    g_phongInvocationSpans.clear();
    display();
    __glewUseProgram(0);
    __glewUseProgram = g_realUseProgram;
    glDeleteQueries(1, &g_query);
    if (g_invocationQuery != 0) {
        glDeleteQueries(1, &g_invocationQuery);
        g_invocationQuery = 0;
    }
    return g_phongSamples;
}

// The first game of a run, seen down its longest corridor with the monster
// at the far end; every cell discovered so that the map is whole.
void setUpPlay()
{
    startNewGame();
    // The phong program's work at the start of the game, the player at his
    // first cell looking his first way.
    g_game.menu->shown = false;
    const unsigned long long passed = phongFragmentsOfOneFrame();
    const double pixels = static_cast<double>(std::max(g_windowWidth, 1)) * std::max(g_windowHeight, 1);
    std::printf("phong at the start position: %.2f invocations per window pixel, %.2f pass the depth test\n",
                static_cast<double>(g_phongInvocations) / pixels, static_cast<double>(passed) / pixels);
    g_game.menu->shown = true;
    const PlayView view = longestCorridorView(*g_game.maze);
    standInView(view, *g_game.player, g_game.monster.get());
    std::fill(g_game.maze->discovered.begin(), g_game.maze->discovered.end(), 1);
    rebuildMapList(g_game, g_render.mazeLists);
    std::printf("play view: player at cell (%d, %d) looking (%g, %g), monster at (%d, %d)\n",
                view.playerColumn, view.playerRow, view.directionX, view.directionY, view.monsterColumn,
                view.monsterRow);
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

bool flag(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return true;
        }
    }
    return false;
}

// The window at the size asked for (--width, --height), at the screen's
// corner as full screen puts it, once the X server has done it.
void sizeWindow(int width, int height)
{
    glutReshapeFunc(reshape);
    glutPositionWindow(0, 0);
    glutReshapeWindow(width, height);
    for (int i = 0; i < 20 && (g_windowWidth != width || g_windowHeight != height); ++i) {
        glutMainLoopEvent();
    }
    reshape(width, height);
}

// One textured quad over the whole window and the swap: what a frame of
// that many pixels costs at the least on this renderer.
void drawTexturedWindowQuad()
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, g_windowWidth, g_windowHeight);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    bindTexture(g_render.resources.menu.playTexture);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    // clang-format off
    glTexCoord2f(0, 0); glVertex2f(0, 0);
    glTexCoord2f(1, 0); glVertex2f(1, 0);
    glTexCoord2f(1, 1); glVertex2f(1, 1);
    glTexCoord2f(0, 1); glVertex2f(0, 1);
    // clang-format on
    glEnd();
    glutSwapBuffers();
}

// The render scale of the "scaled" scene, kept apart from the fixed one of
// the other scenes: following the frames' cost from the first scale for the
// window, the number of changes it made.
RenderScale g_followingScale;
int g_firstScaledTenths = -1;
int g_scaledChanges = 0;

// Paced play, measured: frames between the end of the warm-up and the end
// of the run, each noted when display returns.
struct PacedRun {
    double warmUpMs = 2000.0, runMs = 10000.0;
    double startMs = 0.0;
    double cpuStart = 0.0;
    std::vector<double> frameEnds;
    std::vector<double> displayMs; // how long each frame's display took
    int scaleChanges = 0;
    int lastTenths = -1;
    bool measuring = false;
    bool unpaced = false; // drawn flat out at the whole window
    // The threads the sound started (OpenAL Soft's mixer and its helpers),
    // and their CPU when measuring began.
    std::vector<std::string> soundThreads;
    double soundCpuStart = 0.0;
    PlayView view;
};
PacedRun g_paced;

void pacedDisplay()
{
    const double start = steadyMilliseconds();
    display();
    if (!g_paced.measuring) {
        return;
    }
    g_paced.frameEnds.push_back(steadyMilliseconds());
    g_paced.displayMs.push_back(g_paced.frameEnds.back() - start);
    if (g_render.scale.tenths != g_paced.lastTenths) {
        g_paced.scaleChanges += g_paced.lastTenths >= 0;
        g_paced.lastTenths = g_render.scale.tenths;
    }
}

// The monster is stood back at the corridor's end ten times a second, so
// that it never reaches the player and every frame shows the same view.
void holdView(int)
{
    standInView(g_paced.view, *g_game.player, g_game.monster.get());
    glutTimerFunc(100, holdView, 0);
}

double soundThreadsCpu()
{
    double sum = 0.0;
    for (const std::string& id : g_paced.soundThreads) {
        sum += threadCpuSeconds(id);
    }
    return sum;
}

void startMeasuring(int)
{
    g_paced.measuring = true;
    g_paced.startMs = steadyMilliseconds();
    g_paced.cpuStart = processCpuSeconds();
    g_paced.soundCpuStart = soundThreadsCpu();
}

double percentile(std::vector<double> v, double share)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(share * static_cast<double>(v.size())))];
}

void finishPaced(int)
{
    const double seconds = (steadyMilliseconds() - g_paced.startMs) / 1000.0;
    const double cores = (processCpuSeconds() - g_paced.cpuStart) / seconds;
    std::vector<double> intervals;
    for (size_t i = 1; i < g_paced.frameEnds.size(); ++i) {
        intervals.push_back(g_paced.frameEnds[i] - g_paced.frameEnds[i - 1]);
    }
    std::printf("%s play %d x %d, %.1f s: %.1f fps, %.2f cores (CPU s per s), pacer %s, period %.2f ms\n",
                g_paced.unpaced ? "unpaced" : "paced", g_windowWidth, g_windowHeight, seconds,
                static_cast<double>(g_paced.frameEnds.size()) / seconds, cores,
                g_paced.unpaced              ? "off (drawn flat out)"
                : g_shell.scheduler.pacer.sleeping ? "sleeping"
                                             : "not sleeping (no frame outran the display)",
                g_shell.scheduler.pacer.periodMs);
    if (!intervals.empty()) {
        std::printf("frame intervals over %zu frames, ms: median %.2f  p90 %.2f  p99 %.2f  max %.2f\n",
                    intervals.size(), percentile(intervals, 0.5), percentile(intervals, 0.9),
                    percentile(intervals, 0.99), *std::max_element(intervals.begin(), intervals.end()));
    }
    // A machine loaded enough may draw no frame at all in a short run: said,
    // rather than read from an empty list.
    if (g_paced.displayMs.empty()) {
        std::printf("display per frame: no frame drawn while measured\n");
    } else {
        std::printf("display per frame, ms: median %.2f  p90 %.2f  p99 %.2f  max %.2f\n",
                    percentile(g_paced.displayMs, 0.5), percentile(g_paced.displayMs, 0.9),
                    percentile(g_paced.displayMs, 0.99),
                    *std::max_element(g_paced.displayMs.begin(), g_paced.displayMs.end()));
    }
    std::printf("scale %d tenths at the end, %d changes while measured (%.2f a second)\n",
                g_render.scale.tenths, g_paced.scaleChanges, g_paced.scaleChanges / seconds);
    std::printf("sound %s: its threads %.4f cores\n", g_shell.sound.device.context != nullptr ? "on" : "off",
                (soundThreadsCpu() - g_paced.soundCpuStart) / seconds);
    const GLenum error = glGetError();
    // Out of GLUT's loop at once, the figures written: the driver's and
    // GLUT's teardown, with the rasteriser's threads still about, is no part
    // of what is measured and has been seen to crash on a loaded machine.
    glFinish();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(error != GL_NO_ERROR || g_render.phongProgram == 0);
}

// Play as the game runs it: its callbacks, its pace and its render scale
// (or, with --unpaced, drawn flat out at the whole window, as before play
// was paced), the fixed view held for the whole run.
int runPaced(int seconds, bool unpaced, bool sound, int width, int height)
{
    glutDisplayFunc(pacedDisplay);
    g_shell.scheduler.step = idle;
    glutIdleFunc(idle);
    glutKeyboardFunc(keyDownWaking);
    glutKeyboardUpFunc(keyUpWaking);
    glutWindowStatusFunc(windowStatus);
    sizeWindow(width, height);
    setUpPlay();
    g_paced.view = longestCorridorView(*g_game.maze);
    g_game.menu->shown = false;
    g_game.mapView = false;
    if (sound) {
        const std::vector<std::string> before = threadIds();
        startSound();
        for (const std::string& id : threadIds()) {
            if (std::find(before.begin(), before.end(), id) == before.end()) {
                g_paced.soundThreads.push_back(id);
            }
        }
    }
    paceMenus();
    if (!unpaced) {
        g_shell.scheduler.pacer = makeFramePacer(displayRefreshHz());
        g_shell.scheduler.pacer.swapControlled = requestSwapInterval();
        g_render.scale.fixed = false;
        pacePlay();
    }
    g_paced.runMs = seconds * 1000.0;
    g_paced.unpaced = unpaced;
    glutTimerFunc(100, holdView, 0);
    glutTimerFunc(static_cast<unsigned>(g_paced.warmUpMs), startMeasuring, 0);
    glutTimerFunc(static_cast<unsigned>(g_paced.warmUpMs + g_paced.runMs), finishPaced, 0);
    glutMainLoop();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto processStart = Clock::now();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--startup") == 0) {
            measureStartUp(processStart, &argc, argv);
            return g_render.phongProgram == 0 || glGetError() != GL_NO_ERROR;
        }
    }
    const int rounds = argument(argc, argv, "--rounds", 9);
    const int frames = argument(argc, argv, "--frames", 60);
    const int width = argument(argc, argv, "--width", WINDOW_WIDTH);
    const int height = argument(argc, argv, "--height", WINDOW_HEIGHT);
    startUp(&argc, argv);
    // Let the window be mapped before anything is timed.
    for (int i = 0; i < 10; ++i) {
        glutMainLoopEvent();
    }
    if (flag(argc, argv, "--paced")) {
        return runPaced(argument(argc, argv, "--seconds", 10), flag(argc, argv, "--unpaced"),
                        flag(argc, argv, "--sound"), width, height);
    }
    if (width != WINDOW_WIDTH || height != WINDOW_HEIGHT) {
        sizeWindow(width, height);
    }

    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("renderer: %s\nversion: %s\nLP_NUM_THREADS: %s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), threads ? threads : "(default)");

    setUpPlay();
    g_game.menu->shown = false;
    g_game.mapView = false;
    const unsigned long long fragments = phongFragmentsOfOneFrame();
    std::printf("phong fragments per play frame: %llu (%.2f per window pixel, %.2f invocations); by draw:",
                fragments, static_cast<double>(fragments) / (static_cast<double>(width) * height),
                static_cast<double>(g_phongInvocations) / (static_cast<double>(width) * height));
    for (unsigned span : g_phongSpans) {
        std::printf(" %u", span);
    }
    std::printf("; invocations by draw:");
    for (unsigned long long span : g_phongInvocationSpans) {
        std::printf(" %llu", span);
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
        {"quad", drawTexturedWindowQuad, {}, {}},
        {"menu",
         [] {
             g_game.menu->shown = true;
             display();
         },
         {},
         {}},
        {"play",
         [] {
             g_game.menu->shown = false;
             g_game.mapView = false;
             g_render.scale.fixed = true;
             g_render.scale.tenths = FULL_SCALE_TENTHS;
             display();
         },
         {},
         {}},
        // Play with the scene's scale following what the frames cost, from
        // the first scale for this window, as the game draws it.
        {"scaled",
         [] {
             g_game.menu->shown = false;
             g_game.mapView = false;
             std::swap(g_render.scale, g_followingScale);
             const int before = g_render.scale.tenths;
             display();
             if (g_firstScaledTenths < 0) {
                 g_firstScaledTenths = g_render.scale.tenths;
             } else if (g_render.scale.tenths != before) {
                 ++g_scaledChanges;
             }
             std::swap(g_render.scale, g_followingScale);
         },
         {},
         {}},
        {"map",
         [] {
             g_game.menu->shown = false;
             g_game.mapView = true;
             g_render.scale.fixed = true;
             g_render.scale.tenths = FULL_SCALE_TENTHS;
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

    std::printf("%d rounds of %d frames, %d x %d\n", rounds, frames, g_windowWidth, g_windowHeight);
    std::printf("%-6s %9s %9s %9s %14s\n", "frame", "fps min", "median", "max", "cpu ms/frame");
    for (const Scene& scene : scenes) {
        std::printf("%-6s %9.1f %9.1f %9.1f %14.2f\n", scene.name,
                    *std::min_element(scene.fps.begin(), scene.fps.end()), median(scene.fps),
                    *std::max_element(scene.fps.begin(), scene.fps.end()), median(scene.cpuMsec));
    }
    const double bare = median(scenes[0].fps), quad = median(scenes[1].fps), menu = median(scenes[2].fps);
    for (int s : {3, 4, 5}) {
        const double m = median(scenes[s].fps);
        std::printf("%-6s / menu %.2f   / bare %.2f   / quad %.2f\n", scenes[s].name, m / menu, m / bare,
                    m / quad);
    }
    std::printf("scaled: %d tenths at the end (first %d), %d changes\n", g_followingScale.tenths,
                g_firstScaledTenths, g_scaledChanges);
    // A figure of frames that failed is no figure.
    const GLenum error = glGetError();
    if (g_render.phongProgram == 0 || error != GL_NO_ERROR) {
        std::fprintf(stderr, "frame benchmark: phong program %u, GL error 0x%x\n", g_render.phongProgram,
                     error);
        return 1;
    }
    return 0;
}
