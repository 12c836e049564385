// The game's shared state: the few globals that the GLUT callbacks read and
// write, all on the one GLUT thread, each with who makes it, who changes it
// and how long it lives. Only forward declarations here: a module that uses
// a record includes the record's own header.
#pragma once

#include <memory>
#include <string>

struct FullScreenSwitch;
struct Game;
struct KeyboardState;
struct MazeGrid;
struct MenuState;
struct Monster;
struct MouseLook;
struct Renderer;
struct Player;
struct Scheduler;
struct ShellState;
struct SoundCues;
struct SoundDevice;
struct SoundPacing;

// Window size in pixels: stored by reshape (shell/window), 0 until the window
// is first shown.
extern int g_windowWidth;
extern int g_windowHeight;

// Game-wide objects: made by start-up (shell/startup) and live until the
// process ends; never null once start-up has made them.
extern std::unique_ptr<KeyboardState> g_keyboard; // written by the key callbacks, aged by endFrame

// The game's one renderer (render/renderer.h): the pictures and model it
// loaded, the lists of the maze in play, the texture registry, the lamp and
// the materials, the phong program (g_render.phongProgram), the scale of the
// scene and its offscreen target. Defined in shell/globals.cpp; start-up
// fills it (the registry, the lamp, the program, the title's pictures), every
// new game rebuilds its maze lists, every frame moves its lamp and may change
// its scale (shell/display). Lives for the process.
extern Renderer g_render;

// The one run of the game (game/game.h): the screen shown, the game being
// played, the errand, game time, map view, pause, generator and settings.
// Lives for the process; start-up makes its menu and reads its settings,
// every new game replaces its maze, player and monster.
extern Game g_game;

// When the game steps: the sleep, the menus' pace, the clock of play and the
// frame-rate count (shell/scheduler). Lives for the run; start-up puts idle in
// it as the step.
extern Scheduler g_scheduler;

// What the pointer does to the view (actors/player.h): the pointer warp the
// GLUT shell or a test installs, and whether the next event is only a
// reference. Read by mouse look; lives for the run.
extern MouseLook g_mouseLook;

// What the shell's callbacks and timers keep between calls (shell/shell_state.h):
// the answers to X errors, the focus watch, the pointer hold, the warm-up,
// the clock and start-up. Lives for the run.
extern ShellState g_shell;

// What a switch to or from full screen leaves to do (shell/window). Lives for
// the run.
extern FullScreenSwitch g_fullScreenSwitch;

// Where the settings (g_game.settings) are kept ("" when there is no home to keep them in), and
// whether a write has failed this run, which stops further tries.
extern std::string g_settingsPath;
extern bool g_settingsUnwritable;

// The game's sound (shell/game_sound): the OpenAL device that start-up opens,
// without context when there is none (the game then plays without sound);
// the footfalls' pacing, moved on by every sound step; and the cues the
// steps raise for the next sound step, which clears them. Live for the run.
extern SoundDevice g_sound;
extern SoundPacing g_soundPacing;
extern SoundCues g_soundCues;

// Puts the state of play back as a fresh process has it before its first
// game, keeping the game-wide objects: no game, nothing carried, no map view,
// no pause, game time 0, the clock of play stopped and no sound cue pending. For the tests, which
// play many games in one process.
void resetPlayState();

// What a debug or test build does with a GL error found at the end of a draw
// function (render/gl_check.h): null prints it on standard error; the GL
// tests install one that fails the running test. Set before the first frame.
using GlErrorReport = void (*)(unsigned int error, const char* where);
extern GlErrorReport g_glErrorReport;
