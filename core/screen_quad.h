// The one quad that shows a whole-screen picture (a menu screen, the blood
// of a touch) over the 800 x 600 region the pictures are made for.
#pragma once

// Submits the textured quad from (0, 0) to (800, 600), the picture upright in
// the menu's and the overlay's projections.
void drawScreenQuad();
