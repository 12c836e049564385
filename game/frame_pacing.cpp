// Deciding the pace of play from swap times: the display's own pace when its
// swap waits for it, else sleeps to one display period per step.
#include "game/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

} // namespace

double displayPeriodMs(double refreshHz)
{
    if (!(refreshHz > 0.0) || refreshHz > 1000.0) {
        refreshHz = DEFAULT_DISPLAY_HZ;
    }
    return 1000.0 / refreshHz;
}

FramePacer makeFramePacer(double refreshHz)
{
    FramePacer pacer;
    pacer.periodMs = displayPeriodMs(refreshHz);
    return pacer;
}

bool swapOutrunsDisplay(const std::vector<double>& intervalsMs, double periodMs)
{
    if (intervalsMs.size() < static_cast<size_t>(SWAP_PROBE_INTERVALS)) {
        return false;
    }
    return median(intervalsMs) < OUTRUN_SHARE * periodMs;
}

void noteSwap(FramePacer& pacer, double nowMs)
{
    const double last = pacer.lastSwapMs;
    pacer.lastSwapMs = nowMs;
    // Sleeping frames are spaced by the pacer itself: they tell nothing.
    if (pacer.sleeping || last < 0.0 || nowMs - last > PROBE_GAP_MS || nowMs < last) {
        return;
    }
    pacer.probeIntervals.push_back(nowMs - last);
    if (pacer.probeIntervals.size() > static_cast<size_t>(SWAP_PROBE_INTERVALS)) {
        pacer.probeIntervals.erase(pacer.probeIntervals.begin());
    }
    if (swapOutrunsDisplay(pacer.probeIntervals, pacer.periodMs)) {
        pacer.sleeping = true;
        pacer.probeIntervals.clear();
        pacer.deadlineMs = -1.0;
    }
}

int nextStepDelay(FramePacer& pacer, double nowMs)
{
    if (!pacer.sleeping) {
        return 0;
    }
    // This step was due at the deadline; the next one is due a period after
    // it. A step later than GLUT's timers can explain came after a slow
    // frame or a stall: the count starts again from now rather than
    // hurrying the next steps to catch up.
    if (pacer.deadlineMs < 0.0 || nowMs - pacer.deadlineMs > LATE_STEP_MS ||
        pacer.deadlineMs - nowMs > pacer.periodMs) {
        pacer.deadlineMs = nowMs;
    }
    pacer.deadlineMs += pacer.periodMs;
    return std::max(0, static_cast<int>(std::lround(pacer.deadlineMs - nowMs)));
}
