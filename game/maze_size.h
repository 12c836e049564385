// The size of every game's maze, and the spans the game's draws take from
// it: where the item and the goal may lie, and where the monster may start.
#pragma once

#include <cstdint>

// Every game carves a maze of MAZE_SIZE x MAZE_SIZE cells.
constexpr std::uint32_t MAZE_SIZE = 7;
// The item and the goal lie in cells 1 to ITEM_SPAN of each axis: anywhere
// but the maze's outer ring of cells.
constexpr int ITEM_SPAN = static_cast<int>(MAZE_SIZE) - 2;
// The monster starts in cells 1 to MONSTER_SPAN of each axis, off the outer
// ring and away from the far corner.
constexpr int MONSTER_SPAN = 4;

static_assert(ITEM_SPAN >= 2, "the item needs a cell other than the player's");
static_assert(MONSTER_SPAN >= 1 && MONSTER_SPAN <= ITEM_SPAN, "the monster starts inside the maze");
