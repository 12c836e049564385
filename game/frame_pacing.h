// The pace of play: whether the display's swap already holds frames to its
// rate, and otherwise how long to sleep before each step so that play is
// drawn at the display's rate and no faster. Plain arithmetic on times in
// msec; the GLUT side lives in the scheduler.
#pragma once

#include <vector>

// The rate assumed when the display does not tell its own.
constexpr double DEFAULT_DISPLAY_HZ = 60.0;
// Swap intervals of play looked at to learn whether the swap waits for the
// display: a frame that outruns the display this often (by the median)
// shows that it does not.
constexpr int SWAP_PROBE_INTERVALS = 12;
// An interval shorter than this share of the display's period could not
// have waited for the display.
constexpr double OUTRUN_SHARE = 0.75;
// Swaps further apart than this (a menu, the pause, a stall) are not one
// run of frames: the interval between them says nothing about the display.
constexpr double PROBE_GAP_MS = 250.0;

// GLUT's timers count whole msec and fire when the main loop comes round to
// them: a step this much after its deadline is still on time.
constexpr double LATE_STEP_MS = 2.0;

struct FramePacer {
    double periodMs = 1000.0 / DEFAULT_DISPLAY_HZ; // one frame of the display
    // The driver took swap interval 1: its swap may wait for the display.
    bool swapControlled = false;
    // The swap was seen outrunning the display: play sleeps between steps.
    bool sleeping = false;
    std::vector<double> probeIntervals; // msec between play swaps, latest last
    double lastSwapMs = -1.0;           // end of the last play swap, -1 before any
    double deadlineMs = -1.0;           // when the next paced step is due, -1 before any
};

// The display's period in msec from its refresh rate in Hz; a rate that is
// unknown (0 or less) or not a display's (over 1000 Hz) gives 60 Hz.
double displayPeriodMs(double refreshHz);
// A pacer for a display refreshing at refreshHz (0 when unknown).
FramePacer makeFramePacer(double refreshHz);
// True when these intervals between swaps (msec) show frames coming faster
// than the display's period allows: the median is under OUTRUN_SHARE of it.
// Needs SWAP_PROBE_INTERVALS intervals; fewer prove nothing.
bool swapOutrunsDisplay(const std::vector<double>& intervalsMs, double periodMs);
// Notes the end of a play frame's swap at nowMs; once the swaps are seen to
// outrun the display, the pacer starts sleeping and stays so for the run.
void noteSwap(FramePacer& pacer, double nowMs);
// For a paced step that starts at nowMs: the msec to sleep before the next
// one, so that steps come one display period apart on average. A step late
// by more than LATE_STEP_MS starts a new count instead of hurrying to catch up.
// 0 while the pacer is not sleeping: the swap paces play by itself.
int nextStepDelay(FramePacer& pacer, double nowMs);
