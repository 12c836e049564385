// The game's pseudo-random generator: values 0 to 32767 on every platform,
// seeded once at start-up so that the same choices give the same games. Its
// state is a plain record that each game owns (Game::random), so two games
// draw side by side without disturbing each other.
#pragma once

constexpr int RANDOM_MAX_VALUE = 32767;

// Tests script the draws: the source is given each draw's number, counted
// from 1 since the last seeding, and the generator's own value (the sequence
// runs on underneath), and returns the value the game gets. Null gives the
// generator's values.
using RandomSource = int (*)(int draw, int generatorValue);

// The linear congruential generator of the C standard's example, which gives
// 0 to 32767 everywhere (Debian's rand runs to 2^31 - 1 and would make every
// draw take its span's last value).
struct Random {
    unsigned long next = 0; // the generator's state, 32-bit arithmetic
    int drawCount = 0;      // draws since the last seeding
    RandomSource source = nullptr;
};

// Restarts the sequence; the game seeds it once, with 0.
void seedRandom(Random& random, unsigned seed);
// Next value, 0 to 32767: the generator's, or what the installed source
// makes of it.
int nextRandom(Random& random);
// A draw over span (> 0): r / 32767 scaled to span in single precision,
// truncated and capped, so it always lies in 0 .. span - 1.
int pickOverSpan(Random& random, int span);
// A cell coordinate drawn over span: 1 .. span.
int randomCell(Random& random, int span);
// Installs a source of scripted draws; null restores the generator's values.
void setRandomSource(Random& random, RandomSource source);
