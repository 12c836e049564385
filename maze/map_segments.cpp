// Which wall lines the map draws: those of the cells the player has found.
#include "maze/map_segments.h"

#include <cstddef>

// Turns each wall bit of a discovered cell into one unit-long segment on that cell's edge, in the
// maze units that buildMapList scales to the overlay.
std::vector<MapSegment> mapSegments(const MazeGrid& maze)
{
    std::vector<MapSegment> segments;
    for (std::uint32_t r = 0; r < maze.height; ++r) {
        for (std::uint32_t c = 0; c < maze.width; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * maze.width + c;
            // Flags missing from a short or empty discovered count as not found; cells must hold
            // an entry for every index that passes.
            if (i >= maze.discovered.size() || maze.discovered[i] == 0) {
                continue;
            }
            const std::uint8_t w = maze.cells[i];
            const float x0 = static_cast<float>(c), x1 = static_cast<float>(c + 1);
            const float y0 = static_cast<float>(r), y1 = static_cast<float>(r + 1);
            // In a maze 4 wide, row 1, column 2 is index 6, and this bit gives (2, 2) to (3, 2).
            if (w & WALL_POS_Y) {
                segments.push_back({x0, y1, x1, y1});
            }
            if (w & WALL_NEG_Y) {
                segments.push_back({x0, y0, x1, y0});
            }
            if (w & WALL_POS_X) {
                segments.push_back({x1, y0, x1, y1});
            }
            if (w & WALL_NEG_X) {
                segments.push_back({x0, y0, x0, y1});
            }
        }
    }
    return segments;
}
