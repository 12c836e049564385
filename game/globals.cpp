// Definitions of the game's shared state whose records are the rules' own;
// those of the drawing and of the devices are defined in shell/globals.cpp.
#include "game/globals.h"

#include "actors/monster.h"
#include "actors/player.h"
#include "game/game.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "maze/maze_grid.h"

int g_windowWidth = 0;
int g_windowHeight = 0;

std::unique_ptr<KeyboardState> g_keyboard;

Game g_game;

MouseLook g_mouseLook;

GlErrorReport g_glErrorReport = nullptr;
