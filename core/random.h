// The program's one pseudo-random generator: values 0 to 32767 on every
// platform, seeded once at start-up so that the same choices give the same games.
#pragma once

constexpr int RANDOM_MAX_VALUE = 32767;

// Restarts the sequence; the game seeds it once, with 0.
void seedRandom(unsigned seed);
// Next value, 0 to 32767, from the generator or from the source tests install.
int nextRandom();
// A draw over span (> 0): r / 32767 scaled to span in single precision,
// truncated and capped, so it always lies in 0 .. span - 1.
int drawOverSpan(int span);
// A cell coordinate drawn over span: 1 .. span.
int randomCell(int span);

// Tests replace the generator with a source of their own; null restores it.
using RandomSource = int (*)();
void setRandomSource(RandomSource source);
