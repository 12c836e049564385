// Carving the maze by a randomised depth-first walk and turning its walls
// into the collision grid that movement asks.
#include "maze/carving.h"

#include <cmath>
#include <vector>

#include "core/random.h"

namespace {

// A local sub-cell position is "low" on the first two of ten, "high" on the
// last three: a wall's blocked band is 0.2 deep on a cell's low side and 0.3
// on its high side.
bool isLow(int local)
{
    return local <= 1;
}

bool isHigh(int local)
{
    return local >= 7;
}

} // namespace

void initBorder(MazeGrid& maze)
{
    const std::uint32_t w = maze.width, h = maze.height;
    maze.cells.assign(static_cast<size_t>(w) * h, 0);
    maze.discovered.assign(static_cast<size_t>(w) * h, 0);
    for (std::uint32_t r = 0; r < h; ++r) {
        for (std::uint32_t c = 0; c < w; ++c) {
            const size_t i = static_cast<size_t>(r) * w + c;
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
    stack.reserve(static_cast<size_t>(w - 2) * (h - 2));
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

void buildCollisionGrid(MazeGrid& maze)
{
    const int fineWidth = COLLISION_SUBDIVISION * static_cast<int>(maze.width);
    const int fineHeight = COLLISION_SUBDIVISION * static_cast<int>(maze.height);
    maze.walkable.assign(static_cast<size_t>(fineWidth) * fineHeight, 1);
    for (int fr = 0; fr < fineHeight; ++fr) {
        for (int fc = 0; fc < fineWidth; ++fc) {
            const std::uint8_t w = maze.cells[static_cast<size_t>(fr / COLLISION_SUBDIVISION) * maze.width +
                                              fc / COLLISION_SUBDIVISION];
            const int a = fc % COLLISION_SUBDIVISION; // across x
            const int b = fr % COLLISION_SUBDIVISION; // along y
            const bool blocked = ((isLow(a) || isHigh(a)) && (isLow(b) || isHigh(b))) ||
                                 ((w & WALL_POS_Y) && isHigh(b)) || ((w & WALL_NEG_Y) && isLow(b)) ||
                                 ((w & WALL_NEG_X) && isLow(a)) || ((w & WALL_POS_X) && isHigh(a));
            if (blocked) {
                maze.walkable[static_cast<size_t>(fr) * fineWidth + fc] = 0;
            }
        }
    }
}

bool isWalkable(MazeGrid& maze, float x, float y)
{
    // Outside the grid (or NaN) nothing is walkable, and nothing is touched.
    if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(maze.width) &&
          y < static_cast<float>(maze.height))) {
        return false;
    }
    const int fineWidth = COLLISION_SUBDIVISION * static_cast<int>(maze.width);
    const int fc = static_cast<int>(COLLISION_SUBDIVISION * static_cast<double>(x));
    const int fr = static_cast<int>(COLLISION_SUBDIVISION * static_cast<double>(y));
    const size_t fine = static_cast<size_t>(fr) * fineWidth + fc;
    if (fine >= maze.walkable.size() || maze.walkable[fine] == 0) {
        return false;
    }
    const size_t cell = static_cast<size_t>(static_cast<int>(y)) * maze.width + static_cast<int>(x);
    if (cell < maze.discovered.size()) {
        maze.discovered[cell] = 1;
    }
    return true;
}
