// Keyboard polling: the GLUT key callbacks mark characters in a table, and the
// game step compares it with a copy taken at the end of the previous step.
#pragma once

#include <array>
#include <cstdint>

struct KeyboardState {
    // Entry k is 1 while the character with code k is down.
    std::array<std::uint8_t, 256> current{};
    // The current table as it was at the end of the previous game step.
    std::array<std::uint8_t, 256> previous{};
};

// Creates g_keyboard once; later calls do nothing.
void initKeyboard();
// GLUT keyboard callbacks; the pointer position is ignored.
void keyboardDown(unsigned char key, int x, int y);
void keyboardUp(unsigned char key, int x, int y);
// Down now.
bool keyHeld(unsigned char key);
// Down now and not down at the end of the previous step.
bool keyPressed(unsigned char key);
// Ages the tables: called at the end of every game step.
void endFrame();
