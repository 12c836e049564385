// The game's shared state: a few globals that the GLUT callbacks read and
// write, all on the one GLUT thread.
#pragma once

#include <memory>

struct KeyboardState;
struct LightSource;
struct Material;
struct MenuState;
struct MazeGrid;
struct Player;
struct Monster;
struct FramePacer;
struct RenderScale;
struct MouseLook;
struct Scheduler;

// Window size in pixels, stored by reshape; 0 until the window is first shown.
extern int g_windowWidth;
extern int g_windowHeight;

// Game-wide objects: created in main, live until the process ends, never null
// once start-up has made them.
extern std::unique_ptr<KeyboardState> g_keyboard;
extern unsigned int g_phongProgram; // 0 when the program failed to build
extern unsigned int g_bumpProgram;  // built, never drawn with
extern std::unique_ptr<LightSource> g_light;
extern std::unique_ptr<Material> g_sceneMaterial;
extern std::unique_ptr<Material> g_overlayMaterial;
extern std::unique_ptr<MenuState> g_menu;

// Objects of one game: null until the first game is set up, then replaced
// as a whole by every new game. Only touched while the menu is not shown.
extern std::unique_ptr<MazeGrid> g_maze;
extern std::unique_ptr<Player> g_player;
extern std::unique_ptr<Monster> g_monster;

// The errand: the item's cell until it is carried, then the goal's cell.
extern bool g_itemCarried;
extern int g_itemCellX;
extern int g_itemCellY;
extern int g_goalCellX;
extern int g_goalCellY;

// Game time of play in msec: the sum of the play steps, each capped, so that
// a stalled process loses no more than one step's worth of play however long
// it stood still. 0 at start-up; advanced only by the play step.
extern int g_gameTime;

// Map view instead of the HUD; toggled by space in play, kept across games.
extern bool g_mapView;

// Play stands still under the pause panel: set by Escape or a hidden window
// in play, cleared by Escape or space and by every new game.
extern bool g_paused;

// The pace of play (core/frame_pacing.h): the display's period and whether
// play sleeps between steps. Made for 60 Hz; main sets the display's rate.
extern FramePacer g_framePacer;
// The scale the 3D scene is drawn at (core/render_scale.h): fixed at the
// whole window, so that tests and benchmarks draw full frames, until main
// lets it follow what the frames cost.
extern RenderScale g_renderScale;
// When the game steps: the sleep, the menus' pace, the clock of play and the
// frame-rate count. Owned by core/scheduler, made with the program and lives
// for the run; main puts idle in it as the step.
extern Scheduler g_scheduler;

// What the pointer does to the view: held still by the pause (core/pause
// sets it with g_paused), and the pointer warp tests install. Read by mouse
// look; lives for the run.
extern MouseLook g_mouseLook;
