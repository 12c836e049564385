// One run of the game: everything that playing changes, in one record. The
// screen or menu shown, the game being played (maze, player, monster and the
// errand), the game time, the map view, the pause, the generator the games
// are dealt from and the settings in force. Nothing here draws or opens a
// window, so two games can stand side by side, each with its own generator.
#pragma once

#include <memory>

#include "actors/monster.h"
#include "actors/player.h"
#include "game/menu.h"
#include "game/rules/play_step.h"
#include "game/settings/settings.h"
#include "math/random.h"
#include "maze/maze_grid.h"
#include "model/obj_box.h"

struct Game {
    // The picture shown instead of the game, and which one: made by start-up,
    // null until then (tests that play without menus leave it null).
    std::unique_ptr<MenuState> menu;

    // The game being played: null until the first game is dealt, then
    // replaced as a whole by every new game.
    std::unique_ptr<MazeGrid> maze;
    std::unique_ptr<Player> player;
    std::unique_ptr<Monster> monster;
    // The game in the record was dealt ahead, while the title was shown, and
    // nobody has played it yet: the next deal takes it instead of dealing
    // again (the generator has not moved since, so it is the very game a deal
    // would give).
    bool dealtAhead = false;

    // The errand, dealt with each game and moved on by the play step: the
    // item's cell until it is carried, then the goal's cell.
    bool itemCarried = false;
    int itemCellX = 0;
    int itemCellY = 0;
    int goalCellX = 0;
    int goalCellY = 0;

    // Game time of play in msec: the sum of the play steps, each capped, so
    // that a stalled process loses no more than one step's worth of play
    // however long it stood still. Advanced only by the play step.
    int gameTime = 0;

    // The map view instead of the HUD: toggled by space in play, kept across
    // games.
    bool mapView = false;

    // Play stands still under the pause panel: set by Escape, a hidden
    // window or the keyboard focus going to another window in play, cleared
    // by Escape or space, by p and by every new game.
    bool paused = false;

    // The generator every game is dealt from: seeded once at start-up, so
    // that the same choices give the same games.
    Random random;

    // The player's settings: the defaults until start-up reads the settings
    // file, then changed only by the settings panel.
    Settings settings;

    // The box of the monster's model, which every game's monster takes its
    // bounds from: given by start-up when it loads the model, before the
    // first game is dealt.
    ObjBox monsterModelBox;
};

// The play step's view of a game being played: its maze, player and monster
// must stand (a game has been dealt).
PlayWorld playWorldOf(Game& game);
