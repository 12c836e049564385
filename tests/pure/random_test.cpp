/*
 * Checks the generator's sequence against its formula, then the helpers that turn a draw into a
 * value from 0 to span - 1 or a cell from 1 to span. A script set by setRandomSource can replace
 * what a draw returns. The tests share one generator, so each seeds it or sets a script first, and
 * those that set a script remove it at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "math/random.h"

namespace {
// This file's own generator, as each game has its own.
Random g_random;
} // namespace

namespace {
int alwaysMax(int, int)
{
    return RANDOM_MAX_VALUE;
}
int alwaysZero(int, int)
{
    return 0;
}
} // namespace

TEST(Random, FirstValuesFromSeedZeroAreTheStandardExampleGenerator)
{
    // next = next * 1103515245 + 12345; value = (next / 65536) % 32768
    seedRandom(g_random, 0);
    unsigned long next = 0;
    for (int i = 0; i < 1000; ++i) {
        // Reducing to 32 bits loses nothing, since a value is taken from bits 16 to 30 only.
        next = (next * 1103515245ul + 12345ul) % 4294967296ul;
        const int expected = static_cast<int>((next / 65536ul) % 32768ul);
        ASSERT_EQ(nextRandom(g_random), expected) << "draw " << i;
    }
    seedRandom(g_random, 0);
    EXPECT_EQ(nextRandom(g_random), 0); // 12345 / 65536
    EXPECT_EQ(nextRandom(g_random), 21468);
}

TEST(Random, ValuesStayWithin0And32767AndCoverTheRange)
{
    seedRandom(g_random, 0);
    int low = RANDOM_MAX_VALUE, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const int r = nextRandom(g_random);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RANDOM_MAX_VALUE);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 100);
    EXPECT_GT(high, RANDOM_MAX_VALUE - 100);
}

TEST(Random, DrawsOverASpanCoverItAndNeverLeaveIt)
{
    seedRandom(g_random, 0);
    for (int span : {1, 2, 4, 5, 7}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int k = pickOverSpan(g_random, span);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, span);
            seen.insert(k);
            const int cell = randomCell(g_random, span);
            ASSERT_GE(cell, 1);
            ASSERT_LE(cell, span);
        }
        // Each value was checked to lie in 0 to span - 1, so span different ones mean that all of
        // them came up.
        EXPECT_EQ(static_cast<int>(seen.size()), span);
    }
}

TEST(Random, TheLargestValueTakesTheSpansLastValueAndZeroTheFirst)
{
    setRandomSource(g_random, alwaysMax);
    EXPECT_EQ(pickOverSpan(g_random, 5), 4);
    EXPECT_EQ(randomCell(g_random, 4), 4);
    setRandomSource(g_random, alwaysZero);
    EXPECT_EQ(pickOverSpan(g_random, 5), 0);
    EXPECT_EQ(randomCell(g_random, 5), 1);
    // Seeding does not remove a script, so without this line later tests would still draw zeros.
    setRandomSource(g_random, nullptr);
}

namespace {
// Draw 3 replaced, every other draw the generator's own.
int thirdDrawIsMax(int draw, int generatorValue)
{
    // Draws are numbered from 1, so this one lands at index 2 of the collected values.
    return draw == 3 ? RANDOM_MAX_VALUE : generatorValue;
}
} // namespace

TEST(Random, AScriptReplacesChosenDrawsWhileTheSequenceRunsOn)
{
    seedRandom(g_random, 0);
    std::vector<int> plain;
    for (int i = 0; i < 6; ++i) {
        plain.push_back(nextRandom(g_random));
    }
    seedRandom(g_random, 0);
    setRandomSource(g_random, thirdDrawIsMax);
    std::vector<int> scripted;
    for (int i = 0; i < 6; ++i) {
        scripted.push_back(nextRandom(g_random));
    }
    // Seeding again counts the draws from 1 again.
    seedRandom(g_random, 0);
    const int first = nextRandom(g_random);
    nextRandom(g_random);
    const int third = nextRandom(g_random);
    setRandomSource(g_random, nullptr);
    std::vector<int> expected = plain;
    expected[2] = RANDOM_MAX_VALUE;
    EXPECT_EQ(scripted, expected);
    EXPECT_EQ(first, plain[0]);
    EXPECT_EQ(third, RANDOM_MAX_VALUE);
    // If the generator's own third value were already the largest, the replacement would prove
    // nothing.
    ASSERT_NE(plain[2], RANDOM_MAX_VALUE);
}
