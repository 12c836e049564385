// The render scale of play: the share of the window's size, on each side, at
// which the 3D scene is drawn so that a frame fits the display's period.
// Decided from what the frames cost to draw; the HUD, map, menus and pause
// panel are always drawn at the window's own size.
#pragma once

#include <vector>

// The scale is kept in tenths: steps of 10 %, from the whole window down to
// half of it on each side.
constexpr int FULL_SCALE_TENTHS = 10;
constexpr int LEAST_SCALE_TENTHS = 5;
// Frames of cost looked at for a decision, and frames drawn at a new scale
// before the next one, so that the scale does not hunt.
constexpr int SCALE_HISTORY_FRAMES = 30;
constexpr int SCALE_HOLD_FRAMES = 15;
// A step up undone by the next change was one the machine could not keep
// (a busy machine wobbles round the budget): the hold before the next step
// up doubles each time, up to this many frames, so that the scale settles.
constexpr int LONGEST_STEP_UP_HOLD_FRAMES = 960;
// A frame's budget is this share of the display's period: a frame whose
// drawing fits the period keeps the display's rate. The median of the
// history already leaves out the odd frame a busy machine slows.
constexpr float BUDGET_SHARE = 1.0f;
// A step up is taken only when the frame it predicts fits this share of the
// budget: a margin so that a step up is not undone by the next decision.
constexpr float STEP_UP_SHARE = 0.8f;
// Below this many pixels a software rasteriser draws the whole scene in its
// budget; above it the first scale shrinks the scene to about this count.
constexpr int SOFTWARE_FULL_SCALE_PIXELS = 800 * 600 * 3 / 2;

// What one frame cost to draw, in msec: the 3D scene alone (the drawing work
// of the scene, for example a GL timer query around it) and the whole frame
// (the scene, the overlay and the swap, without any wait for the display).
struct FrameCost {
    float sceneMs = 0.0f;
    float frameMs = 0.0f;
};

struct RenderScale {
    int tenths = FULL_SCALE_TENTHS;
    // A scale fixed by its owner (tests that compare frames): never changed.
    bool fixed = false;
    std::vector<FrameCost> history; // frames drawn at this scale, latest last, at most SCALE_HISTORY_FRAMES
    int framesSinceChange = 0;
    int stepUpHold = SCALE_HOLD_FRAMES; // frames at one scale before a step up
    bool lastChangeUp = false;
};

// True for the name (GL_RENDERER) of a renderer that rasterises on the
// processor: Mesa's llvmpipe, softpipe and swrast. Null is not one.
bool isSoftwareRenderer(const char* rendererName);
// The scale to start from in a window of this size: the whole window on a
// renderer with a GPU, and on a software rasteriser a scale that brings the
// scene near SOFTWARE_FULL_SCALE_PIXELS.
int firstScaleTenths(bool softwareRenderer, int width, int height);
// The scale as a factor, 0.5 to 1.
float scaleFactor(const RenderScale& scale);
// The size in pixels of the scene drawn at this scale in a window of the
// given size: each side scaled and rounded, at least 1.
int scaledSide(const RenderScale& scale, int side);
// Starts again at the given scale with no history, as after a new window size.
void restartScale(RenderScale& scale, int tenths);
// Notes the cost of a frame drawn at the current scale against a budget in
// msec; after SCALE_HOLD_FRAMES frames at one scale, steps down by one tenth
// when the median frame exceeds the budget, or up by one when the frame
// predicted at the next scale (the scene's cost following its pixel count)
// fits STEP_UP_SHARE of it and the step-up hold has passed. True when the
// scale changed.
bool noteFrameCost(RenderScale& scale, FrameCost cost, float budgetMs);
// The budget of a frame for a display period in msec.
float frameBudgetMs(double periodMs);
