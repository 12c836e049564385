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
    // Per cell, the wedges it is seen through (one that is all round for the
    // cells the eye stands in).
    std::vector<std::vector<Wedge>> wedges;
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
    search.wedges[row * maze.width + column].push_back(wedge);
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

namespace {

bool eyeInGrid(const MazeGrid& maze, float x, float y)
{
    return x >= 0.0f && y >= 0.0f && x < static_cast<float>(maze.width) &&
           y < static_cast<float>(maze.height) &&
           maze.cells.size() >= static_cast<size_t>(maze.width) * maze.height;
}

Search searchFrom(const MazeGrid& maze, float x, float y)
{
    Search search{maze, x, y, std::vector<std::uint8_t>(maze.cells.size(), 0),
                  std::vector<std::vector<Wedge>>(maze.cells.size())};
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
    return search;
}

// Whether the face can be seen: the eye on its front side, and some part of
// it inside a wedge of a seen cell it stands in, taken at points just in
// front of its two ends. Adds the ends of each part seen to the outline.
bool faceSeen(const Search& search, const Quad& face, std::vector<PlanPoint>& outline)
{
    const MazeGrid& maze = search.maze;
    const double ax = face.v[0].x, ay = face.v[0].y, bx = face.v[1].x, by = face.v[1].y;
    const double nx = face.normal.x, ny = face.normal.y;
    if ((search.eyeX - ax) * nx + (search.eyeY - ay) * ny < -1e-6) {
        return false; // seen from behind: culled anyway
    }
    constexpr double IN_FRONT = 0.01;
    const double ends[2][2] = {
        {ax + (bx - ax) * 0.01 + nx * IN_FRONT, ay + (by - ay) * 0.01 + ny * IN_FRONT},
        {bx + (ax - bx) * 0.01 + nx * IN_FRONT, by + (ay - by) * 0.01 + ny * IN_FRONT}};
    for (const auto& end : ends) {
        const std::int64_t c = static_cast<std::int64_t>(std::floor(end[0]));
        const std::int64_t r = static_cast<std::int64_t>(std::floor(end[1]));
        if (c < 0 || r < 0 || c >= maze.width || r >= maze.height) {
            continue;
        }
        for (const Wedge& wedge : search.wedges[r * maze.width + c]) {
            if (wedge.all) {
                outline = {{ax, ay}, {bx, by}};
                return true;
            }
            Wedge through;
            if (narrow(wedge, {ax - search.eyeX, ay - search.eyeY}, {bx - search.eyeX, by - search.eyeY},
                       through)) {
                outline.push_back({search.eyeX + through.right.x, search.eyeY + through.right.y});
                outline.push_back({search.eyeX + through.left.x, search.eyeY + through.left.y});
            }
        }
    }
    return !outline.empty();
}

double distanceFromEye(const Search& search, const std::vector<PlanPoint>& outline)
{
    double nearest = 1e30;
    for (const PlanPoint& p : outline) {
        nearest = std::min(nearest, (p.x - search.eyeX) * (p.x - search.eyeX) +
                                        (p.y - search.eyeY) * (p.y - search.eyeY));
    }
    return nearest;
}

void nearestFirst(const Search& search, std::vector<SeenPart>& parts)
{
    std::vector<std::pair<double, SeenPart>> keyed;
    for (SeenPart& part : parts) {
        keyed.push_back({distanceFromEye(search, part.outline), std::move(part)});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    parts.clear();
    for (auto& [distance, part] : keyed) {
        parts.push_back(std::move(part));
    }
}

std::vector<SeenPart> seenFaces(const Search& search, const std::vector<Quad>& faces)
{
    std::vector<SeenPart> seen;
    for (std::uint32_t i = 0; i < faces.size(); ++i) {
        std::vector<PlanPoint> outline;
        if (faceSeen(search, faces[i], outline)) {
            seen.push_back({i, std::move(outline)});
        }
    }
    nearestFirst(search, seen);
    return seen;
}

// The part of a convex polygon inside the wedge (relative to the eye).
std::vector<PlanPoint> clipToWedge(const Search& search, std::vector<PlanPoint> polygon, const Wedge& wedge)
{
    // Inside both sides: left of the right one, right of the left one.
    const Direction sides[2] = {wedge.right, {-wedge.left.x, -wedge.left.y}};
    for (const Direction& side : sides) {
        std::vector<PlanPoint> kept;
        auto inside = [&](const PlanPoint& p) {
            return cross(side, {p.x - search.eyeX, p.y - search.eyeY}) + LOOSENESS;
        };
        for (size_t i = 0; i < polygon.size(); ++i) {
            const PlanPoint& p = polygon[i];
            const PlanPoint& q = polygon[(i + 1) % polygon.size()];
            const double fp = inside(p), fq = inside(q);
            if (fp >= 0.0) {
                kept.push_back(p);
            }
            if ((fp >= 0.0) != (fq >= 0.0)) {
                const double t = fp / (fp - fq);
                kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        polygon = std::move(kept);
        if (polygon.empty()) {
            break;
        }
    }
    return polygon;
}

std::vector<SeenPart> seenCells(const Search& search)
{
    const MazeGrid& maze = search.maze;
    std::vector<SeenPart> cells;
    for (std::uint32_t i = 0; i < search.seen.size(); ++i) {
        if (!search.seen[i]) {
            continue;
        }
        const double c = i % maze.width, r = i / maze.width;
        const std::vector<PlanPoint> square = {{c, r}, {c + 1, r}, {c + 1, r + 1}, {c, r + 1}};
        SeenPart part{i, {}};
        for (const Wedge& wedge : search.wedges[i]) {
            if (wedge.all) {
                part.outline = square;
                break;
            }
            for (const PlanPoint& p : clipToWedge(search, square, wedge)) {
                part.outline.push_back(p);
            }
        }
        // A cell reached through an opening is seen past it at least.
        if (part.outline.empty()) {
            part.outline = square;
        }
        cells.push_back(std::move(part));
    }
    // Nearest first, by the nearest point of each square (0 for the squares
    // the eye stands in).
    auto distance = [&](const SeenPart& part) {
        const double c = part.index % maze.width, r = part.index / maze.width;
        const double dx = std::max({c - search.eyeX, 0.0, search.eyeX - (c + 1)});
        const double dy = std::max({r - search.eyeY, 0.0, search.eyeY - (r + 1)});
        return dx * dx + dy * dy;
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&](const SeenPart& a, const SeenPart& b) { return distance(a) < distance(b); });
    return cells;
}

} // namespace

std::vector<std::uint32_t> cellsSeenFrom(const MazeGrid& maze, float x, float y)
{
    std::vector<std::uint32_t> cells;
    if (eyeInGrid(maze, x, y)) {
        for (const SeenPart& part : seenCells(searchFrom(maze, x, y))) {
            cells.push_back(part.index);
        }
    }
    return cells;
}

SeenParts partsSeenFrom(const MazeGrid& maze, float x, float y)
{
    SeenParts parts;
    if (!eyeInGrid(maze, x, y)) {
        return parts;
    }
    const Search search = searchFrom(maze, x, y);
    parts.cells = seenCells(search);
    parts.walls = seenFaces(search, wallQuads(maze));
    parts.pillarFaces = seenFaces(search, pillarQuads(maze));
    return parts;
}

bool boxOnScreen(const std::vector<PlanPoint>& outline, const float* projection, const float* modelview,
                 const int* viewport, PixelBox& box)
{
    double low[2] = {1e30, 1e30}, high[2] = {-1e30, -1e30};
    for (const PlanPoint& p : outline) {
        for (double z : {0.0, static_cast<double>(WALL_HEIGHT)}) {
            const double in[4] = {p.x, p.y, z, 1.0};
            double eye[4], clip[4];
            for (int row = 0; row < 4; ++row) {
                eye[row] = 0.0;
                for (int k = 0; k < 4; ++k) {
                    eye[row] += modelview[k * 4 + row] * in[k];
                }
            }
            for (int row = 0; row < 4; ++row) {
                clip[row] = 0.0;
                for (int k = 0; k < 4; ++k) {
                    clip[row] += projection[k * 4 + row] * eye[k];
                }
            }
            if (clip[3] < 1e-3) {
                return false;
            }
            for (int axis = 0; axis < 2; ++axis) {
                const double window =
                    viewport[axis] + (clip[axis] / clip[3] + 1.0) * 0.5 * viewport[axis + 2];
                low[axis] = std::min(low[axis], window);
                high[axis] = std::max(high[axis], window);
            }
        }
    }
    if (outline.empty()) {
        return false;
    }
    int edges[4];
    for (int axis = 0; axis < 2; ++axis) {
        const double first = viewport[axis], last = viewport[axis] + viewport[axis + 2];
        edges[axis] = static_cast<int>(std::max(first, std::min(last, std::floor(low[axis]) - 1.0)));
        edges[axis + 2] = static_cast<int>(std::max(first, std::min(last, std::ceil(high[axis]) + 1.0)));
    }
    box = {edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]};
    return true;
}
