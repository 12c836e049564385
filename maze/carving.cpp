// Carving the maze by a randomised depth-first walk.
#include "maze/carving.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "math/random.h"

void initBorder(MazeGrid& maze)
{
    const std::size_t w = maze.width, h = maze.height;
    // A closed, undiscovered interior; then the ring, each border cell with
    // the one face that looks out of the maze, laid so that the rule for a
    // corner wins over a column's, and a column's over a row's.
    maze.cells.assign(w * h, CELL_CLOSED);
    maze.discovered.assign(w * h, 0);
    if (w == 0 || h == 0) {
        return;
    }
    std::uint8_t* cells = maze.cells.data();
    std::fill(maze.discovered.begin(), maze.discovered.begin() + w, 1);
    std::fill(maze.discovered.end() - w, maze.discovered.end(), 1);
    std::fill(cells + (h - 1) * w, cells + h * w, WALL_NEG_Y);
    std::fill(cells, cells + w, WALL_POS_Y);
    for (std::size_t r = 0; r < h; ++r) {
        maze.discovered[r * w] = 1;
        maze.discovered[r * w + w - 1] = 1;
        cells[r * w + w - 1] = WALL_NEG_X;
        cells[r * w] = WALL_POS_X;
    }
    for (const std::size_t corner : {std::size_t{0}, w - 1, (h - 1) * w, h * w - 1}) {
        cells[corner] = 0;
    }
}

void carveMaze(MazeGrid& maze, Random& random)
{
    const int w = static_cast<int>(maze.width), h = static_cast<int>(maze.height);
    if (w < 3 || h < 3) {
        return; // no interior to carve
    }
    const int c0 = 1 + pickOverSpan(random, w - 2);
    const int r0 = 1 + pickOverSpan(random, h - 2);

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
        const int next = candidates[pickOverSpan(random, n)];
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
