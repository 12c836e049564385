// Definitions of the game's shared state.
#include "game/globals.h"

#include "actors/monster.h"
#include "actors/player.h"
#include "game/keyboard.h"
#include "render/light_material.h"
#include "game/render_scale.h"
#include "shell/scheduler.h"
#include "game/menu.h"
#include "shell/window.h"
#include "maze/maze_grid.h"
#include "render/texture_registry.h"
#include "shell/sound_device.h"
#include "sound/sound_mix.h"

int g_windowWidth = 0;
int g_windowHeight = 0;

std::unique_ptr<KeyboardState> g_keyboard;
unsigned int g_phongProgram = 0;
unsigned int g_bumpProgram = 0;
std::unique_ptr<LightSource> g_light;
std::unique_ptr<Material> g_sceneMaterial;
std::unique_ptr<Material> g_overlayMaterial;
std::unique_ptr<MenuState> g_menu;
std::unique_ptr<TextureRegistry> g_textureRegistry;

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
Scheduler g_scheduler;
MouseLook g_mouseLook;
FullScreenSwitch g_fullScreenSwitch;

Settings g_settings;
std::string g_settingsPath;
bool g_settingsUnwritable = false;

SoundDevice g_sound;
SoundPacing g_soundPacing;
SoundCues g_soundCues;

void resetPlayState()
{
    g_maze.reset();
    g_player.reset();
    g_monster.reset();
    g_itemCarried = false;
    g_itemCellX = g_itemCellY = 0;
    g_goalCellX = g_goalCellY = 0;
    g_gameTime = 0;
    g_mapView = false;
    g_paused = false;
    g_mouseLook.still = false;
    g_mouseLook.resync = false;
    g_scheduler.playing = false;
    g_scheduler.previousPlayTime = 0;
    g_soundPacing = SoundPacing();
    g_soundCues = SoundCues();
}

GlErrorReport g_glErrorReport = nullptr;
