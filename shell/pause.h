// The pause's window side: a hidden window stops play under the pause panel
// (the pause's keys are the game step's, game/step_game.h).
#pragma once

// GLUT window-status callback: a hidden or fully covered window pauses play
// and stops the steps; a shown one brings the steps back unless play is
// paused, which waits for the player.
void windowStatus(int state);
