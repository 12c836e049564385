// Turning a maze's walls into its collision grid, and asking it about a point.
#include "maze/collision.h"

#include <array>
#include <cstring>

namespace {

constexpr int N = COLLISION_SUBDIVISION;

// A local sub-cell position is "low" on the first two of ten, "high" on the
// last three: a wall's blocked band is 0.2 deep on a cell's low side and 0.3
// on its high side.
constexpr bool isLow(int local)
{
    return local <= 1;
}

constexpr bool isHigh(int local)
{
    return local >= 7;
}

// The 10 x 10 block of one cell for each of the sixteen wall values, row b
// (along y) after row: the grid is then copied together a block row at a time.
using CellBlock = std::array<std::uint8_t, N * N>;

constexpr std::array<CellBlock, 16> makeBlocks()
{
    std::array<CellBlock, 16> blocks{};
    for (int w = 0; w < 16; ++w) {
        for (int b = 0; b < N; ++b) {
            for (int a = 0; a < N; ++a) {
                const bool blocked = ((isLow(a) || isHigh(a)) && (isLow(b) || isHigh(b))) ||
                                     ((w & WALL_POS_Y) && isHigh(b)) || ((w & WALL_NEG_Y) && isLow(b)) ||
                                     ((w & WALL_NEG_X) && isLow(a)) || ((w & WALL_POS_X) && isHigh(a));
                blocks[w][b * N + a] = blocked ? 0 : 1;
            }
        }
    }
    return blocks;
}

constexpr std::array<CellBlock, 16> BLOCKS = makeBlocks();

} // namespace

void buildCollisionGrid(MazeGrid& maze)
{
    const size_t width = maze.width, height = maze.height;
    const size_t fineWidth = N * width;
    maze.walkable.resize(fineWidth * N * height);
    // Each cell's ten block rows land ten sub-cells apart along its fine
    // row; only the low four wall bits are ever set.
    for (size_t r = 0; r < height; ++r) {
        const std::uint8_t* cellRow = &maze.cells[r * width];
        std::uint8_t* fineBlock = &maze.walkable[r * N * fineWidth];
        for (size_t c = 0; c < width; ++c) {
            const CellBlock& block = BLOCKS[cellRow[c] & CELL_CLOSED];
            std::uint8_t* out = fineBlock + c * N;
            for (int b = 0; b < N; ++b) {
                std::memcpy(out + b * fineWidth, &block[b * N], N);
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
    const int fineWidth = N * static_cast<int>(maze.width);
    const int fc = static_cast<int>(N * static_cast<double>(x));
    const int fr = static_cast<int>(N * static_cast<double>(y));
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
