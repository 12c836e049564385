// Key and pointer events reach the tables and wake the game for the step that
// reads them.
#include "shell/key_callbacks.h"

#include "actors/player.h"
#include "game/game.h"
#include "game/globals.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/pointer_look.h"
#include "shell/scheduler.h"
#include "shell/warm_up.h"
#include "shell/window.h"

void keyDownWaking(unsigned char key, int x, int y)
{
    keyboardDown(key, x, y);
    noteInput();
    wakeForAStep();
}

void keyUpWaking(unsigned char key, int x, int y)
{
    // A release must be seen too, or the next press of the key would not
    // read as new.
    keyboardUp(key, x, y);
    noteInput();
    wakeForAStep();
}

void specialDownWaking(int key, int x, int y)
{
    specialKeyDown(key, x, y);
    specialDown(key);
    noteInput();
    wakeForAStep();
}

void specialUpWaking(int key, int, int)
{
    specialUp(key);
    noteInput();
    wakeForAStep();
}

void pointerMovedWaking(int x, int y)
{
    pointerAt(x, y);
    passiveMotion(x, y);
    // A menu waits for the pointer to wake it; play steps anyway, and its
    // next step turns the view by the motions just recorded.
    if (g_game.menu && g_game.menu->shown) {
        wakeForAStep();
    }
}

void pointerButtonWaking(int button, int state, int x, int y)
{
    pointerButton(button, state, x, y);
    wakeForAStep();
}
