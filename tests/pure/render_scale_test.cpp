#include <gtest/gtest.h>

#include <vector>

#include "game/render_scale.h"

namespace {

TEST(RenderScale, SoftwareRenderersAreKnownByName)
{
    EXPECT_TRUE(isSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(isSoftwareRenderer("softpipe"));
    EXPECT_TRUE(isSoftwareRenderer("Mesa X11 swrast"));
    EXPECT_TRUE(isSoftwareRenderer("Software Rasterizer"));
    EXPECT_FALSE(isSoftwareRenderer("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(isSoftwareRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(isSoftwareRenderer(""));
    EXPECT_FALSE(isSoftwareRenderer(nullptr));
}

TEST(RenderScale, FirstScaleFollowsTheRendererAndTheWindowSize)
{
    struct Case {
        bool software;
        int width, height;
        int tenths;
    };
    const Case cases[] = {
        {false, 1920, 1080, 10}, {false, 3840, 2160, 10}, // a GPU starts at the whole window
        {true, 800, 600, 10},    {true, 960, 720, 10},    // a software rasteriser up to 1.5 x 800 x 600
        {true, 1024, 768, 9},    {true, 1280, 1024, 7},
        {true, 1920, 1080, 5},   {true, 3840, 2160, 5}, // never under half of each side
        {true, 0, 0, 10},        {true, 1, 1, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstScaleTenths(c.software, c.width, c.height), c.tenths)
            << (c.software ? "software " : "gpu ") << c.width << " x " << c.height;
    }
}

TEST(RenderScale, ScaledSidesAreRoundedAndNeverEmpty)
{
    RenderScale scale;
    EXPECT_EQ(scaledSide(scale, 800), 800);
    scale.tenths = 5;
    EXPECT_EQ(scaledSide(scale, 1920), 960);
    EXPECT_EQ(scaledSide(scale, 1081), 541);
    EXPECT_EQ(scaledSide(scale, 1), 1);
    EXPECT_EQ(scaledSide(scale, 0), 1);
    scale.tenths = 7;
    EXPECT_EQ(scaledSide(scale, 1080), 756);
    EXPECT_FLOAT_EQ(scaleFactor(scale), 0.7f);
    restartScale(scale, 2);
    EXPECT_EQ(scale.tenths, LEAST_SCALE_TENTHS);
    restartScale(scale, 12);
    EXPECT_EQ(scale.tenths, FULL_SCALE_TENTHS);
}

// A machine whose scene costs fullSceneMs at the whole window, following the
// pixel count at a lower scale, and restMs for the rest of the frame; noise
// is a share added and taken off in turn.
struct Machine {
    float fullSceneMs, restMs;
    int frames;
    float noise = 0.0f;
};

struct ScaleRun {
    std::vector<int> tenthsByFrame;
    std::vector<int> changeFrames;
};

ScaleRun drive(RenderScale& scale, const std::vector<Machine>& phases, float budgetMs)
{
    ScaleRun run;
    int frame = 0;
    for (const Machine& m : phases) {
        for (int i = 0; i < m.frames; ++i, ++frame) {
            const float s = scaleFactor(scale);
            const float wobble = 1.0f + ((frame * 7919) % 5 - 2) * 0.5f * m.noise;
            const float scene = m.fullSceneMs * s * s * wobble;
            if (noteFrameCost(scale, {scene, scene + m.restMs * wobble}, budgetMs)) {
                run.changeFrames.push_back(frame);
            }
            run.tenthsByFrame.push_back(scale.tenths);
        }
    }
    return run;
}

TEST(RenderScale, TheScaleStepsByTenthsWithAHoldAndSettlesWhereTheFrameFits)
{
    const float budget = frameBudgetMs(1000.0 / 60); // 16.7 msec
    struct Case {
        const char* name;
        int startTenths;
        std::vector<Machine> phases;
        int settledTenths;
        int changes;
    };
    const Case cases[] = {
        // 800 x 600 on this machine: the budget holds, the scene stays whole.
        {"frame that fits", 10, {{4.0f, 1.5f, 600, 0.2f}}, 10, 0},
        {"frame just inside the budget", 10, {{12.0f, 2.5f, 600}}, 10, 0},
        // Full screen on two rasteriser threads: even the rest of the frame
        // is over the budget; the scene goes to half size and stays there.
        {"rest of the frame over the budget", 10, {{37.0f, 20.0f, 600}}, 5, 5},
        // A machine that suddenly slows: down to the largest scale that fits
        // (2 + 25 x 0.49 = 14.25 msec at 0.7, 18 at 0.8).
        {"machine that suddenly slows", 10, {{5.0f, 2.0f, 300}, {25.0f, 2.0f, 300}}, 7, 3},
        // And recovers: back up a tenth at a time to the whole window.
        {"machine that recovers", 10, {{5.0f, 2.0f, 100}, {25.0f, 2.0f, 200}, {5.0f, 2.0f, 300}}, 10, 6},
        // A first scale that was too cautious climbs while the next step up
        // leaves a margin (4 + 8.82 = 12.8 msec at 0.7; 0.8 would come to
        // 15.5, over 0.8 of the budget).
        {"first scale too low", 5, {{18.0f, 4.0f, 600}}, 7, 2},
    };
    for (const Case& c : cases) {
        RenderScale scale;
        restartScale(scale, c.startTenths);
        const ScaleRun run = drive(scale, c.phases, budget);
        EXPECT_EQ(scale.tenths, c.settledTenths) << c.name;
        EXPECT_EQ(run.changeFrames.size(), static_cast<size_t>(c.changes)) << c.name;
        int previous = -SCALE_HOLD_FRAMES;
        int previousTenths = c.startTenths;
        for (size_t i = 0; i < run.changeFrames.size(); ++i) {
            const int frame = run.changeFrames[i];
            // Every change waits out the hold, and moves one tenth.
            EXPECT_GE(frame - previous, SCALE_HOLD_FRAMES) << c.name << ", change " << i;
            const int tenths = run.tenthsByFrame[static_cast<size_t>(frame)];
            EXPECT_EQ(std::abs(tenths - previousTenths), 1) << c.name << ", change " << i;
            EXPECT_GE(tenths, LEAST_SCALE_TENTHS);
            EXPECT_LE(tenths, FULL_SCALE_TENTHS);
            previous = frame;
            previousTenths = tenths;
        }
    }
}

TEST(RenderScale, ASlowdownIsAnsweredWithinAboutHalfTheHistory)
{
    RenderScale scale;
    const ScaleRun run = drive(scale, {{5.0f, 2.0f, 300}, {25.0f, 2.0f, 60}}, frameBudgetMs(1000.0 / 60));
    ASSERT_FALSE(run.changeFrames.empty());
    EXPECT_GE(run.changeFrames.front(), 300);
    EXPECT_LE(run.changeFrames.front(), 300 + SCALE_HISTORY_FRAMES / 2 + 1);
}

TEST(RenderScale, ANoisyMachineNearAThresholdChangesScaleAtMostOnceASecond)
{
    // Full screen on many rasteriser threads: the frame at 0.7 and at 0.8 lie
    // either side of the budget (6 + 18 x 0.49 = 14.8 msec, 6 + 18 x 0.64 =
    // 17.5) and the frames wobble by 20 %.
    RenderScale scale;
    const ScaleRun run = drive(scale, {{18.0f, 6.0f, 1200, 0.2f}}, frameBudgetMs(1000.0 / 60));
    int late = 0;
    for (int frame : run.changeFrames) {
        late += frame >= 300;
    }
    EXPECT_LE(late, (1200 - 300) / 60) << "changes in 15 s of steady play";
    EXPECT_LE(run.tenthsByFrame.back(), 7);
}

TEST(RenderScale, ABusyMachineWobblingRoundTheBudgetSettlesInsteadOfHunting)
{
    // Full screen on many rasteriser threads on a shared machine: the whole
    // window costs 11 to 19 msec a frame by bursts of other work, the budget
    // 16.7; every step up from 0.9 to the whole window is undone soon after.
    RenderScale scale;
    std::vector<Machine> phases;
    for (int burst = 0; burst < 40; ++burst) {
        phases.push_back({burst % 2 ? 16.0f : 8.0f, 3.0f, 30});
    }
    const ScaleRun run = drive(scale, phases, frameBudgetMs(1000.0 / 60));
    int late = 0;
    for (int frame : run.changeFrames) {
        late += frame >= 600;
    }
    EXPECT_LE(late, (1200 - 600) / 60) << "changes after the first 10 s";
    EXPECT_GE(run.changeFrames.size(), 2u) << "the machine never wobbled over the budget";
}

TEST(RenderScale, AFixedScaleNeverMoves)
{
    RenderScale scale;
    restartScale(scale, 5);
    scale.fixed = true;
    const ScaleRun run = drive(scale, {{1.0f, 1.0f, 100}, {80.0f, 30.0f, 100}}, 15.0f);
    EXPECT_TRUE(run.changeFrames.empty());
    EXPECT_EQ(scale.tenths, 5);
}

} // namespace
