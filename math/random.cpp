// The linear congruential generator of the C standard's example, which gives
// 0 to 32767 everywhere (Debian's rand runs to 2^31 - 1 and would make every
// draw take its span's last value).
#include "math/random.h"

#include <algorithm>

namespace {
unsigned long g_next = 0; // the generator's state, 32-bit arithmetic
int g_drawCount = 0;      // draws since the last seeding
RandomSource g_source = nullptr;

int generatorValue()
{
    g_next = (g_next * 1103515245ul + 12345ul) & 0xFFFFFFFFul;
    return static_cast<int>((g_next / 65536ul) % 32768ul);
}
} // namespace

void seedRandom(unsigned seed)
{
    g_next = seed;
    g_drawCount = 0;
}

int nextRandom()
{
    const int value = generatorValue();
    ++g_drawCount;
    return g_source ? g_source(g_drawCount, value) : value;
}

int pickOverSpan(int span)
{
    const double u = nextRandom() / 32767.0;
    const float v = static_cast<float>(u * span);
    return std::min(static_cast<int>(v), span - 1);
}

int randomCell(int span)
{
    return pickOverSpan(span) + 1;
}

void setRandomSource(RandomSource source)
{
    g_source = source;
}
