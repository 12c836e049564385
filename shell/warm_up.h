// What the game does while its title is first shown and idle, so that the
// player waits neither for the first picture nor for the first play frame:
// the rest of start-up, the first game dealt ahead (which loads, once for
// the run, the pictures and the model every game draws with), and one play
// frame of it drawn unseen so that the driver has built what play draws with.
#pragma once

// From now on the first title frame shown starts the warm-up (main arms it;
// the tests and benchmarks that drive frames themselves do not).
void armWarmUp();
// display, after the swap of a title frame.
void noteTitleShown();
// The key callbacks, on every key event: the warm-up's steps wait for a
// quiet title (no key for a moment, no switch of the window under way).
void noteInput();
// Runs what is left of the warm-up at once, the unseen frame excepted.
void finishWarmUp();
// The warm-up's steps one after the other, as its timer runs them: true
// while one is left.
bool warmUpStep();
// The game the menu step deals next: the one dealt ahead by the warm-up
// when there is one (the generator has not moved since, so it is the very
// game startNewGame would deal), else a new one from startNewGame.
void dealNextGame();
