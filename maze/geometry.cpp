// The maze's surfaces as plain quads: one table per kind of face, so that the
// display lists and the tests read the same numbers.
#include "maze/geometry.h"

#include <cstddef>

namespace {

// The caller must list the corners counter-clockwise as seen from the side the normal points to.
// The order is stored as given and nothing here checks it; with face culling on, a reversed wall
// or pillar quad would vanish from its visible side.
Quad makeQuad(Vector3f normal, QuadVertex a, QuadVertex b, QuadVertex c, QuadVertex d)
{
    return Quad{normal, {a, b, c, d}};
}

} // namespace

// A wall closed on both sides yields two quads, one from each neighbouring cell's own bit, so each
// cell is handled without looking at its neighbours. A cell with no bits set adds nothing.
std::vector<Quad> wallQuads(const MazeGrid& maze)
{
    // With a repeating texture, t going from 0 to 1.5 over a height of 1.5 shows the picture once
    // per maze unit, while s spans it once across the face.
    const float top = WALL_HEIGHT, rep = VERTICAL_TEXTURE_REPEAT;
    std::vector<Quad> quads;
    for (std::uint32_t r = 0; r < maze.height; ++r) {
        for (std::uint32_t c = 0; c < maze.width; ++c) {
            const std::uint8_t w = maze.cells[static_cast<std::size_t>(r) * maze.width + c];
            // Each face sits inside its own cell and looks into it.
            const float x0 = static_cast<float>(c) + WALL_INSET;
            // For column 3 the faces stand at x = 3.05 and 3.95. The wall shared with column 4
            // thus has its two faces at 3.95 and 4.05, 0.1 apart, and they never share a plane.
            const float x1 = static_cast<float>(c + 1) - WALL_INSET;
            const float y0 = static_cast<float>(r) + WALL_INSET;
            const float y1 = static_cast<float>(r + 1) - WALL_INSET;
            // clang-format off
            if (w & WALL_POS_Y) {
                quads.push_back(makeQuad({0, -1, 0},
                                         {0, 0,   x0, y1, 0},
                                         {1, 0,   x1, y1, 0},
                                         {1, rep, x1, y1, top},
                                         {0, rep, x0, y1, top}));
            }
            if (w & WALL_NEG_Y) {
                // The corners start at x1, not x0: seen from inside the cell this wall is viewed
                // towards -y, where +x lies to the left. Starting at x0 would turn the winding
                // round.
                quads.push_back(makeQuad({0, 1, 0},
                                         {0, 0,   x1, y0, 0},
                                         {1, 0,   x0, y0, 0},
                                         {1, rep, x0, y0, top},
                                         {0, rep, x1, y0, top}));
            }
            if (w & WALL_POS_X) {
                quads.push_back(makeQuad({-1, 0, 0},
                                         {0, 0,   x1, y1, 0},
                                         {1, 0,   x1, y0, 0},
                                         {1, rep, x1, y0, top},
                                         {0, rep, x1, y1, top}));
            }
            if (w & WALL_NEG_X) {
                quads.push_back(makeQuad({1, 0, 0},
                                         {0, 0,   x0, y0, 0},
                                         {1, 0,   x0, y1, 0},
                                         {1, rep, x0, y1, top},
                                         {0, rep, x0, y0, top}));
            }
            // clang-format on
        }
    }
    return quads;
}

// The extra row and column carry the floor to width + 1 and height + 1, beneath the pillars that
// overhang the far edges by 0.08. A 10 x 10 grid gives 121 quads.
std::vector<Quad> floorQuads(const MazeGrid& maze)
{
    std::vector<Quad> quads;
    // One quad further than the grid in each direction, both bounds included.
    for (std::uint32_t r = 0; r <= maze.height; ++r) {
        for (std::uint32_t c = 0; c <= maze.width; ++c) {
            const float x0 = static_cast<float>(c), x1 = static_cast<float>(c + 1);
            const float y0 = static_cast<float>(r), y1 = static_cast<float>(r + 1);
            // clang-format off
            quads.push_back(makeQuad({0, 0, 1},
                                     {0, 0, x0, y0, 0},
                                     {1, 0, x1, y0, 0},
                                     {1, 1, x1, y1, 0},
                                     {0, 1, x0, y1, 0}));
            // clang-format on
        }
    }
    return quads;
}

// The corners go round the opposite way from the floor's, so that the quads face down, yet s still
// follows x and t still follows y. The floor's list sets one normal for all the ceiling quads, so
// they must all share the same one.
std::vector<Quad> ceilingQuads(const MazeGrid& maze)
{
    const float top = WALL_HEIGHT;
    std::vector<Quad> quads;
    for (std::uint32_t r = 0; r <= maze.height; ++r) {
        for (std::uint32_t c = 0; c <= maze.width; ++c) {
            const float x0 = static_cast<float>(c), x1 = static_cast<float>(c + 1);
            const float y0 = static_cast<float>(r), y1 = static_cast<float>(r + 1);
            // clang-format off
            quads.push_back(makeQuad({0, 0, -1},
                                     {0, 0, x0, y0, top},
                                     {0, 1, x0, y1, top},
                                     {1, 1, x1, y1, top},
                                     {1, 0, x1, y0, top}));
            // clang-format on
        }
    }
    return quads;
}

namespace {

// The four side faces of the pillar at grid corner (c, r).
void appendPillar(std::vector<Quad>& quads, std::uint32_t c, std::uint32_t r)
{
    const float top = WALL_HEIGHT, rep = VERTICAL_TEXTURE_REPEAT;
    // The pillar at corner 3 spans 2.92 to 3.08, which is 0.03 beyond the wall faces on either
    // side, and so hides the gap the inset leaves at their ends.
    const float x0 = static_cast<float>(c) - PILLAR_HALF_WIDTH;
    const float x1 = static_cast<float>(c) + PILLAR_HALF_WIDTH;
    const float y0 = static_cast<float>(r) - PILLAR_HALF_WIDTH;
    const float y1 = static_cast<float>(r) + PILLAR_HALF_WIDTH;
    // clang-format off
    quads.push_back(makeQuad({0, -1, 0},
                             {0, 0,   x0, y0, 0},
                             {1, 0,   x1, y0, 0},
                             {1, rep, x1, y0, top},
                             {0, rep, x0, y0, top}));
    quads.push_back(makeQuad({0, 1, 0},
                             {0, 0,   x1, y1, 0},
                             {1, 0,   x0, y1, 0},
                             {1, rep, x0, y1, top},
                             {0, rep, x1, y1, top}));
    quads.push_back(makeQuad({-1, 0, 0},
                             {0, 0,   x0, y1, 0},
                             {1, 0,   x0, y0, 0},
                             {1, rep, x0, y0, top},
                             {0, rep, x0, y1, top}));
    // This face has to stay the last one appended, as lastPillarQuad takes the final element.
    quads.push_back(makeQuad({1, 0, 0},
                             {0, 0,   x1, y0, 0},
                             {1, 0,   x1, y1, 0},
                             {1, rep, x1, y1, top},
                             {0, rep, x1, y0, top}));
    // clang-format on
}

} // namespace

std::vector<Quad> pillarQuads(const MazeGrid& maze)
{
    std::vector<Quad> quads;
    // Every grid corner gets a pillar, whether or not walls meet there.
    for (std::uint32_t r = 0; r <= maze.height; ++r) {
        for (std::uint32_t c = 0; c <= maze.width; ++c) {
            appendPillar(quads, c, r);
        }
    }
    return quads;
}

Quad lastPillarQuad(const MazeGrid& maze)
{
    std::vector<Quad> quads;
    // This is the corner the loops of pillarQuads end on; a change in their order must be followed
    // here. Four quads are always appended, so back() has an element even for an empty grid.
    appendPillar(quads, maze.width, maze.height);
    return quads.back();
}
