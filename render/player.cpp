// Making the player of a new game: where it stands, where it looks, its
// lives and the two images the HUD shows for it.
#include "actors/player.h"

#include "game/game.h"
#include "game/globals.h"
#include "render/texture_registry.h"

Player::Player(float x, float y) : position(x, y, 0.0f), direction(1.0f, 0.0f, 0.0f)
{
    maze = g_game.maze.get();
    lives = 5;
    hit = false;
    // The heart is loaded first, so it takes the lower identifier.
    heartTexture = loadTexture("data/coeur.png");
    bloodTexture = loadTexture("data/sang.png");
}
