// The game's step on GLUT's clock and key tables: one step per idle call,
// and what the step's events ask of the window, the sound and GL (a new game
// is shell/new_game).
#pragma once

struct Events;

// GLUT idle callback: reads the commands of the step from the key tables and
// the pointer, steps the game (game/step_game.h), acts on what it asks, then
// ages the keys and asks for a redraw unless the game has gone to sleep.
void idle();
// What the shell does for a step's events: ends the game, rebuilds the map
// list or the guide line, keeps the settings, follows their language, deals
// the next game, holds or frees the pointer, raises the sounds and asks for
// a redraw.
void actOnEvents(const Events& events);
