// What the game does while its title is first shown and idle, so that the
// player waits neither for the first picture nor for the first play frame:
// the rest of start-up, the pictures and the model every game draws with
// (loaded once for the run), the first game dealt ahead, and one play
// frame of it drawn unseen so that the driver has built what play draws with.
#pragma once

// From now on the first title frame shown starts the warm-up (main arms it;
// the tests and benchmarks that drive frames themselves do not).
void armWarmUp();
// The sound device opens once the first title frame has been shown (main
// asks for it: opening it and loading the sounds takes 6 to 13 msec), or
// when the warm-up is cut short, whichever comes first.
void openSoundOnceTitleShown();
void startSoundIfWaiting();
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
// Before a step that may deal a game (a menu entry confirmed): what is left
// of the warm-up, and the pictures and the model every game needs, at once;
// what they say waits for the game to be taken. Nothing once done.
void readyForADeal();
// When the step has taken the next game: what loading it and dealing it
// said on the console, held until now.
void tellWhatTheDealSaid();
