// The monster drawn: its model's display list with its skin, lit by the
// fixed-function pipeline, and what a frame leaves when it is out of sight.
#pragma once

#include "actors/monster.h"

struct Game;
struct Renderer;

// Draws the game's monster with the renderer's model and skin, lit by the
// fixed-function pipeline; nothing without a monster.
void drawMonster(const Game& game, const Renderer& renderer);
// The GL state drawMonster leaves (blending off, the skin bound on unit 0, no
// program), without the model: what a frame does for a monster out of sight.
void bindMonsterSkin(const Game& game, const Renderer& renderer);
