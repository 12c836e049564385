// The pause: Escape or a hidden window stop play under the pause panel,
// Escape or space resume it and p leaves it for the title menu.
#pragma once

// Sets g_game.paused and, with it, whether mouse look leaves the view alone.
void setPaused(bool paused);
// Stops play where it stands; the next frame shows it darkened under the
// panel. Called by the play step on Escape, when the window is hidden and
// when another window takes the keyboard.
void pausePlay();
// The step of a paused game: Escape or space resume play, p or P leaves the
// round for the title menu, and the settings panel's keys choose and change
// the settings; no other key does anything. Called by idle while g_game.paused is
// set.
void pausedStep();
// GLUT window-status callback: a hidden or fully covered window pauses play
// and stops the steps; a shown one brings the steps back unless play is
// paused, which waits for the player.
void windowStatus(int state);
