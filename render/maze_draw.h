// Drawing the maze's walls, floor, ceiling and pillars through the phong program.
#pragma once

struct Game;
struct Renderer;

// Draws the renderer's three geometry lists of the game's maze (nothing
// without a maze), each with its texture, through the renderer's phong
// program; leaves no program current and blending off.
void drawMaze(const Game& game, const Renderer& renderer);
// The same, drawing only the cells seen from the eye at (eyeX, eyeY) in
// maze units (maze/visibility.h), nearest first, with the same programs,
// textures and state as drawMaze leaves; the hidden rest would only be
// shaded and thrown away. An eye outside the grid draws it all.
void drawMazeSeenFrom(const Game& game, const Renderer& renderer, float eyeX, float eyeY);
