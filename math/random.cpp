// The generator's arithmetic over its record.
#include "math/random.h"

#include <algorithm>

namespace {

int generatorValue(Random& random)
{
    // The mask keeps the state to 32 bits where unsigned long has 64. From a seed of 0 the state
    // becomes 12345, which gives the value 0.
    random.next = (random.next * 1103515245ul + 12345ul) & 0xFFFFFFFFul;
    return static_cast<int>((random.next / 65536ul) % 32768ul);
}

} // namespace

void seedRandom(Random& random, unsigned seed)
{
    random.next = seed;
    random.drawCount = 0;
}

int nextRandom(Random& random)
{
    const int value = generatorValue(random);
    ++random.drawCount;
    return random.source ? random.source(random.drawCount, value) : value;
}

int pickOverSpan(Random& random, int span)
{
    const double u = nextRandom(random) / 32767.0;
    const float v = static_cast<float>(u * span);
    // A draw of 32767 makes u = 1 and v = span, one too many: for a span of 4, the cap turns 4
    // into 3.
    return std::min(static_cast<int>(v), span - 1);
}

int randomCell(Random& random, int span)
{
    return pickOverSpan(random, span) + 1;
}

void setRandomSource(Random& random, RandomSource source)
{
    random.source = source;
}
