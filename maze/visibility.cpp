// Sight through the maze's openings: a wedge of directions from the eye,
// narrowed by each opening it passes, cell after cell.
#include "maze/visibility.h"

#include <algorithm>
#include <cmath>

#include "maze/geometry.h"

namespace {

struct Direction {
    double x, y;
};

double cross(Direction a, Direction b)
{
    return a.x * b.y - a.y * b.x;
}

// Directions from the eye between right and left, counter-clockwise, less
// than a half turn wide; or every direction.
struct Wedge {
    bool all = true;
    Direction right{0, 0}, left{0, 0};
};

// The openings are taken this much wider than the gap between the pillars,
// and the wedges' sides this much looser, so that rounding never hides a
// cell that shows.
constexpr double OPENING_MARGIN = 0.02;
constexpr double LOOSENESS = 1e-9;

struct Search {
    const MazeGrid& maze;
    double eyeX, eyeY;
    std::vector<std::uint8_t> seen;
};

void look(Search& search, std::uint32_t column, std::uint32_t row, const Wedge& wedge,
          std::uint8_t cameThrough, int depth);

// The side of the next cell that an opening through the given side enters by.
std::uint8_t oppositeSide(std::uint8_t wall)
{
    switch (wall) {
    case WALL_POS_Y:
        return WALL_NEG_Y;
    case WALL_NEG_Y:
        return WALL_POS_Y;
    case WALL_POS_X:
        return WALL_NEG_X;
    default:
        return WALL_POS_X;
    }
}

// The part of the opening from a to b (relative to the eye) inside the
// wedge, as the narrower wedge that sees it; false when none of it is.
bool narrow(const Wedge& wedge, Direction a, Direction b, Wedge& through)
{
    double t0 = 0.0, t1 = 1.0;
    if (!wedge.all) {
        // Inside: left of the right side and right of the left side; each is
        // linear along the opening.
        const Direction d{b.x - a.x, b.y - a.y};
        const double sides[2][2] = {{cross(wedge.right, a), cross(wedge.right, d)},
                                    {-cross(wedge.left, a), -cross(wedge.left, d)}};
        for (const auto& side : sides) {
            const double start = side[0] + LOOSENESS, slope = side[1];
            if (std::fabs(slope) < 1e-15) {
                if (start < 0.0) {
                    return false;
                }
                continue;
            }
            const double t = -start / slope;
            if (slope > 0.0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
        }
        if (t0 > t1) {
            return false;
        }
    }
    Direction p{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
    Direction q{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
    if (cross(p, q) < 0.0) {
        std::swap(p, q);
    }
    // An opening seen edge on (the eye on its line) sees nothing beyond
    // that the cells the eye stands on the edge of do not.
    if (cross(p, q) <= 1e-12) {
        return false;
    }
    through.all = false;
    through.right = p;
    through.left = q;
    return true;
}

void lookThrough(Search& search, std::uint32_t column, std::uint32_t row, std::uint8_t wall,
                 const Wedge& wedge, int depth)
{
    const MazeGrid& maze = search.maze;
    if (maze.cells[row * maze.width + column] & wall) {
        return;
    }
    // The gap between the two pillars of that side, on the cells' boundary.
    const double low = PILLAR_HALF_WIDTH - OPENING_MARGIN, high = 1.0 - low;
    double ax = column, ay = row, bx = column, by = row;
    std::int64_t nextColumn = column, nextRow = row;
    switch (wall) {
    case WALL_POS_Y:
        ay = by = row + 1.0;
        ax = column + low;
        bx = column + high;
        ++nextRow;
        break;
    case WALL_NEG_Y:
        ax = column + low;
        bx = column + high;
        --nextRow;
        break;
    case WALL_POS_X:
        ax = bx = column + 1.0;
        ay = row + low;
        by = row + high;
        ++nextColumn;
        break;
    default: // WALL_NEG_X
        ay = row + low;
        by = row + high;
        --nextColumn;
        break;
    }
    if (nextColumn < 0 || nextRow < 0 || nextColumn >= maze.width || nextRow >= maze.height) {
        return;
    }
    Wedge through;
    if (narrow(wedge, {ax - search.eyeX, ay - search.eyeY}, {bx - search.eyeX, by - search.eyeY}, through)) {
        look(search, static_cast<std::uint32_t>(nextColumn), static_cast<std::uint32_t>(nextRow), through,
             oppositeSide(wall), depth + 1);
    }
}

void look(Search& search, std::uint32_t column, std::uint32_t row, const Wedge& wedge,
          std::uint8_t cameThrough, int depth)
{
    const MazeGrid& maze = search.maze;
    search.seen[row * maze.width + column] = 1;
    // A straight line of sight crosses no more cells than a row and a
    // column hold; the wedge's looseness must not lead it further.
    if (depth > static_cast<int>(maze.width + maze.height)) {
        return;
    }
    for (std::uint8_t wall : {WALL_POS_Y, WALL_NEG_Y, WALL_POS_X, WALL_NEG_X}) {
        // Never back through the opening the sight came in by.
        if (wall != cameThrough) {
            lookThrough(search, column, row, wall, wedge, depth);
        }
    }
}

} // namespace

std::vector<std::uint32_t> cellsSeenFrom(const MazeGrid& maze, float x, float y)
{
    std::vector<std::uint32_t> cells;
    if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(maze.width) &&
          y < static_cast<float>(maze.height)) ||
        maze.cells.size() < static_cast<size_t>(maze.width) * maze.height) {
        return cells;
    }
    Search search{maze, x, y, std::vector<std::uint8_t>(maze.cells.size(), 0)};
    // The eye's own cell sees all round; so does every cell it stands on the
    // edge of, where an opening would be seen edge on.
    constexpr double EDGE = 0.01;
    const std::int64_t c0 = static_cast<std::int64_t>(std::floor(x - EDGE)),
                       c1 = static_cast<std::int64_t>(std::floor(x + EDGE));
    const std::int64_t r0 = static_cast<std::int64_t>(std::floor(y - EDGE)),
                       r1 = static_cast<std::int64_t>(std::floor(y + EDGE));
    for (std::int64_t r = std::max<std::int64_t>(r0, 0); r <= std::min<std::int64_t>(r1, maze.height - 1);
         ++r) {
        for (std::int64_t c = std::max<std::int64_t>(c0, 0); c <= std::min<std::int64_t>(c1, maze.width - 1);
             ++c) {
            look(search, static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(r), Wedge{}, 0, 0);
        }
    }
    for (std::uint32_t i = 0; i < search.seen.size(); ++i) {
        if (search.seen[i]) {
            cells.push_back(i);
        }
    }
    // Nearest first, so that near walls hide far ones before these are shaded.
    auto distance = [&](std::uint32_t cell) {
        const double dx = cell % maze.width + 0.5 - x, dy = cell / maze.width + 0.5 - y;
        return dx * dx + dy * dy;
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return distance(a) < distance(b); });
    return cells;
}

std::vector<std::uint32_t> cornersOfCells(const MazeGrid& maze, const std::vector<std::uint32_t>& cells)
{
    const std::uint32_t side = maze.width + 1;
    std::vector<std::uint8_t> taken(static_cast<size_t>(side) * (maze.height + 1), 0);
    std::vector<std::uint32_t> corners;
    for (std::uint32_t cell : cells) {
        const std::uint32_t c = cell % maze.width, r = cell / maze.width;
        for (std::uint32_t corner :
             {r * side + c, r * side + c + 1, (r + 1) * side + c, (r + 1) * side + c + 1}) {
            if (!taken[corner]) {
                taken[corner] = 1;
                corners.push_back(corner);
            }
        }
    }
    return corners;
}
