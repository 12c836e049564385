// The game's shared state: what the GLUT callbacks must reach, all on the one
// GLUT thread, each with who makes it, who changes it and how long it lives.
// Every one lives for the process. Only forward declarations here: a module
// that uses a record includes the record's own header.
#pragma once

#include <memory>

struct Game;
struct KeyboardState;
struct MouseLook;
struct Renderer;
struct ShellState;

// The one run of the game (game/game.h): the screen shown, the game being
// played, the errand, game time, map view, pause, generator and settings.
// Start-up makes its menu, seeds its generator and reads its settings; from
// then on the game's step (game/step_game.h) is its only writer.
extern Game g_game;

// The renderer (render/renderer.h): the pictures and model loaded once, the
// lists of the maze in play, the texture registry, the lamp, the materials,
// the phong program, the scene's scale and its target. Filled by start-up
// and the warm-up, its maze lists rebuilt for every game dealt, its lamp
// and scale moved by every frame (shell/display).
extern Renderer g_render;

// What the shell keeps between callbacks (shell/shell_state.h): the
// scheduler and its clock, the switch of full screen, the warm-up, the
// answers to X errors, the focus watch, the pointer hold, the settings file
// and the sound.
extern ShellState g_shell;

// What the window system's callbacks record for the next step: the window's
// size in pixels (reshape; 0 until the window is first shown), the keys
// (made by start-up, written by the key callbacks, aged by endFrame) and the
// pointer's motions in play with the warp that pulls it back (mouse look,
// game/pointer_look.h).
extern int g_windowWidth;
extern int g_windowHeight;
extern std::unique_ptr<KeyboardState> g_keyboard;
extern MouseLook g_mouseLook;

// What a debug or test build does with a GL error found at the end of a draw
// function (render/gl_check.h): null prints it on standard error; the GL
// tests install one that fails the running test. Set before the first frame.
using GlErrorReport = void (*)(unsigned int error, const char* where);
extern GlErrorReport g_glErrorReport;

// Puts the state of play back as a fresh process has it before its first
// game, keeping what lives for the run: no game, nothing carried, no map
// view, no pause, game time 0, the clock of play stopped and no sound cue
// pending. For the tests, which play many games in one process.
void resetPlayState();
