// The steady clock, read through the standard library: no window needed.
#include "game/steady_clock.h"

#include <chrono>

double steadyMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
