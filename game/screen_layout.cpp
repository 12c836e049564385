// The 4:3 area of the 2D screens and the heart size, from the window size.
#include "game/screen_layout.h"

#include <algorithm>

namespace {
constexpr float HEART_SIZE = 32.0f; // window pixels at 800 x 600
} // namespace

ScreenRect fitted4x3(int windowWidth, int windowHeight)
{
    const long long w = std::max(windowWidth, 0);
    const long long h = std::max(windowHeight, 0);
    long long width = w;
    long long height = h;
    if (w * 3 <= h * 4) {
        height = (w * 3 + 2) / 4; // w * 3 / 4 rounded; never more than h
    } else {
        width = (h * 4 + 1) / 3; // h * 4 / 3 rounded; below w
    }
    return ScreenRect{static_cast<int>((w - width) / 2), static_cast<int>((h - height) / 2),
                      static_cast<int>(width), static_cast<int>(height)};
}

float heartSize(int windowWidth, int windowHeight)
{
    const ScreenRect area = fitted4x3(windowWidth, windowHeight);
    return HEART_SIZE * static_cast<float>(area.height) / static_cast<float>(DESIGN_HEIGHT);
}
