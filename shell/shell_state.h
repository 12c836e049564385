// The shell's own state between the window system's calls: what the answers
// to X errors, the focus watch, the pointer hold, the warm-up, the clock and
// start-up keep from one callback or timer to the next. One record for the
// run, g_shell (game/globals.h); each part is written only by the module
// named beside it.
#pragma once

#include <string>

#include "game/frame_pacing.h"
#include "game/settings/settings_file.h"
#include "shell/sound_device.h"
#include "sound/sound_mix.h"

// The game window's first size and place, and its title.
constexpr int WINDOW_WIDTH = 800;
constexpr int WINDOW_HEIGHT = 600;
constexpr int WINDOW_X = 80;
constexpr int WINDOW_Y = 80;
constexpr const char* WINDOW_TITLE = "Mirevault";

// The window's place on the screen, in pixels, as GLUT reports it.
struct WindowPlace {
    int x = WINDOW_X, y = WINDOW_Y;
    int width = WINDOW_WIDTH, height = WINDOW_HEIGHT;
};

// What a switch to or from full screen leaves to do (shell/window).
struct FullScreenSwitch {
    // Where the window was before the switch to full screen.
    WindowPlace windowedPlace;
    // A switch moves and resizes the window, in an order the window manager
    // chooses: it is under way until the first reshape that reports another
    // size than the one the switch started from, and the first move.
    bool awaitingResize = false;
    bool awaitingMove = false;
    int switchedFromWidth = 0, switchedFromHeight = 0;
    // A switch back to the window was asked for (at restoreAskedAt, msec)
    // and the window does not stand at windowedPlace yet: in a burst of F11
    // presses what GLUT reports may still be the full screen, and the
    // windowed place is still the one being given back.
    bool restorePending = false;
    int restoreAskedAt = 0;
    // Times the place or the size was asked for again after a restore came
    // back wrong.
    int restorePlaceRetries = 0;
    // A window manager makes the window full screen (EWMH); without one
    // freeglut resizes it itself. Asked once, when the window opens, as
    // freeglut does.
    bool windowManagerTakesIt = false;
};

// Everything that decides when a step runs and how the frames are counted.
// Its functions are shell/scheduler.h.
struct Scheduler {
    // The game step that GLUT's idle callback and the menu timer run (idle);
    // set at start-up, null until then.
    void (*step)() = nullptr;
    // The window is unmapped (minimised) or wholly under other windows.
    bool windowHidden = false;
    // GLUT's idle callback is in place: the game steps as fast as it can.
    bool stepping = true;
    // A shown menu is a still picture that only the keys and the pointer
    // change: it steps only when one of them wakes it, and draws only what
    // changed. Off until start-up turns it on, so that tests driving idle
    // themselves see the old steady steps.
    bool menusPaced = false;
    // Play whose swap does not wait for the display (a software rasteriser,
    // a driver without swap control) steps on a GLUT timer at the display's
    // rate: between steps the process sleeps in GLUT's wait for events, so a
    // key or a pointer motion is still taken at once and seen by the very
    // next step. Off until start-up turns it on, like the menus' pace.
    bool playPaced = false;
    bool playTimerPending = false;
    // The pace of play (game/frame_pacing.h): the display's period, whether
    // the swap waits for it and whether play sleeps between steps. Made for
    // 60 Hz; start-up sets the display's rate.
    FramePacer pacer;
    // The clock of play: restarted whenever play begins or resumes, so that
    // time spent in a menu or paused is not walked through in the first step.
    bool playing = false;
    int previousPlayTime = 0; // msec of elapsed time at the end of the last play step
    // Frames drawn since the title last showed the rate; the once-a-second
    // timer that shows it runs from the first frame on.
    bool countStarted = false;
    int frameCount = 0;
};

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
enum class WarmUpStage { OFF, ARMED, PICTURES, PROGRAMS, DEAL, UNSEEN_FRAME, SHARP_PICTURES, DONE };

struct WarmUpState {
    WarmUpStage stage = WarmUpStage::OFF;
    bool timerPending = false;
    // When the player last pressed or released a key (steady msec).
    double lastInput = -1e9;
    // What loading and dealing the first game said on the console, told
    // when the game is taken.
    std::string heldConsole;
    // The sound device waits for the first title frame to be shown.
    bool soundWaiting = false;
};

// The game's sound (shell/game_sound): the OpenAL device start-up opens,
// without context when there is none (the game then plays without sound);
// the footfalls' pacing, moved on by every sound step; and the cues the
// steps raise for the next sound step, which clears them.
struct GameSound {
    SoundDevice device;
    SoundPacing pacing;
    SoundCues cues;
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
    GameSound sound;
    Scheduler scheduler; // shell/scheduler
    // Where the settings in force (g_game.settings) are kept: chosen by
    // start-up (shell/main), written after each change the game's step
    // reports (shell/game_step).
    SettingsKeeping settingsFile;
    FullScreenSwitch fullScreen; // shell/window
};
