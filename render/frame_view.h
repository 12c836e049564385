// What the frame's drawing needs to know of the window the shell shows it in.
#pragma once

struct FrameView {
    // The window's size in pixels, as reshape last stored it (0 before the
    // window is first shown).
    int width = 0;
    int height = 0;
};
