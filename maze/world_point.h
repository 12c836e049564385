// Where the game's stored positions stand in the world. The player, the
// monster and the cells of the rules are kept in cell units with each
// cell's centre on whole numbers (the player starts at (1, 1), the middle of
// cell (1, 1)), while the world's cell c spans c to c + 1 along its axis:
// the world point is half a cell further along x and along y, never z.
#pragma once

// A stored coordinate's world coordinate, in the stored one's own precision
// (the camera shifts in double, everything else in float).
template <typename T> constexpr T worldCoordinate(T stored)
{
    return stored + static_cast<T>(0.5);
}
