// Walking the player: the keys turned into a horizontal move relative to the
// look direction, stopped or slid by the maze's collision grid.
#include "actors/movement.h"

#include <algorithm>
#include <cmath>

#include "maze/collision.h"
#include "maze/world_point.h"

namespace {

// A step longer than this is a stall, not a walk: the player covers at most
// this much time in one call. The play step already hands over no more than
// a quarter second; this keeps a walk bounded whoever asks for it.
constexpr float MAX_STEP_SECONDS = 1.0f;
// A long step is walked in pieces of at most this long, 0.1 units at two
// cells per second: far shorter than the 0.5-unit blocked band of a wall or
// a corner pillar, so no piece can land beyond one.
constexpr float MAX_PIECE_SECONDS = 0.05f;

// Whether the stored position p may be stood on; the collision grid refuses
// points off the grid (and NaN) itself.
bool isFree(MazeGrid& maze, const Vector3f& p)
{
    return isWalkable(maze, worldCoordinate(p.x), worldCoordinate(p.y));
}

// One stretch of the walk: the full move, else the slide along y, else the
// slide along x, else no move.
void walkStretch(Player& player, const Vector3f& move, float step)
{
    MazeGrid& maze = *player.maze;
    const Vector3f& p = player.position;
    const Vector3f candidates[] = {
        p + move * step,
        p + Vector3f(0.0f, move.y, move.z) * step,
        p + Vector3f(move.x, 0.0f, move.z) * step,
    };
    for (const Vector3f& candidate : candidates) {
        if (isFree(maze, candidate)) {
            player.position = candidate;
            return;
        }
    }
}

} // namespace

void movePlayer(Player& player, float dt, float forward, float strafe)
{
    // Time never runs backwards; a negative or undefined step moves nothing.
    if (player.maze == nullptr || !(dt >= 0.0f)) {
        return;
    }
    dt = std::min(dt, MAX_STEP_SECONDS);

    const Vector3f& d = player.direction;
    Vector3f right(d.y, -d.x, 0.0f);
    right.normalize();
    Vector3f side(strafe * right.x, strafe * right.y, 0.0f);
    side.normalize();
    // Not normalised: a pitched view gives a shorter ahead, so a diagonal
    // move leans towards the side.
    const Vector3f ahead(forward * d.x, forward * d.y, 0.0f);
    Vector3f move = ahead + side;
    move.normalize();           // unit horizontal length, whatever the pitch
    const float step = dt + dt; // two cells per second

    const int pieces = std::max(1, static_cast<int>(std::ceil(dt / MAX_PIECE_SECONDS)));

    // While nothing is in the way the player goes straight, each piece's
    // point measured from the start so that the last one is exactly the
    // whole step: an open walk ends where a single move would.
    const Vector3f start = player.position;
    int piece = 1;
    for (; piece <= pieces; ++piece) {
        const float along = piece == pieces ? step : step * static_cast<float>(piece) / pieces;
        const Vector3f candidate = start + move * along;
        if (!isFree(*player.maze, candidate)) {
            break;
        }
        player.position = candidate;
    }
    // From the first obstacle on, every remaining piece slides on its own.
    const float pieceStep = step / static_cast<float>(pieces);
    for (; piece <= pieces; ++piece) {
        walkStretch(player, move, pieceStep);
    }
}
