// Where the 2D screens go in a window of any size: the 4:3 area that the
// pictures and the map are scaled into, and the size of the heart strip.
// Pure arithmetic on window pixels; no GL.
#pragma once

// The pictures, the map and the hearts are drawn for a screen of this size;
// in a window of exactly this size every screen is drawn one unit per pixel.
constexpr int DESIGN_WIDTH = 800;
constexpr int DESIGN_HEIGHT = 600;

// A rectangle of window pixels, origin at the window's bottom-left corner, as
// glViewport takes it.
struct ScreenRect {
    int x, y;
    int width, height;
};

// The largest 4:3 area that fits a window of that size, centred (halves
// truncated), sides rounded to the nearest pixel; the bars on the other two
// sides are left to the clear colour. A size of 0 or less gives an empty
// rectangle, never a negative one.
ScreenRect fitted4x3(int windowWidth, int windowHeight);

// Side of one heart of the strip, in window pixels: 32 at 800 x 600 and in
// proportion to the height of the fitted 4:3 area otherwise, so the strip
// keeps its share of the picture at any window size.
float heartSize(int windowWidth, int windowHeight);
