// The program's one pseudo-random generator: values 0 to 32767 on every
// platform, seeded once at start-up so that the same choices give the same games.
#pragma once

constexpr int RANDOM_MAX_VALUE = 32767;

// Restarts the sequence; the game seeds it once, with 0.
void seedRandom(unsigned seed);
// Next value, 0 to 32767: the generator's, or what the source tests install
// makes of it.
int nextRandom();
// A draw over span (> 0): r / 32767 scaled to span in single precision,
// truncated and capped, so it always lies in 0 .. span - 1.
int pickOverSpan(int span);
// A cell coordinate drawn over span: 1 .. span.
int randomCell(int span);

// Tests script the draws: the source is given each draw's number, counted
// from 1 since the last seeding, and the generator's own value (the sequence
// runs on underneath), and returns the value the game gets. Null restores
// the generator's values.
using RandomSource = int (*)(int draw, int generatorValue);
void setRandomSource(RandomSource source);
