// The shell's own state between the window system's calls: what the answers
// to X errors, the focus watch, the pointer hold, the warm-up, the clock and
// start-up keep from one callback or timer to the next. One record for the
// run, g_shell (game/globals.h); each part is written only by the module
// named beside it.
#pragma once

#include <string>

// A source of elapsed milliseconds that tests install (shell/clock.h).
using ClockSource = int (*)();

// What the loss of the window or of the X server leaves to do
// (shell/window_loss).
struct WindowLossState {
    // The game is ending: freeglut's clean-up at exit still asks about a
    // window that is gone, or talks to a server that is gone.
    bool leaving = false;
    // The server refused a request about the game window because it is gone.
    bool windowGone = false;
    // The window is unmapped, and whether the once-a-second check that it
    // still exists is set.
    bool unmapped = false;
    bool checkPending = false;
};

// The steps of the warm-up while the title is first shown (shell/warm_up).
enum class WarmUpStage { OFF, ARMED, PICTURES, PROGRAMS, DEAL, UNSEEN_FRAME, DONE };

struct WarmUpState {
    WarmUpStage stage = WarmUpStage::OFF;
    bool timerPending = false;
    // When the player last pressed or released a key (steady msec).
    double lastInput = -1e9;
    // What loading and dealing the first game said on the console, told
    // when the game is taken.
    std::string heldConsole;
};

struct ShellState {
    WindowLossState windowLoss;
    WarmUpState warmUp;
    // shell/focus: play asks X where the keyboard focus is (main turns it on).
    bool focusWatched = false;
    // shell/pointer_hold: play holds the pointer in the window (main turns it
    // on), and whether the X grab is in place now.
    bool holdPointerInPlay = false;
    bool pointerHeld = false;
    // shell/clock: a test's driven clock; null for GLUT's.
    ClockSource clockSource = nullptr;
    // shell/startup_rest: start-up for the title has left the rest to do.
    bool startUpRest = false;
};
