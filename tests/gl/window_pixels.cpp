/*
 * Turns the GL back buffer into a top-down RGB picture and moves such pictures to and from binary
 * PPM files. Frames read from the window and from a file share one layout, so they can be compared
 * byte by byte.
 */
#include "window_pixels.h"

#include <GL/glew.h>

#include <algorithm>
#include <fstream>

Frame readFrame(int width, int height)
{
    Frame frame;
    frame.width = width;
    frame.height = height;
    std::vector<unsigned char> bottomUp(static_cast<size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    frame.rgb.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        // GL delivers the bottom row first: at height 3, output row 0 is taken from row 2.
        std::copy_n(&bottomUp[(height - 1 - y) * row], row, &frame.rgb[y * row]);
    }
    return frame;
}

Frame readPpm(const std::string& path)
{
    Frame frame;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> frame.width >> frame.height >> maximum;
    in.get(); // the one blank after the header
    // Checked before the resize, so a bad header never decides an allocation.
    if (!in || magic != "P6" || maximum != 255 || frame.width <= 0 || frame.height <= 0) {
        return Frame{};
    }
    frame.rgb.resize(static_cast<size_t>(frame.width) * frame.height * 3);
    in.read(reinterpret_cast<char*>(frame.rgb.data()), static_cast<std::streamsize>(frame.rgb.size()));
    // A file that ends early sets the stream's fail state, so a partial picture is never returned.
    return in ? frame : Frame{};
}

bool writePpm(const Frame& frame, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << frame.width << " " << frame.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(frame.rgb.data()),
              static_cast<std::streamsize>(frame.rgb.size()));
    return static_cast<bool>(out);
}
