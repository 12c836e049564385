#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/frame_pacing.h"

namespace {

TEST(FramePacing, DisplayPeriodFollowsTheRateAnd60HzStandsInForAnUnknownOne)
{
    struct Case {
        double hz, periodMs;
    };
    const Case cases[] = {{60.0, 1000.0 / 60},         {75.0, 1000.0 / 75},  {144.0, 1000.0 / 144},
                          {59.94, 1000.0 / 59.94},     {0.0, 1000.0 / 60},   {-30.0, 1000.0 / 60},
                          {std::nan(""), 1000.0 / 60}, {5000.0, 1000.0 / 60}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(displayPeriodMs(c.hz), c.periodMs) << c.hz << " Hz";
        EXPECT_DOUBLE_EQ(makeFramePacer(c.hz).periodMs, c.periodMs) << c.hz << " Hz";
    }
}

// Swap intervals of play in msec, one run of them, and the swap from which on
// the pacer must sleep (-1: never).
struct ProbeCase {
    const char* name;
    std::vector<double> intervals;
    int sleepsFrom;
};

std::vector<double> repeated(double ms, int count)
{
    return std::vector<double>(static_cast<size_t>(count), ms);
}

std::vector<double> joined(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FramePacing, SleepsOnlyOnceTheSwapsAreSeenOutrunningTheDisplay)
{
    std::vector<double> vsyncJitter;
    for (int i = 0; i < 200; ++i) {
        vsyncJitter.push_back(i % 7 == 3 ? 33.3 : 16.4 + (i % 3) * 0.2); // a missed frame now and then
    }
    const ProbeCase cases[] = {
        // A software rasteriser whose swap waits for nothing: 5 ms frames.
        {"swap that does not wait", repeated(5.0, 40), SWAP_PROBE_INTERVALS - 1},
        // A first frame that compiles shaders does not hide the pace after it.
        {"slow first frame", joined({310.0, 40.0}, repeated(5.0, 40)), 1 + SWAP_PROBE_INTERVALS - 1},
        {"swap that waits for the display", vsyncJitter, -1},
        // Frames slower than the display cannot outrun it; sleeping would
        // only cost them more.
        {"machine slower than the display", repeated(30.0, 200), -1},
        // The machine recovers: once most of the last intervals are short,
        // the swap has shown that it does not wait.
        {"slow machine that recovers", joined(repeated(30.0, 50), repeated(6.0, 20)), 50 + 6},
        // Swaps on either side of a stay in a menu or the pause are not one
        // run: those gaps neither count as long frames nor hide the short ones.
        {"short runs between stays in menus",
         [] {
             std::vector<double> v;
             for (int i = 0; i < 60; ++i) {
                 v.push_back(i % 3 == 0 ? 5.0 : 400.0);
             }
             return v;
         }(),
         3 * (SWAP_PROBE_INTERVALS - 1)},
    };
    for (const ProbeCase& c : cases) {
        FramePacer pacer = makeFramePacer(60.0);
        double now = 1000.0;
        noteSwap(pacer, now);
        int sleptFrom = -1;
        for (size_t i = 0; i < c.intervals.size(); ++i) {
            now += c.intervals[i];
            noteSwap(pacer, now);
            if (pacer.sleeping && sleptFrom < 0) {
                sleptFrom = static_cast<int>(i);
            }
        }
        EXPECT_EQ(sleptFrom, c.sleepsFrom) << c.name;
    }
}

TEST(FramePacing, OutrunNeedsAFullProbeAndAMedianUnderThreeQuartersOfThePeriod)
{
    const double period = 1000.0 / 60;
    EXPECT_FALSE(swapOutrunsDisplay(repeated(1.0, SWAP_PROBE_INTERVALS - 1), period));
    EXPECT_TRUE(swapOutrunsDisplay(repeated(1.0, SWAP_PROBE_INTERVALS), period));
    EXPECT_TRUE(swapOutrunsDisplay(repeated(12.4, SWAP_PROBE_INTERVALS), period));
    EXPECT_FALSE(swapOutrunsDisplay(repeated(12.6, SWAP_PROBE_INTERVALS), period));
    // Five long intervals among twelve do not hide seven short ones.
    EXPECT_TRUE(swapOutrunsDisplay(joined(repeated(40.0, 5), repeated(5.0, 7)), period));
    EXPECT_FALSE(swapOutrunsDisplay(joined(repeated(40.0, 7), repeated(5.0, 5)), period));
}

TEST(FramePacing, AnUnsleepingPacerNeverDelaysAStep)
{
    FramePacer pacer = makeFramePacer(60.0);
    for (double now : {0.0, 3.0, 20.0, 5000.0}) {
        EXPECT_EQ(nextStepDelay(pacer, now), 0);
    }
}

// A machine under the sleeping pacer: every step starts when its timer fires
// (whole msec, as GLUT's timers) or, if the frame before ran longer, when it
// ends; frame costs by step. Returns the intervals between steps.
std::vector<double> pacedIntervals(const std::vector<double>& frameCostMs)
{
    FramePacer pacer = makeFramePacer(60.0);
    pacer.sleeping = true;
    double now = 100.0;
    std::vector<double> intervals;
    for (double cost : frameCostMs) {
        const int delay = nextStepDelay(pacer, now);
        EXPECT_GE(delay, 0);
        const double next = std::max(now + delay, now + cost);
        intervals.push_back(next - now);
        now = next;
    }
    return intervals;
}

TEST(FramePacing, SleepingStepsComeOnePeriodApartAndALateStepIsNotCaughtUp)
{
    const double period = 1000.0 / 60;
    struct Phase {
        double costMs;
        int steps;
    };
    struct Case {
        const char* name;
        std::vector<Phase> phases;
    };
    const Case cases[] = {
        {"fast machine", {{4.0, 600}}},
        {"machine that suddenly slows", {{4.0, 120}, {25.0, 60}, {4.0, 120}}},
        {"one stall of two seconds", {{4.0, 60}, {2000.0, 1}, {4.0, 120}}},
        {"frames just under the period", {{16.0, 300}}},
    };
    for (const Case& c : cases) {
        std::vector<double> costs;
        for (const Phase& p : c.phases) {
            costs.insert(costs.end(), static_cast<size_t>(p.steps), p.costMs);
        }
        const std::vector<double> intervals = pacedIntervals(costs);
        double fastSum = 0.0;
        int fastCount = 0;
        for (size_t i = 0; i < intervals.size(); ++i) {
            if (costs[i] > period) {
                // A slow frame is never made slower by a sleep.
                EXPECT_DOUBLE_EQ(intervals[i], costs[i]) << c.name << ", step " << i;
                continue;
            }
            // Whole-msec timers: 16 or 17 msec, never a burst to catch up.
            EXPECT_GE(intervals[i], 16.0) << c.name << ", step " << i;
            EXPECT_LE(intervals[i], 17.0) << c.name << ", step " << i;
            fastSum += intervals[i];
            ++fastCount;
        }
        // Outside the slow stretches the rate is the display's.
        EXPECT_NEAR(fastSum / fastCount, period, 0.1) << c.name;
    }
}

} // namespace
