// What a new game needs of the shell and the renderer: the pictures and the
// model every game draws with, loaded once before the first deal, and the
// lists of each maze dealt; the guide line once the item is picked up. The
// deal itself is the game's step (game/new_game.h).
#pragma once

// Loads, once for the run, the pictures and the model every game draws with,
// and gives the game record the model's box its monsters take their bounds
// from; later calls do nothing.
void loadWhatGamesNeed();
// For the game just dealt in g_game: the renderer's lists of its maze, and
// the map's list when the map view is open (it outlives a game).
void buildDealtGameLists();
// Deals a new game now, as the menu's step does, and builds its lists: for
// the tests and benchmarks that play games without going through the menu.
void startNewGame();
// Lays the guide line from the player's cell to the goal already chosen:
// what the play step asks for when it picks the item up.
void layGuideLine();
