// Carving the maze by a randomised depth-first walk.
#include "maze/carving.h"

#include <cstddef>
#include <vector>

#include "core/random.h"

void initBorder(MazeGrid& maze)
{
    const std::uint32_t w = maze.width, h = maze.height;
    maze.cells.assign(static_cast<std::size_t>(w) * h, 0);
    maze.discovered.assign(static_cast<std::size_t>(w) * h, 0);
    for (std::uint32_t r = 0; r < h; ++r) {
        for (std::uint32_t c = 0; c < w; ++c) {
            const size_t i = static_cast<std::size_t>(r) * w + c;
            std::uint8_t cell = CELL_CLOSED;
            std::uint8_t seen = 1;
            if ((c == 0 || c == w - 1) && (r == 0 || r == h - 1)) {
                cell = 0;
            } else if (c == 0) {
                cell = WALL_POS_X;
            } else if (c == w - 1) {
                cell = WALL_NEG_X;
            } else if (r == 0) {
                cell = WALL_POS_Y;
            } else if (r == h - 1) {
                cell = WALL_NEG_Y;
            } else {
                seen = 0;
            }
            maze.cells[i] = cell;
            maze.discovered[i] = seen;
        }
    }
}

void carveMaze(MazeGrid& maze)
{
    const int w = static_cast<int>(maze.width), h = static_cast<int>(maze.height);
    if (w < 3 || h < 3) {
        return; // no interior to carve
    }
    const int c0 = 1 + drawOverSpan(w - 2);
    const int r0 = 1 + drawOverSpan(h - 2);

    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(w - 2) * (h - 2));
    stack.push_back(r0 * w + c0);
    while (!stack.empty()) {
        const int cur = stack.back();
        int candidates[4];
        int n = 0;
        for (const int next :
             {cur - maze.columnStep, cur + maze.columnStep, cur - maze.rowStep, cur + maze.rowStep}) {
            if (maze.cells[next] == CELL_CLOSED) {
                candidates[n++] = next;
            }
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int next = candidates[drawOverSpan(n)];
        const int d = next - cur;
        if (d == maze.columnStep) {
            maze.cells[cur] &= ~WALL_POS_X;
            maze.cells[next] &= ~WALL_NEG_X;
        } else if (d == -maze.columnStep) {
            maze.cells[cur] &= ~WALL_NEG_X;
            maze.cells[next] &= ~WALL_POS_X;
        } else if (d == maze.rowStep) {
            maze.cells[cur] &= ~WALL_POS_Y;
            maze.cells[next] &= ~WALL_NEG_Y;
        } else {
            maze.cells[cur] &= ~WALL_NEG_Y;
            maze.cells[next] &= ~WALL_POS_Y;
        }
        stack.push_back(next);
    }
}
