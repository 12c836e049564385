// Dealing a new game into the game record, from its own generator: the maze,
// the player, the monster and the errand. No GL and no file: the renderer
// builds the new maze's lists when the step says a game was dealt.
#pragma once

struct Game;

// Replaces the maze, player, monster and errand of the previous game, in the
// order every game has drawn them: the maze carved, the player at cell
// (1, 1) looking along +x, the monster's cell (its bounds from the model's
// box the record holds), then the item's cell and the monster's first
// target. Play is not paused.
void dealNewGame(Game& game);
