// Reading back what the game drew into the test window, and recorded frames
// to compare it with.
#pragma once

#include <string>
#include <vector>

// An RGB picture, rows from the top, three bytes a pixel.
struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // The pixel at (x, y) from the top-left corner.
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// The back buffer just drawn (Mesa keeps it through a swap), from the
// window's bottom-left corner, turned so that rows run from the top.
Frame readFrame(int width, int height);
// A binary PPM picture; an empty frame when the file cannot be read.
Frame readPpm(const std::string& path);
// True when the file was written whole.
bool writePpm(const Frame& frame, const std::string& path);
