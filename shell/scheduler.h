// When the game steps: GLUT's idle callback taken away while a step would
// change nothing on screen (the game's sleep, and a shown menu waiting for
// the player), play stepped at the display's pace, the frame-rate count in
// the window title, and the record of all of it that g_scheduler holds.
#pragma once

#include "game/frame_pacing.h"

// Everything that decides when a step runs and how the frames are counted.
// One instance for the whole run, g_scheduler (game/globals.h).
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

// The window title shows the frames drawn in each period this long.
constexpr unsigned int FRAME_RATE_PERIOD_MILLISECONDS = 1000;

// True while stepping would change nothing on screen: play is paused, or the
// window is hidden or fully covered (in any screen).
bool gameAsleep();
// Removes GLUT's idle callback while the game is asleep and puts it back
// once it is awake; called after every step and change of state.
void sleepOrWake();
// Puts the idle callback back for at least one step; a game still asleep
// after that step takes it away again.
void wakeForAStep();
// From now on a shown menu steps only when a key or the pointer wakes it,
// rather than on every idle call; start-up turns it on once the callbacks
// are in place.
void paceMenus();
// Counts a frame drawn; the first one starts the timer that puts the count
// in the window title once a period, frames or none ("Mirevault - 0 FPS"
// on a still screen).
void countFrame();
// From now on play whose swap is seen not to wait for the display steps on a
// GLUT timer at the display's rate (game/frame_pacing.h) instead of as fast
// as the machine can draw; start-up turns it on with the menus' pace.
void pacePlay();
