// Drawing the maze's walls, floor, ceiling and pillars through the phong program.
#pragma once

// Draws g_game.maze's three geometry lists, each with its texture, through
// g_phongProgram; leaves no program current and blending off.
void drawMaze();
// The same, drawing only the cells seen from the eye at (eyeX, eyeY) in
// maze units (maze/visibility.h), nearest first, with the same programs,
// textures and state as drawMaze leaves; the hidden rest would only be
// shaded and thrown away. An eye outside the grid draws it all.
void drawMazeSeenFrom(float eyeX, float eyeY);
