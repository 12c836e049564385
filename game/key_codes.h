// Character codes of the keys the game reads that are not letters.
#pragma once

constexpr unsigned char KEY_SPACE = ' ';
constexpr unsigned char KEY_ESCAPE = 27;
// Return, and the keypad's Enter, which GLUT reports as a carriage return
// too.
constexpr unsigned char KEY_RETURN = '\r';
