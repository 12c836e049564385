// Key tables of the one keyboard, written by the GLUT callbacks and read by
// the game step.
#include "game/keyboard.h"

#include <memory>

#include "game/globals.h"

namespace {

// The control characters of Ctrl with a letter, Ctrl-A to Ctrl-Z.
constexpr unsigned char CONTROL_A = 0x01;
constexpr unsigned char CONTROL_Z = 0x1a;

} // namespace

void initKeyboard()
{
    if (!g_keyboard) {
        g_keyboard = std::make_unique<KeyboardState>();
    }
}

void keyboardDown(unsigned char key, int, int)
{
    // Only a key that was up is a new press: a repeat while held is none.
    if (g_keyboard->current[key] == 0) {
        g_keyboard->tapped[key] = 1;
    }
    g_keyboard->current[key] = 1;
}

void keyboardUp(unsigned char key, int, int)
{
    g_keyboard->current[key] = 0;
    // A letter pressed, then Shift pressed, then the letter released arrives as
    // 'q' down and 'Q' up; the game tests both cases of every letter, so the
    // release of either case ends both, or the player would walk on alone.
    if (key >= 'a' && key <= 'z') {
        g_keyboard->current[key - 'a' + 'A'] = 0;
    } else if (key >= 'A' && key <= 'Z') {
        g_keyboard->current[key - 'A' + 'a'] = 0;
    } else if (key >= CONTROL_A && key <= CONTROL_Z) {
        // A letter released while Ctrl is down arrives as its control
        // character: 'z' down, then 0x1A up.
        g_keyboard->current[key - CONTROL_A + 'a'] = 0;
        g_keyboard->current[key - CONTROL_A + 'A'] = 0;
    }
}

void releaseAllKeys()
{
    g_keyboard->current.fill(0);
    g_keyboard->specialCurrent.fill(0);
}

namespace {

bool isSpecialCode(int key)
{
    return key >= 0 && key < 256;
}

} // namespace

void specialDown(int key)
{
    if (isSpecialCode(key)) {
        if (g_keyboard->specialCurrent[key] == 0) {
            g_keyboard->specialTapped[key] = 1;
        }
        g_keyboard->specialCurrent[key] = 1;
    }
}

// Shift changes no special key's code, and a held key's repeats are dropped
// before they reach the callbacks: one release ends the key.
void specialUp(int key)
{
    if (isSpecialCode(key)) {
        g_keyboard->specialCurrent[key] = 0;
    }
}

bool keyHeldIn(const KeyboardState& k, unsigned char key)
{
    return k.current[key] != 0;
}

bool keyPressedIn(const KeyboardState& k, unsigned char key)
{
    return (k.current[key] != 0 && k.previous[key] == 0) || k.tapped[key] != 0;
}

bool specialHeldIn(const KeyboardState& k, int key)
{
    return isSpecialCode(key) && k.specialCurrent[key] != 0;
}

bool specialPressedIn(const KeyboardState& k, int key)
{
    return isSpecialCode(key) &&
           ((k.specialCurrent[key] != 0 && k.specialPrevious[key] == 0) || k.specialTapped[key] != 0);
}

bool specialHeld(int key)
{
    return specialHeldIn(*g_keyboard, key);
}

bool specialPressed(int key)
{
    return specialPressedIn(*g_keyboard, key);
}

bool keyHeld(unsigned char key)
{
    return keyHeldIn(*g_keyboard, key);
}

bool keyPressed(unsigned char key)
{
    return keyPressedIn(*g_keyboard, key);
}

void pointerAt(int x, int y)
{
    PointerInput& p = g_keyboard->pointer;
    if (p.seen && (x != p.x || y != p.y)) {
        p.moved = true;
    }
    p.seen = true;
    p.x = x;
    p.y = y;
}

void pointerButton(int button, int state, int x, int y)
{
    // GLUT_LEFT_BUTTON and GLUT_DOWN are both 0.
    if (button == 0 && state == 0) {
        PointerInput& p = g_keyboard->pointer;
        p.clicked = true;
        p.clickX = x;
        p.clickY = y;
    }
    pointerAt(x, y);
}

void endFrame()
{
    g_keyboard->pointer.moved = false;
    g_keyboard->pointer.clicked = false;
    g_keyboard->previous = g_keyboard->current;
    g_keyboard->specialPrevious = g_keyboard->specialCurrent;
    g_keyboard->tapped.fill(0);
    g_keyboard->specialTapped.fill(0);
}
