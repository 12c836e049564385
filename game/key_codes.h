// Character codes of the keys the game reads that are not letters.
#pragma once

constexpr unsigned char KEY_SPACE = ' ';
constexpr unsigned char KEY_ESCAPE = 27;
