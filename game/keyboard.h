// Keyboard and pointer polling: the GLUT key callbacks mark characters and
// special keys (the arrows) in tables, and the game step compares them with
// copies taken at the end of the previous step. A press is also latched until
// a step has seen it, so that a tap shorter than a step still acts once. The
// pointer callbacks leave where the pointer is and whether it moved or
// clicked since the previous step, for the menus.
#pragma once

#include <array>
#include <cstdint>

// The pointer as the menus read it, in window pixels from the top left.
struct PointerInput {
    // A position has been reported: the first report only says where the
    // pointer rests (where the window opened under it), it is no motion.
    bool seen = false;
    bool moved = false; // moved since the end of the previous step
    int x = 0, y = 0;   // its last position
    // The left button went down since the end of the previous step, there.
    bool clicked = false;
    int clickX = 0, clickY = 0;
};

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
    PointerInput pointer;
};

// GLUT's codes of the arrow keys, as its special-key callbacks report them.
constexpr int ARROW_LEFT = 100;
constexpr int ARROW_UP = 101;
constexpr int ARROW_RIGHT = 102;
constexpr int ARROW_DOWN = 103;
// And of F11.
constexpr int KEY_F11 = 11;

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
// The pointer's half of the record: a position reported by any motion
// callback (a repeat of the last position is no motion), and a button that
// went down (GLUT's button and state codes; only the left button clicks).
void pointerAt(int x, int y);
void pointerButton(int button, int state, int x, int y);
// Down now.
bool keyHeld(unsigned char key);
// Went down since the end of the previous step: down now and not down then,
// or pressed and released again in between. True for one step per press.
bool keyPressed(unsigned char key);
// The same questions for a special key; false outside 0 to 255.
bool specialHeld(int key);
bool specialPressed(int key);
// The same questions of any keyboard's tables (the special key's code may
// be anything; outside 0 to 255 it is never down).
bool keyHeldIn(const KeyboardState& keyboard, unsigned char key);
bool keyPressedIn(const KeyboardState& keyboard, unsigned char key);
bool specialHeldIn(const KeyboardState& keyboard, int key);
bool specialPressedIn(const KeyboardState& keyboard, int key);
// Ages the tables and forgets the taps, the motion and the click: called at the end of every game step.
void endFrame();
