// Choosing the render scale from frame costs: a median over the frames drawn
// at the current scale, one tenth at a time, with a hold after every change.
#include "game/render_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Steers the scene's scale so that the median frame stays within its budget. noteFrameCost gathers
// costs, waits out the hold and picks a direction; changeTo applies the step and clears the
// history, so costs of two scales never mix. restartScale also resets the hold.
float median(std::vector<float> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5f * (v[n / 2 - 1] + v[n / 2]);
}

void changeTo(RenderScale& scale, int tenths)
{
    const bool up = tenths > scale.tenths;
    // A step down right after a step up doubles the hold: 15, 30, 60 and so on to 960. Only
    // restartScale shortens it again.
    if (!up && scale.lastChangeUp) {
        scale.stepUpHold = std::min(2 * scale.stepUpHold, LONGEST_STEP_UP_HOLD_FRAMES);
    }
    scale.lastChangeUp = up;
    scale.tenths = tenths;
    scale.history.clear();
    scale.framesSinceChange = 0;
}

} // namespace

bool isSoftwareRenderer(const char* rendererName)
{
    if (rendererName == nullptr) {
        return false;
    }
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (std::strstr(rendererName, name) != nullptr) {
            return true;
        }
    }
    return false;
}

int firstScaleTenths(bool softwareRenderer, int width, int height)
{
    const double pixels = static_cast<double>(std::max(width, 1)) * std::max(height, 1);
    if (!softwareRenderer || pixels <= SOFTWARE_FULL_SCALE_PIXELS) {
        return FULL_SCALE_TENTHS;
    }
    // At 1600 x 1200 the root of 720000 / 1920000 is 0.61, giving 6 tenths. Rounding down keeps
    // the scene within the pixel count unless the clamp raises it to 5.
    const int tenths = static_cast<int>(std::floor(10.0 * std::sqrt(SOFTWARE_FULL_SCALE_PIXELS / pixels)));
    return std::clamp(tenths, LEAST_SCALE_TENTHS, FULL_SCALE_TENTHS);
}

float scaleFactor(const RenderScale& scale)
{
    return static_cast<float>(scale.tenths) / FULL_SCALE_TENTHS;
}

int scaledSide(const RenderScale& scale, int side)
{
    return std::max(
        1, static_cast<int>(std::lround(static_cast<double>(side) * scale.tenths / FULL_SCALE_TENTHS)));
}

void restartScale(RenderScale& scale, int tenths)
{
    scale.tenths = std::clamp(tenths, LEAST_SCALE_TENTHS, FULL_SCALE_TENTHS);
    scale.history.clear();
    scale.framesSinceChange = 0;
    scale.stepUpHold = SCALE_HOLD_FRAMES;
    scale.lastChangeUp = false;
}

bool noteFrameCost(RenderScale& scale, FrameCost cost, float budgetMs)
{
    if (scale.fixed) {
        return false;
    }
    scale.history.push_back(cost);
    if (scale.history.size() > static_cast<size_t>(SCALE_HISTORY_FRAMES)) {
        scale.history.erase(scale.history.begin());
    }
    ++scale.framesSinceChange;
    if (scale.framesSinceChange < SCALE_HOLD_FRAMES) {
        return false;
    }

    std::vector<float> frames, scenes;
    for (const FrameCost& c : scale.history) {
        frames.push_back(c.frameMs);
        // Capping the scene at its frame keeps the remainder, frame - scene, from going negative
        // in the prediction below.
        scenes.push_back(std::min(c.sceneMs, c.frameMs));
    }
    // The cost pushed above means neither list is empty, which median requires.
    const float frame = median(frames);
    const float scene = median(scenes);
    if (frame > budgetMs) {
        if (scale.tenths > LEAST_SCALE_TENTHS) {
            changeTo(scale, scale.tenths - 1);
            return true;
        }
        return false;
    }
    if (scale.tenths < FULL_SCALE_TENTHS && scale.framesSinceChange >= scale.stepUpHold) {
        const float up = static_cast<float>(scale.tenths + 1) / static_cast<float>(scale.tenths);
        // Only the scene's share grows with the pixels. From 5 to 6 tenths, a 10 ms frame with 8
        // ms of scene becomes 2 + 8 * 1.44 = 13.5 ms; a 16 ms budget allows 12.8, so the scale
        // stays.
        const float predicted = (frame - scene) + scene * up * up;
        if (predicted < STEP_UP_SHARE * budgetMs) {
            changeTo(scale, scale.tenths + 1);
            return true;
        }
    }
    return false;
}

float frameBudgetMs(double periodMs)
{
    return static_cast<float>(periodMs) * BUDGET_SHARE;
}
