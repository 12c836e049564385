// Definitions of the game's shared state whose records are the rules' own;
// those of the drawing and of the devices are defined in shell/globals.cpp.
#include "game/globals.h"

#include "actors/monster.h"
#include "actors/player.h"
#include "game/keyboard.h"
#include "game/menu.h"
#include "game/render_scale.h"
#include "maze/maze_grid.h"
#include "sound/sound_mix.h"

int g_windowWidth = 0;
int g_windowHeight = 0;

std::unique_ptr<KeyboardState> g_keyboard;
unsigned int g_phongProgram = 0;
unsigned int g_bumpProgram = 0;
std::unique_ptr<MenuState> g_menu;

std::unique_ptr<MazeGrid> g_maze;
std::unique_ptr<Player> g_player;
std::unique_ptr<Monster> g_monster;

bool g_itemCarried = false;
int g_itemCellX = 0;
int g_itemCellY = 0;
int g_goalCellX = 0;
int g_goalCellY = 0;

int g_gameTime = 0;

bool g_mapView = false;
bool g_paused = false;

RenderScale g_renderScale = [] {
    RenderScale scale;
    scale.fixed = true;
    return scale;
}();
MouseLook g_mouseLook;

Settings g_settings;
std::string g_settingsPath;
bool g_settingsUnwritable = false;

SoundPacing g_soundPacing;
SoundCues g_soundCues;

GlErrorReport g_glErrorReport = nullptr;
