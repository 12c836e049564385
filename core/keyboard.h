// Keyboard polling: the GLUT key callbacks mark characters and special keys
// (the arrows) in tables, and the game step compares them with copies taken
// at the end of the previous step. A press is also latched until a step has
// seen it, so that a tap shorter than a step still acts once.
#pragma once

#include <array>
#include <cstdint>

struct KeyboardState {
    // Entry k is 1 while the character with code k is down.
    std::array<std::uint8_t, 256> current{};
    // The current table as it was at the end of the previous game step.
    std::array<std::uint8_t, 256> previous{};
    // The same for GLUT's special keys, by their code (arrows, function keys).
    std::array<std::uint8_t, 256> specialCurrent{};
    std::array<std::uint8_t, 256> specialPrevious{};
    // Entry k is 1 when the key went down since the end of the previous
    // step, even if it is already up again.
    std::array<std::uint8_t, 256> tapped{};
    std::array<std::uint8_t, 256> specialTapped{};
};

// GLUT's codes of the arrow keys, as its special-key callbacks report them.
constexpr int ARROW_LEFT = 100;
constexpr int ARROW_UP = 101;
constexpr int ARROW_RIGHT = 102;
constexpr int ARROW_DOWN = 103;

// Creates g_keyboard once; later calls do nothing.
void initKeyboard();
// GLUT keyboard callbacks; the pointer position is ignored.
void keyboardDown(unsigned char key, int x, int y);
void keyboardUp(unsigned char key, int x, int y);
// Every key up: the releases of keys let go while the window was hidden or
// another window had the keyboard never reach the game.
void releaseAllKeys();
// GLUT special-key callbacks' table half; codes outside 0 to 255 are ignored.
void specialDown(int key);
void specialUp(int key);
// Down now.
bool keyHeld(unsigned char key);
// Went down since the end of the previous step: down now and not down then,
// or pressed and released again in between. True for one step per press.
bool keyPressed(unsigned char key);
// The same questions for a special key; false outside 0 to 255.
bool specialHeld(int key);
bool specialPressed(int key);
// Ages the tables and forgets the taps: called at the end of every game step.
void endFrame();
