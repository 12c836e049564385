// Making the player of a new game: where it stands, where it looks and its
// lives.
#include "actors/player.h"

Player::Player(float x, float y, MazeGrid* maze_)
    : maze(maze_), position(x, y, 0.0f), lives(5), hit(false), direction(1.0f, 0.0f, 0.0f)
{
}
