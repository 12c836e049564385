// Drawing the maze's walls, floor, ceiling and pillars through the phong program.
#pragma once

// Draws g_maze's three geometry lists, each with its texture, through
// g_phongProgram; leaves no program current and blending off.
void drawMaze();
